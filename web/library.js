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

  // The page's own text field over the game's focused one (src/sdl/web/BrowserPage.cpp): a phone
  // shows its keyboard only for an element of the page, and pastes only into one. What happens to
  // it waits in `queue` until the game's next frame takes it (rovane_page_deliver); `id` names the
  // game's field it stands for, `shown` the text of that field last placed.
  $RovanePage: { queue: [], field: null, id: 0, shown: null, look: '', focusOnTouch: false },

  $rovanePageField__deps: ['$RovanePage'],
  $rovanePageField: function () {
    if (RovanePage.field) return RovanePage.field;
    var field = document.createElement('input');
    field.type = 'text';
    field.id = 'rovane-field';
    field.autocomplete = 'off';
    field.spellcheck = false;
    field.setAttribute('autocapitalize', 'off');
    field.setAttribute('autocorrect', 'off');
    field.setAttribute('enterkeyhint', 'done');
    // Keys, touches and clicks in the field are the field's: the game's own handlers (on the
    // window and the canvas) would type the text a second time and take Backspace from it.
    ['keydown', 'keyup', 'keypress', 'mousedown', 'mouseup', 'click', 'pointerdown', 'pointerup', 'touchstart',
     'touchmove', 'touchend', 'wheel'].forEach(function (type) {
      field.addEventListener(type, function (event) { event.stopPropagation(); });
    });
    field.addEventListener('input', function () {
      RovanePage.queue.push({ id: RovanePage.id, text: field.value });
    });
    field.addEventListener('keydown', function (event) {
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      RovanePage.queue.push({ id: RovanePage.id, ended: 1 });
    });
    field.addEventListener('blur', function () {
      if (RovanePage.field === field) RovanePage.queue.push({ id: RovanePage.id, ended: 0 });
    });
    // A phone shows its keyboard for a focus given in a touch's own handler: the field appears
    // while the finger that pressed the game's field is still down, and takes the focus as it lifts.
    if (!RovanePage.focusOnTouch) {
      RovanePage.focusOnTouch = true;
      var focusUnder = function (event) {
        var shown = RovanePage.field;
        var point = event.changedTouches ? event.changedTouches[0] : event;
        if (!shown || !point || document.activeElement === shown) return;
        var box = shown.getBoundingClientRect();
        if (point.clientX >= box.left && point.clientX <= box.right && point.clientY >= box.top &&
            point.clientY <= box.bottom) shown.focus();
      };
      addEventListener('touchend', focusUnder, true);
      addEventListener('pointerup', focusUnder, true);
    }
    RovanePage.field = field;
    return field;
  },

  // Over the game's field `id` at its rectangle in canvas pixels (left, top, width, height; its
  // text inset by the paddings, `fontPixels` high, aligned left, centre or right by `align` 0..2),
  // in its colours (0xRRGGBB), showing `text` whenever the game changed it.
  rovane_page_field_place__deps: ['$RovanePage', '$rovanePageField'],
  rovane_page_field_place: function (id, left, top, width, height, paddingLeft, paddingRight, fontPixels, align,
                                     background, ink, maxLength, text) {
    var field = rovanePageField();
    var value = UTF8ToString(text);
    if (RovanePage.id !== id) {
      RovanePage.id = id;
      RovanePage.shown = null;
    }
    if (RovanePage.shown !== value) {
      RovanePage.shown = value;
      if (field.value !== value) field.value = value;
    }
    // Through the canvas's place and scale on the page, wherever its style puts it.
    var canvas = Module.canvas;
    var box = canvas.getBoundingClientRect();
    var scaleX = box.width / canvas.width;
    var scaleY = box.height / canvas.height;
    var colour = function (rgb) { return '#' + ('00000' + rgb.toString(16)).slice(-6); };
    var look = [box.left + left * scaleX, box.top + top * scaleY, width * scaleX, height * scaleY,
                paddingLeft * scaleX, paddingRight * scaleX, fontPixels * scaleY].map(function (css) {
      return css.toFixed(2) + 'px';
    });
    look.push(['left', 'center', 'right'][align] || 'center', colour(background), colour(ink));
    var key = look.join(' ') + ' ' + maxLength;
    if (RovanePage.look !== key || !field.isConnected) {
      RovanePage.look = key;
      field.style.cssText = 'position: fixed; box-sizing: border-box; margin: 0; border: 0; outline: none; ' +
        'z-index: 1; font-family: sans-serif; left: ' + look[0] + '; top: ' + look[1] + '; width: ' + look[2] +
        '; height: ' + look[3] + '; padding: 0 ' + look[5] + ' 0 ' + look[4] + '; font-size: ' + look[6] +
        '; border-radius: ' + (Math.min(width * scaleX, height * scaleY) / 4).toFixed(2) + 'px; text-align: ' +
        look[7] + '; background: ' + look[8] + '; color: ' + look[9] + ';';
      if (maxLength > 0) field.maxLength = maxLength;
    }
    if (!field.isConnected) {
      document.body.appendChild(field);
      field.focus();
    }
  },

  rovane_page_field_remove__deps: ['$RovanePage'],
  rovane_page_field_remove: function () {
    var field = RovanePage.field;
    if (!field) return;
    RovanePage.field = null;
    RovanePage.look = '';
    field.remove();
  },

  // Hands the game what waits: typed text and ended edits of a field, picked files.
  rovane_page_deliver__deps: ['$RovanePage', 'malloc', 'free'],
  rovane_page_deliver: function (typed, ended, picked, data) {
    if (RovanePage.queue.length === 0) return;
    var queue = RovanePage.queue;
    RovanePage.queue = [];
    var encoder = new TextEncoder();
    // Bytes in the module's memory, ended by a zero byte, for the length of the call.
    var passing = function (bytes, use) {
      var at = _malloc(bytes.length + 1);
      HEAPU8.set(bytes, at);
      HEAPU8[at + bytes.length] = 0;
      try {
        use(at);
      } finally {
        _free(at);
      }
    };
    queue.forEach(function (event) {
      if (event.file !== undefined) {
        passing(encoder.encode(event.file), function (name) {
          passing(event.bytes || new Uint8Array(0), function (bytes) {
            {{{ makeDynCall('viiiii', 'picked') }}}(name, bytes, event.bytes ? event.bytes.length : 0, event.error, data);
          });
        });
      } else if (event.text !== undefined) {
        passing(encoder.encode(event.text), function (text) {
          {{{ makeDynCall('viii', 'typed') }}}(event.id, text, data);
        });
      } else {
        {{{ makeDynCall('viii', 'ended') }}}(event.id, event.ended, data);
      }
    });
  },

  // The player's copy of a file: the browser's download of it.
  rovane_page_download: function (name, bytes, size) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([HEAPU8.slice(bytes, bytes + size)], { type: 'text/plain' }));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  },

  // The browser's file picker; the file chosen (at most `maxBytes`, else refused unread) waits for
  // the game's next frame. Error 1: too large, 2: unreadable.
  rovane_page_pick_file__deps: ['$RovanePage'],
  rovane_page_pick_file: function (maxBytes) {
    var chooser = document.createElement('input');
    chooser.type = 'file';
    chooser.accept = '.txt,text/plain';
    chooser.addEventListener('change', function () {
      var file = chooser.files[0];
      if (!file) return;
      if (file.size > maxBytes) {
        RovanePage.queue.push({ file: file.name, error: 1 });
        return;
      }
      file.arrayBuffer().then(function (buffer) {
        RovanePage.queue.push({ file: file.name, bytes: new Uint8Array(buffer), error: 0 });
      }, function () {
        RovanePage.queue.push({ file: file.name, error: 2 });
      });
    });
    chooser.click();
  },
});
