// The node program reads its wasm beside it (this emscripten would fetch it, which
// node's fetch cannot do for a file), and sees the environment it was started with,
// as a native program does (SKYPUTT_DATA_DIR names the game's data folder).
Module.wasmBinary = require("fs").readFileSync(require("path").join(__dirname, "skyputt-headless.wasm"));
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  for (const name in process.env) ENV[name] = process.env[name];
});
