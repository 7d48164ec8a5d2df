// JavaScript the game's module calls by name (--js-library).
mergeInto(LibraryManager.library, {
  // Counted for the page (pre.js). The helpers listed are Emscripten's own, which SDL's audio and
  // event code call without declaring them.
  rovane_frame_shown__deps: ['$autoResumeAudioContext', '$dynCall'],
  rovane_frame_shown: function () {
    Module.rovaneFrameShown();
  },
  rovane_on_page_hide: function (callback, data) {
    addEventListener('pagehide', function () {
      {{{ makeDynCall('vi', 'callback') }}}(data);
    });
  },
});
