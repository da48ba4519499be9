#!/bin/sh
# embed_wasm.sh MODULE.wasm OUTPUT.js: the module as base64 text in a script of the page, so that
# the page loads it without a fetch, which a page opened from file:// may not make. The script
# starts compiling it at once: the browser compiles while the page's other scripts load and run.
set -eu
{
  printf '// The WebAssembly module of the tutorial as base64, written by the build, and its compilation.\n'
  printf "'use strict';\nconst kZewpWasm = \""
  base64 -w 0 "$1"
  printf '";\n'
  cat <<'SCRIPT'
// A promise of the compiled module, or null in a browser without WebAssembly.
const kZewpCompiling = (() => {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') return null;
  // The browser's own decoder where it has one: the loop below costs milliseconds before the compile starts.
  let bytes;
  if (typeof Uint8Array.fromBase64 === 'function') {
    bytes = Uint8Array.fromBase64(kZewpWasm);
  } else {
    const binary = atob(kZewpWasm);
    bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  }
  const compiling = WebAssembly.compile(bytes);
  compiling.catch(() => {});  // the page reports a fault when it waits for the module
  return compiling;
})();
SCRIPT
} > "$2.part"
mv "$2.part" "$2"
