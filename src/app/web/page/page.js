// The page around the game: its log lines in the console at their own level,
// problems shown to the player, the report for tests and tools, the wasm's two
// parts, the offline copy, the screen kept awake in play, one tab at a time on the
// saved progress, and the last save (and the game's quit step) when the page is left.
'use strict';
(function () {
  const status = document.getElementById('status');
  const loadingScreen = document.getElementById('loading');
  const loadingBar = document.getElementById('loading-bar');
  let runtimeReady = false;

  function printError(line) {
    if (line.startsWith('[error]')) console.error(line);
    else if (line.startsWith('[warning]')) console.warn(line);
    else console.log(line);
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    // The site names the wasm and the packed data after their content
    // (scripts/site/site.py writes window.skyputtFiles into the page); a plain build folder
    // keeps the plain names.
    locateFile: (name, prefix) => {
      const files = window.skyputtFiles || {};
      return (prefix || '') + (files[name] || name);
    },
    // A player who asked the system for less motion gets the game's calm motion
    // until they choose in its settings.
    prefersReducedMotion: window.matchMedia('(prefers-reduced-motion: reduce)').matches,
    print: (line) => console.log(line),
    printErr: printError,
    showProblem: (text) => {
      loadingScreen.hidden = false;
      status.textContent = text;
      status.className = 'problem';
    },
    // Stages of the start-up for the bench and DevTools' timeline: the script
    // and the wasm are in (downloaded, compiled as they streamed, instantiated).
    onRuntimeInitialized: () => {
      runtimeReady = true;
      performance.mark('skyputt-runtime-ready');
    },
    // The game has drawn its first frame. The loading screen stays over the canvas
    // (which is not composited meanwhile) and the game's frames wait until the GPU
    // has drawn it: a software compositor would otherwise wait for that on this
    // thread, the programs' first use compiled, in one long task, and frames drawn
    // meanwhile would queue behind it. Then the page shows that frame and goes on.
    onFirstFrame: () => {
      if (window.Module.pauseMainLoop) window.Module.pauseMainLoop();
      whenDrawn(showGame);
    },
    onAbort: (what) => {
      console.error('skyputt stopped: ' + what);
      window.Module.showProblem('The game stopped: ' + what);
    },
  };

  function showGame() {
    performance.mark('skyputt-first-frame');
    status.textContent = '';
    loadingScreen.hidden = true;
    // The offline copy would share the network with the wasm's second part.
    if (parts.split) fetchRest().finally(registerOfflineCopy);
    else registerOfflineCopy();
    // Not a game another tab has taken meanwhile: its loop has ended for good.
    // (A replay holds no storage, and still plays.)
    if (window.Module.resumeMainLoop && !movedOut) window.Module.resumeMainLoop();
  }

  /// Calls `done` once the GPU has done the game's commands so far (a fence, looked
  /// at each animation frame without waiting on it), or at once without one.
  function whenDrawn(done) {
    const gl = window.Module.ctx;
    const fence = gl && gl.fenceSync ? gl.fenceSync(gl.SYNC_GPU_COMMANDS_COMPLETE, 0) : null;
    if (!fence) { done(); return; }
    gl.flush();
    const given = performance.now() + 2000;  // a fence that never comes (a lost context)
    const look = () => {
      if (gl.getSyncParameter(fence, gl.SYNC_STATUS) === gl.SIGNALED || performance.now() > given) {
        gl.deleteSync(fence);
        done();
        return;
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }

  /// The same JSON object as `skyputt --report -` prints, or null before the game runs
  /// (emscripten's stand-ins for the wasm's functions throw until it is instantiated).
  /// While the wasm's rest is on its way the report waits for it (null): read from
  /// the first part, it would fetch the rest a second time, blocking the page meanwhile.
  window.skyputtReport = function () {
    if (!runtimeReady || !window.Module._skyputt_report || restAwaited()) return null;
    return JSON.parse(window.Module.UTF8ToString(window.Module._skyputt_report()));
  };

  // The safe area's insets in CSS pixels (top, bottom, left, right): where a notch,
  // rounded corners or a home bar cover the page, which the game's UI keeps clear of.
  const safeArea = document.getElementById('safe-area');
  window.skyputtSafeArea = function () {
    const style = getComputedStyle(safeArea);
    return [style.paddingTop, style.paddingBottom, style.paddingLeft, style.paddingRight].map(
      (value) => parseFloat(value) || 0);
  };

  // ---- The wasm in two parts (scripts/site/split-wasm.sh): what the start needs, and the rest. ----
  // The first part's calls into the rest go through placeholders in its table; once
  // the rest is instantiated, its functions take their places there. A placeholder
  // called before then loads the rest at once, blocking, so the call goes on.
  const REST = 'skyputt.deferred.wasm';
  const parts = { split: Boolean((window.skyputtFiles || {})[REST]), state: 'waiting', early: 0,
    first: null, table: null, compiled: null, rest: null };
  const partUrl = (name) => window.Module.locateFile(name, '');

  /// A part of the wasm, compiled as it streams in (or whole, where the host does not
  /// send it as application/wasm); `counted` names the loading bar's share it fills.
  function compilePart(name, counted, asked = null) {
    const counting = (r) => {
      if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
      if (counted) countArrival(counted, r.clone());
      return r;
    };
    const request = () => {
      const given = asked;  // the first time, the request the page made already (index.html)
      asked = null;
      return (given || fetch(partUrl(name), { credentials: 'same-origin' })).then(counting);
    };
    return WebAssembly.compileStreaming(request()).catch((e) => {
      console.warn(`skyputt: ${name} could not be compiled as it streamed (${e}); compiling it whole`);
      return request().then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
    });
  }

  /// Emscripten's hook: the first part (or the whole wasm), with the placeholders' imports.
  function instantiateFirstPart(imports, receive) {
    imports.placeholder = new Proxy({}, {
      get: (target, slot) => function () {
        if (!parts.rest) bringRestNow(slot);
        return parts.table.get(Number(slot)).apply(null, arguments);
      },
    });
    firstPartIn
      .then((module) => WebAssembly.instantiate(module, imports).then((instance) => {
        parts.first = instance.exports;
        parts.table = Object.values(parts.first).find((e) => e instanceof WebAssembly.Table);
        if (parts.compiled) linkRest();  // the rest, from the offline copy, came first
        // The runtime and the game's start go on in a task of their own.
        setTimeout(() => receive(instance, module), 0);
      }))
      .catch((e) => window.Module.onAbort('the game could not be loaded (' + e + ')'));
    return {};  // the exports come through `receive`
  }
  window.Module.instantiateWasm = instantiateFirstPart;

  // ---- The loading screen's bar: the wasm's and the data's bytes as they arrive. ----
  // The site writes each file's size (window.skyputtSizes); a plain build folder has
  // none, and the response's own length stands in where it is not compressed.
  const loading = { arrived: {}, expected: { ...(window.skyputtSizes || {}) } };
  const LOADING_LABEL = 'Loading…';

  function showLoading() {
    let arrived = 0, expected = 0;
    for (const name of Object.keys(loading.expected)) {
      expected += loading.expected[name];
      arrived += Math.min(loading.arrived[name] || 0, loading.expected[name]);
    }
    if (!expected || status.className === 'problem') return;
    loadingBar.value = arrived / expected;
    status.textContent = arrived < expected
      ? `${LOADING_LABEL} ${Math.round(arrived / 1024)} of ${Math.round(expected / 1024)} KB`
      : 'Starting…';
  }

  /// Counts a response's bytes as its body streams in, into the bar's share `name`.
  function countArrival(name, response) {
    if (loading.arrived[name] !== undefined) return;  // asked again (compiled whole): counted once
    const length = Number(response.headers.get('Content-Length'));
    if (!loading.expected[name] && !response.headers.get('Content-Encoding') && length > 0)
      loading.expected[name] = length;
    loading.arrived[name] = 0;
    if (!response.body) return;
    const reader = response.body.getReader();
    const more = () => reader.read().then(({ done, value }) => {
      if (done) return;
      loading.arrived[name] += value.byteLength;
      showLoading();
      more();
    }).catch(() => {});  // the part's own request reports its failure
    more();
  }

  /// The packed data, fetched by the page itself so its bar counts it.
  function fetchData(asked) {
    return (asked || fetch(partUrl('skyputt.data'), { credentials: 'same-origin' })).then((r) => {
      if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
      countArrival('skyputt.data', r.clone());
      return r.arrayBuffer();
    });
  }

  // The page asks for the wasm's first part and the data once its loading screen has
  // painted (index.html, window.skyputtRequests), so the paint does not share the
  // network with them; emscripten's script comes once the data is in, as its data
  // loader takes the data only at once, in hand.
  const asked = window.skyputtRequests || Promise.resolve({});
  const firstPartIn = asked.then((early) => compilePart('skyputt.wasm', 'skyputt.wasm', early['skyputt.wasm']));
  firstPartIn.catch(() => {});  // reported once the hook asks for it
  asked.then((early) => fetchData(early['skyputt.data'])).then((data) => {
    window.Module.getPreloadedPackage = () => {
      const given = data;
      data = null;  // the file system keeps its own copy
      return given;
    };
    const script = document.createElement('script');
    script.src = window.Module.locateFile('skyputt.js', '');
    script.onerror = () => window.Module.showProblem('The game could not be loaded. Check the connection and reload the page.');
    document.body.appendChild(script);
  }, (e) => {
    console.error('skyputt: the game\'s data could not be loaded (' + e + ')');
    window.Module.showProblem('The game could not be loaded. Check the connection and reload the page.');
  });

  function linkRest() {
    if (parts.rest) return;
    parts.rest = new WebAssembly.Instance(parts.compiled, { primary: parts.first });
    parts.state = 'in';
    setTimeout(replayHeldInput, 0);
  }

  /// Whether the rest is split off, not in yet, and still on its way (or yet to be
  /// asked for): what needs it then waits for that one download.
  function restAwaited() {
    return parts.split && !parts.rest && parts.state !== 'failed';
  }

  // ---- A finger or a mouse on the game before the rest is in: held, then given. ----
  // A tap in the first moments would call into the rest and load it on the spot, with
  // a blocking request beside the page's own fetch: the page would freeze and the rest
  // come twice. Held, the touches and clicks go to the game, in order, once it is in.
  const HELD = ['touchstart', 'touchmove', 'touchend', 'touchcancel', 'mousedown', 'mousemove',
    'mouseup', 'click', 'wheel'];
  const heldInput = [];
  function holdInput(event) {
    if (event.skyputtReplayed || event.target !== window.Module.canvas || !restAwaited()) return;
    event.stopImmediatePropagation();
    if (event.cancelable) event.preventDefault();
    const last = heldInput[heldInput.length - 1];
    if (last && last.type === event.type && /move$/.test(event.type)) heldInput.pop();  // the latest
    heldInput.push(event);  // the rest is asked for at the first frame, or was already
  }
  for (const type of HELD) window.addEventListener(type, holdInput, { capture: true, passive: false });

  /// A copy of a held event for the canvas: the same kind, place and fingers.
  function copyOf(event) {
    if (typeof TouchEvent !== 'undefined' && event instanceof TouchEvent) {
      return new TouchEvent(event.type, { bubbles: true, cancelable: true,
        touches: [...event.touches], targetTouches: [...event.targetTouches],
        changedTouches: [...event.changedTouches] });
    }
    if (event instanceof WheelEvent) return new WheelEvent(event.type, event);
    return new MouseEvent(event.type, event);
  }

  function replayHeldInput() {
    const held = heldInput.splice(0);
    for (const event of held) {
      let copy;
      try {
        copy = copyOf(event);
      } catch (e) {
        continue;  // a browser that makes no such event by hand: that touch is lost
      }
      copy.skyputtReplayed = true;
      window.Module.canvas.dispatchEvent(copy);
    }
  }

  /// The rest downloads and compiles beside the game; it is linked once the first part is in.
  function fetchRest() {
    if (parts.state !== 'waiting') return Promise.resolve();
    parts.state = 'fetching';
    return compilePart(REST)
      .then((module) => {
        if (parts.rest) return;
        parts.compiled = module;
        if (parts.first) linkRest();
      }, (e) => {
        if (parts.rest) return;
        parts.state = 'failed';
        console.warn('skyputt: the rest of the game did not arrive (' + e + '); it is asked for again when needed');
        // Held input goes to the game now: the call that needs the rest loads it then.
        replayHeldInput();
      });
  }
  // A visit the offline copy serves takes the rest from there at once: no network to
  // share. A first visit fetches it once the first frame is up. The game's main then
  // waits for it (a few milliseconds from the copy): a game opened in play needs it at
  // once, and the blocking request an early call makes goes past the offline copy, to
  // a network that may not be there.
  if (parts.split && navigator.serviceWorker && navigator.serviceWorker.controller) {
    const restIn = fetchRest();
    (window.Module.preRun = window.Module.preRun || []).push(() => {
      window.Module.addRunDependency('skyputt-rest');
      restIn.finally(() => window.Module.removeRunDependency('skyputt-rest'));
    });
  }

  /// A call into the rest before it has arrived: it is fetched and compiled now, on this thread.
  function bringRestNow(slot) {
    parts.early++;
    console.warn(`skyputt: the game needed the rest of its code (table slot ${slot}) before it had arrived; loading it now`);
    if (!parts.compiled) {
      const xhr = new XMLHttpRequest();
      xhr.open('GET', partUrl(REST), false);  // the call waits for it
      xhr.overrideMimeType('text/plain; charset=x-user-defined');  // the bytes as they are
      try {
        xhr.send();
      } catch (e) {
        xhr.abort();
      }
      if (xhr.status !== 200) {
        window.Module.showProblem('The game could not load the rest of itself. Check the connection and reload the page.');
        throw new Error('skyputt: the rest of the game could not be loaded (' + (xhr.status || 'no connection') + ')');
      }
      const text = xhr.responseText;
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
      parts.compiled = new WebAssembly.Module(bytes);
    }
    linkRest();
  }

  /// Read-only, for tests and tools: the rest's state ("waiting", "fetching", "in",
  /// "failed"; "whole" for a wasm not split) and how often it was needed early.
  window.skyputtRest = () => ({ state: parts.split ? parts.state : 'whole', early: parts.early });

  // ---- Offline: the build's own service worker keeps a copy of every file. ----
  // Registered once the first frame is up: its copy of every file would otherwise
  // share the network and the processor with the game's own start.
  let offlineCopyAsked = false;
  function registerOfflineCopy() {
    if (offlineCopyAsked) return;
    offlineCopyAsked = true;
    if (!('serviceWorker' in navigator)) return;  // not a secure page (plain http to a phone)
    navigator.serviceWorker.register('service-worker.js', { updateViaCache: 'none' })
      .then((registration) => {
        // Look for a new build now: the browser's own look after a visit may come a minute later.
        if (registration.active) registration.update().catch(() => {});  // offline: next time
      }, (e) => console.warn('no offline copy: ' + e));
  }

  // ---- Awake while playing: the screen stays on while a game is in play. ----
  const wake = { playing: false, sentinel: null, asking: false };
  function keepAwake() {
    const wanted = wake.playing && document.visibilityState === 'visible';
    if (!wanted) {
      const held = wake.sentinel;
      wake.sentinel = null;
      if (held) held.release().catch(() => {});
      return;
    }
    if (wake.sentinel || wake.asking || !('wakeLock' in navigator)) return;
    wake.asking = true;
    navigator.wakeLock.request('screen').then((sentinel) => {
      wake.asking = false;
      // The browser lets it go by itself when the page is hidden.
      sentinel.addEventListener('release', () => { if (wake.sentinel === sentinel) wake.sentinel = null; });
      wake.sentinel = sentinel;
      keepAwake();  // play may have ended while it was asked for
    }, () => { wake.asking = false; });
  }
  window.Module.onPlaying = (playing) => {
    wake.playing = playing;
    keepAwake();
  };
  document.addEventListener('visibilitychange', keepAwake);
  window.addEventListener('pageshow', keepAwake);
  /// Read-only, for tests and tools: "held", "released", or "unsupported".
  window.skyputtWakeLockState = () =>
    (!('wakeLock' in navigator) ? 'unsupported' : wake.sentinel ? 'held' : 'released');

  // ---- One tab at a time: the tab holding the lock plays and writes the storage. ----
  const LOCK = 'skyputt-storage';
  const TAKE_OVER = 'skyputt-take-over';
  // The holder's mark in the storage itself. A tab frozen while another stole
  // the lock still believes it holds it when it wakes; the mark, read at the
  // moment of every write, tells it otherwise.
  const OWNER = 'skyputt/owner';
  const tabId = Math.random().toString(36).slice(2) + Date.now().toString(36);
  let marked = false;  // this tab set the mark when the lock became its own
  const tabs = 'BroadcastChannel' in window ? new BroadcastChannel('skyputt-tabs') : null;
  const elsewhere = document.getElementById('elsewhere');
  const elsewhereText = document.getElementById('elsewhere-text');
  const playHere = document.getElementById('play-here');
  let releaseLock = null;
  let startedHere = false;
  let letStart;
  const mayStart = new Promise((resolve) => { letStart = resolve; });
  // The game's files load meanwhile; its main waits for the lock.
  (window.Module.preRun = window.Module.preRun || []).push(() => {
    window.Module.addRunDependency('skyputt-storage-lock');
    mayStart.then(() => window.Module.removeRunDependency('skyputt-storage-lock'));
  });

  function showElsewhere(text) {
    status.textContent = '';
    elsewhereText.textContent = text;
    playHere.disabled = false;
    elsewhere.hidden = false;
  }

  /// Resolves true once the lock is this tab's, false when it is not given.
  function holdLock(options) {
    return new Promise((resolve) => {
      let granted = false;
      navigator.locks.request(LOCK, options, (lock) => {
        if (!lock) { resolve(false); return undefined; }
        granted = true;
        try { localStorage.setItem(OWNER, tabId); marked = true; } catch (e) { marked = false; }
        window.Module.storageHeld = true;
        resolve(true);
        return new Promise((release) => { releaseLock = release; });
      }).catch(() => {
        if (granted) movedAway(false);  // taken by force: nothing more is written here
        else resolve(false);
      });
    });
  }

  /// Another tab has the game now: this one stops and never writes again.
  let movedOut = false;
  function movedAway(saved) {
    movedOut = true;
    window.Module.storageHeld = false;
    if (window.Module._skyputt_stop) window.Module._skyputt_stop();
    showElsewhere('Skyputt is now playing in another tab' + (saved ? '; your progress is saved.' : '.'));
  }

  /// Whether this tab may write the storage now: it holds the lock, and no tab
  /// has set its own mark since (a steal this tab slept through).
  function mayWrite() {
    if (window.Module.storageHeld === false) return false;
    if (!marked) return true;  // no locks, or a storage that took no mark: as before
    let owner = null;
    try { owner = localStorage.getItem(OWNER); } catch (e) { return false; }
    if (owner === tabId) return true;
    if (owner === null) {  // the storage was cleared under us: no other tab took it
      try { localStorage.setItem(OWNER, tabId); } catch (e) { /* a full storage: write anyway */ }
      return true;
    }
    // Robbed: nothing more is written here, and the player is told.
    window.Module.storageHeld = false;
    setTimeout(() => movedAway(false), 0);
    return false;
  }
  window.Module.mayWrite = mayWrite;

  // The holder, asked by a new tab: saves and stops, then lets go. A tab that
  // wakes to a stale request after its lock was stolen writes nothing.
  if (tabs) {
    tabs.onmessage = (event) => {
      if (event.data !== TAKE_OVER || window.Module.storageHeld !== true) return;
      const saved = mayWrite();
      if (window.Module._skyputt_stop) window.Module._skyputt_stop();  // the last save, then stop
      movedAway(saved);
      if (releaseLock) releaseLock();
    };
  }

  /// Asks the holder to let go; one that does not answer (a frozen tab) loses it by force.
  async function claim() {
    if (tabs) tabs.postMessage(TAKE_OVER);
    const polite = new AbortController();
    const timer = setTimeout(() => polite.abort(), 3000);
    let got = await holdLock({ signal: polite.signal });
    clearTimeout(timer);
    if (!got) got = await holdLock({ steal: true });
    return got;
  }

  function startHere() {
    startedHere = true;
    elsewhere.hidden = true;
    letStart();
  }

  playHere.addEventListener('click', () => {
    playHere.disabled = true;
    // A stopped game cannot go on: the page starts again and takes over as it comes up.
    if (startedHere) {
      sessionStorage.setItem(TAKE_OVER, '1');
      location.reload();
      return;
    }
    claim().then((got) => (got ? startHere() : showElsewhere('Skyputt is open in another tab')));
  });

  async function takeStorage() {
    // A run's link (#run=...) plays on a store of its own: the tab neither takes the
    // save from another tab nor ever writes it.
    if (/(^#|&)run=/.test(location.hash)) {
      window.Module.storageHeld = false;
      startHere();
      return;
    }
    if (!('locks' in navigator)) { startHere(); return; }  // no locks here: play as before
    window.Module.storageHeld = false;  // until the lock is this tab's
    let got;
    if (sessionStorage.getItem(TAKE_OVER)) {
      sessionStorage.removeItem(TAKE_OVER);
      got = await claim();
    } else {
      got = await holdLock({ ifAvailable: true });
    }
    if (got) startHere();
    else showElsewhere('Skyputt is open in another tab');
  }
  takeStorage();

  // ---- Leaving: the last save; left for good, the game's quit step too. ----
  function saveNow() {
    if (mayWrite() && window.Module._skyputt_save) window.Module._skyputt_save();
  }
  // Hidden pages are saved by the game itself; these come last when a tab closes.
  window.addEventListener('beforeunload', saveNow);
  window.addEventListener('pagehide', (event) => {
    if (window.Module.storageHeld === false) return;
    // Kept for the back button, the page goes on where it was when it comes back.
    if (event.persisted) saveNow();
    else if (window.Module._skyputt_leave) window.Module._skyputt_leave();
  });
})();
