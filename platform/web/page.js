// The page side of the web half, run before the program starts: the canvas
// the screen is painted on, the keys queued for keyboard.cpp, and what a
// test reads back. Every page of the site shares it.
//
//   ?keys=SCRIPT   a key script (docs/keypad.md) drives the program instead
//                  of the keyboard; each shot:NAME keeps the screen as
//                  window.padkitShots[NAME], a PNG data URL of 320 x 240
//   ?hw=KIND       the hardware, as PADKIT_HW (colour, grey+keys, ...)
//   ?args=WORDS    the program's arguments, instead of the page's own
//
// window.padkitExit is the program's status once it ends, padkitOutput what
// it printed on its standard output, padkitFirstFrame the time from the
// page's start to the first picture shown (ms).
(function () {
  var params = new URLSearchParams(window.location.search);
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d');
  var output = document.getElementById('output');
  var scripted = !!params.get('keys');
  window.padkitShots = {};
  window.padkitOutput = '';

  // The program's arguments: the page's own (data-arguments), or ?args=.
  var words = params.has('args') ? params.get('args') : (canvas.dataset.arguments || '');
  Module.arguments = words.split(/\s+/).filter(function (w) { return w.length > 0; });
  // The environment is read as the runtime starts, before main.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    if (scripted) ENV.PADKIT_KEYS = params.get('keys');
    if (params.get('hw')) ENV.PADKIT_HW = params.get('hw');
  });
  // The program starts here rather than in the runtime's own start: main's
  // status is lost there once main has yielded (the runtime's start has
  // returned long before main does). The runtime's names used below
  // (callMain, Asyncify, EXITSTATUS) are those of Debian's emscripten.
  Module.noInitialRun = true;
  Module.onRuntimeInitialized = function () {
    // The files the page carries live under /padkit, the working folder.
    if (typeof FS !== 'undefined' && FS.analyzePath('/padkit').exists) {
      inNameOrder('/padkit');
      FS.chdir('/padkit');
    }
    callMain(Module.arguments);
    if (Asyncify.currData) {
      // main yielded: its status comes when it returns, before the runtime
      // ends with EXITSTATUS.
      Asyncify.asyncPromiseHandlers = {
        resolve: function (status) { EXITSTATUS = status; },
        reject: function (error) { throw error; }
      };
    }
  };

  // A folder lists its entries in the order they were made; the page's
  // files are made again in name order, so that every folder lists in name
  // order, the same on every browser.
  function inNameOrder(folder) {
    FS.readdir(folder).filter(function (name) { return name !== '.' && name !== '..'; })
      .sort().forEach(function (name) {
        var path = folder + '/' + name;
        FS.rename(path, folder + '/.padkit-moving');
        FS.rename(folder + '/.padkit-moving', path);
        if (FS.isDir(FS.stat(path).mode)) inNameOrder(path);
      });
  }

  function show(text) {
    if (output) output.textContent += text + '\n';
  }
  Module.print = function (text) {
    window.padkitOutput += text + '\n';
    show(text);
    console.log(text);
  };
  Module.printErr = function (text) { show(text); console.error(text); };
  Module.onExit = function (status) {
    window.padkitExit = status;
    document.body.classList.add('ended');
    var state = document.getElementById('state');
    if (state) state.textContent = 'The program ended (status ' + status + '). Reload the page to start again.';
  };

  // The screen, 320 x 240, scaled by whole device pixels to fit the window.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var room = Math.min((window.innerWidth - 16) * ratio / 320, (window.innerHeight - 160) * ratio / 240);
    var k = Math.max(1, Math.floor(room));
    canvas.style.width = (320 * k / ratio) + 'px';
    canvas.style.height = (240 * k / ratio) + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  Module.padkitPaint = function (pixels, w, h, shot) {
    var picture = new ImageData(new Uint8ClampedArray(pixels), w, h);
    if (shot !== null) {
      var keep = document.createElement('canvas');
      keep.width = w;
      keep.height = h;
      keep.getContext('2d').putImageData(picture, 0, 0);
      window.padkitShots[shot] = keep.toDataURL('image/png');
      return;
    }
    context.putImageData(picture, 0, 0);
    if (window.padkitFirstFrame === undefined) window.padkitFirstFrame = performance.now();
  };

  // The keys, by the key script's names, as keyboard.cpp takes them: the
  // desktop keyboard's table of docs/keypad.md, by physical key.
  var named = {
    Escape: 'esc', Enter: 'enter', NumpadEnter: 'enter', F8: 'return', F1: 'menu',
    ContextMenu: 'menu', Tab: 'tab', ControlLeft: 'ctrl', ControlRight: 'ctrl',
    ShiftLeft: 'shift', ShiftRight: 'shift', Backspace: 'del', Delete: 'del', F4: 'var',
    F3: 'home', Home: 'home', F2: 'doc', F6: 'punc', F5: 'scratchpad', F7: 'click',
    Insert: 'click', Numpad5: 'click', ArrowUp: 'up', Numpad8: 'up', ArrowDown: 'down',
    Numpad2: 'down', ArrowLeft: 'left', Numpad4: 'left', ArrowRight: 'right',
    Numpad6: 'right', Numpad9: 'upright', Numpad3: 'downright', Numpad1: 'downleft',
    Numpad7: 'upleft', Space: 'space', Quote: 'plus', NumpadAdd: 'plus', Minus: 'minus',
    NumpadSubtract: 'minus', Backslash: 'times', NumpadMultiply: 'times', Slash: 'divide',
    NumpadDivide: 'divide', Comma: 'comma', Semicolon: 'colon', BracketRight: 'rparen',
    BracketLeft: 'lparen', Period: 'period', NumpadDecimal: 'period', Backquote: 'dot',
    Equal: 'equal', NumpadEqual: 'equal'
  };
  function keyOf(code) {
    if (named[code]) return named[code];
    var m = /^Key([A-Z])$/.exec(code) || /^Digit([0-9])$/.exec(code);
    return m ? m[1].toLowerCase() : null;
  }

  // What holds each key down now: keyboard codes and keypad buttons. A
  // source let go while the page cannot see it (the page lost the focus)
  // would otherwise stay down for ever.
  Module.padkitKeys = [];
  var held = {};
  function press(source, key) {
    if (scripted || held[source]) return;
    held[source] = key;
    Module.padkitKeys.push([key, true]);
  }
  function release(source) {
    var key = held[source];
    if (!key) return;
    delete held[source];
    Module.padkitKeys.push([key, false]);
  }
  function releaseAll() { Object.keys(held).forEach(release); }

  // The program's keys are its own while it runs (F5 is Scratchpad, not a
  // reload); once it has ended the browser has them back.
  function taken(event) {
    return keyOf(event.code) && !scripted && window.padkitExit === undefined;
  }
  window.addEventListener('keydown', function (event) {
    var key = keyOf(event.code);
    if (!taken(event)) return;
    event.preventDefault();
    if (!event.repeat) press(event.code, key);
  });
  window.addEventListener('keyup', function (event) {
    if (!taken(event)) return;
    event.preventDefault();
    release(event.code);
  });
  window.addEventListener('blur', releaseAll);
  document.addEventListener('visibilitychange', function () { if (document.hidden) releaseAll(); });

  // The on-screen keypad, for touch screens: a button is held while pressed.
  document.querySelectorAll('#keypad button[data-key]').forEach(function (button, index) {
    var source = 'button' + index;
    button.addEventListener('pointerdown', function (event) {
      event.preventDefault();
      button.setPointerCapture(event.pointerId);
      press(source, button.dataset.key);
    });
    ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function (name) {
      button.addEventListener(name, function () { release(source); });
    });
    button.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  });
})();
