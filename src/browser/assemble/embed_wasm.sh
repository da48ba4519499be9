#!/bin/sh
# embed_wasm.sh MODULE.wasm GLUE.js OUTPUT.js: the module's script: its bytes as base64 text, so
# that the page loads them without a fetch, which a page opened from file:// may not make, then
# the module's own glue (GLUE.js, which declares createZewpModule). The script starts compiling
# the bytes at once: the browser compiles while it reads the glue and the page's bundle.
set -eu
# The page's folder may not be there yet: the other steps that make it run beside this one.
mkdir -p "$(dirname "$3")"
{
  printf '// The WebAssembly module of the tutorial as base64, written by the build, its compilation, and its glue.\n'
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
  cat "$2"
} > "$3.part"
mv "$3.part" "$3"
