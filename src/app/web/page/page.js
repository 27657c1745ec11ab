// The page around the game: its log lines in the console at their own level,
// problems shown to the player, the report for tests and tools, and the last
// save when the page is left.
'use strict';
(function () {
  const status = document.getElementById('status');

  function printError(line) {
    if (line.startsWith('[error]')) console.error(line);
    else if (line.startsWith('[warning]')) console.warn(line);
    else console.log(line);
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    // The site names the wasm and the packed data after their content
    // (scripts/site.py writes window.skyputtFiles into the page); a plain build folder
    // keeps the plain names.
    locateFile: (name, prefix) => {
      const files = window.skyputtFiles || {};
      return (prefix || '') + (files[name] || name);
    },
    print: (line) => console.log(line),
    printErr: printError,
    showProblem: (text) => {
      status.textContent = text;
      status.className = 'problem';
    },
    // Stages of the start-up for the bench and DevTools' timeline: the script
    // and the wasm are in (downloaded, compiled as they streamed, instantiated).
    onRuntimeInitialized: () => {
      performance.mark('skyputt-runtime-ready');
    },
    onFirstFrame: () => {
      status.textContent = '';
    },
    onAbort: (what) => {
      console.error('skyputt stopped: ' + what);
      window.Module.showProblem('The game stopped: ' + what);
    },
  };

  /// The same JSON object as `skyputt --report -` prints, or null before the game runs.
  window.skyputtReport = function () {
    if (!window.Module._skyputt_report) return null;
    return JSON.parse(window.Module.UTF8ToString(window.Module._skyputt_report()));
  };

  // Hidden pages are saved by the game itself; these come last when a tab closes.
  function saveNow() {
    if (window.Module._skyputt_save) window.Module._skyputt_save();
  }
  window.addEventListener('pagehide', saveNow);
  window.addEventListener('beforeunload', saveNow);
})();
