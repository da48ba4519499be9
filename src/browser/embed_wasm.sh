#!/bin/sh
# embed_wasm.sh MODULE.wasm OUTPUT.js: the module as base64 text in a script of the page, so that
# the page loads it without a fetch, which a page opened from file:// may not make.
set -eu
{
  printf '// The WebAssembly module of the tutorial as base64, written by the build.\nconst kZewpWasm = "'
  base64 -w 0 "$1"
  printf '";\n'
} > "$2.part"
mv "$2.part" "$2"
