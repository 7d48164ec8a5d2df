// Runs before the game's module: the page's arguments, the save folder in IndexedDB and the
// store's copies to it.
var Module = typeof Module !== 'undefined' ? Module : {};

// Where the game keeps its store: a folder IndexedDB backs, loaded before the game starts.
var kSaveFolder = '/save';

Module.arguments = ['--data-dir', kSaveFolder, '--assets', '/assets'];
// For automation: "?uitree" keeps the UI tree's JSON at /tmp/ui-tree.json (read with FS.readFile),
// "?lang=English" plays in that language, "?debug" logs the information lines too.
var pageQuery = new URLSearchParams(location.search);
if (pageQuery.has('uitree')) Module.arguments.push('--ui-tree', '/tmp/ui-tree.json');
if (pageQuery.get('lang')) Module.arguments.push('--lang', pageQuery.get('lang'));
if (pageQuery.has('debug')) Module.arguments.push('--debug');

// Frames the game has run, and when the first came (ms since the page's start): the browser test's
// figures.
Module.rovaneFrames = 0;
Module.rovaneFrameShown = function () {
  Module.rovaneFrames += 1;
  if (Module.rovaneFrames === 1) Module.rovaneFirstFrameMs = performance.now();
};

Module.preRun = Module.preRun || [];
// WebGL draws the frames. SDL's software framebuffer in the browser is sized in CSS pixels while
// the canvas is sized in device pixels, and it would copy every device pixel through JavaScript
// each frame besides; WebGL's drawable is the canvas itself, CSS size times the pixel ratio.
Module.preRun.push(function () { ENV.SDL_RENDER_DRIVER = 'opengles2'; });
Module.preRun.push(function () {
  FS.mkdir(kSaveFolder);
  FS.mount(IDBFS, {}, kSaveFolder);
  addRunDependency('rovane-save');
  FS.syncfs(true, function (error) {
    if (error) console.error('rovane: cannot read the saved game from the browser storage: ' + error);
    removeRunDependency('rovane-save');
  });
});

// Copies the save folder to IndexedDB; a copy asked for while one runs follows it, and `then`
// runs once the last copy is done.
var storeSync = { running: false, again: false, then: null };
Module.rovaneSyncStore = function () {
  if (storeSync.running) {
    storeSync.again = true;
    return;
  }
  storeSync.running = true;
  FS.syncfs(false, function (error) {
    storeSync.running = false;
    if (error) console.error('rovane: could not save to the browser storage: ' + error);
    Module.rovaneStoreSyncs = (Module.rovaneStoreSyncs || 0) + 1;
    if (storeSync.again) {
      storeSync.again = false;
      Module.rovaneSyncStore();
    } else if (storeSync.then) {
      var then = storeSync.then;
      storeSync.then = null;
      then();
    }
  });
};
// The game has quit and written an imported profile into its store: once that is in IndexedDB
// the page starts again and plays it.
Module.rovaneReloadWhenSaved = function () {
  Module.rovaneReloading = true;
  storeSync.then = function () { location.reload(); };
  Module.rovaneSyncStore();
};
// A browser may clear a site's storage when it runs short of room, unless the site's storage is
// persistent: asked for once (Chromium grants it to a site the player uses, or installed).
if (navigator.storage && navigator.storage.persist) {
  navigator.storage.persist().then(function (granted) { Module.rovaneStoragePersisted = granted; });
}

// The game's frames run in browser callbacks after main has unwound; the unwinding through the
// exception-handling wrappers raises the stack pointer above the frames of the game's objects,
// so it is set back below them before any callback runs.
var keptStack = 0;
Module.rovaneKeepStack = function (pointer) { keptStack = pointer; };
Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  if (keptStack !== 0) stackRestore(keptStack);
});

// A browser lets an audio context start only from a user activation: the end of a tap or a click,
// or a key. Emscripten resumes SDL's context on touchstart, which is none, so a phone played
// silently; every such event tries again, as the context may be made (or suspended) later.
function resumeAudio() {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === 'suspended') context.resume();
}
['pointerup', 'touchend', 'click', 'keydown'].forEach(function (type) {
  addEventListener(type, resumeAudio, true);
});
