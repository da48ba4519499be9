// node bundle_page.mjs ENTRY.js SOURCES BUILT_FOLDER OUTPUT.js: the page's modules, from ENTRY.js
// on, as one classic script, so that the page also opens from file://, where a browser loads no
// module script. An import of a file that is not among the page's sources (SOURCES, its folder) is
// one the build writes (the screen's facts, the glyph atlas): it is taken from the same place in
// BUILT_FOLDER.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { build } from 'esbuild';

const [entry, sources, builtFolder, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node bundle_page.mjs ENTRY.js SOURCES BUILT_FOLDER OUTPUT.js');
  process.exit(2);
}

const builtModules = {
  name: 'built-modules',
  setup(bundler) {
    bundler.onResolve({ filter: /^\.\.?\/[\w./]+\.js$/ }, ({ path: file, resolveDir }) => {
      const source = path.resolve(resolveDir, file);
      if (existsSync(source)) return undefined;
      const built = path.resolve(builtFolder, path.relative(sources, source));
      return existsSync(built) ? { path: built } : { errors: [{ text: `${file} is neither a source nor built` }] };
    });
  },
};

try {
  await build({
    entryPoints: [entry],
    outfile: output,
    bundle: true,
    format: 'iife',
    // The browsers that run the page's WebAssembly with its features.
    target: 'es2022',
    minify: true,
    legalComments: 'none',
    plugins: [builtModules],
    logLevel: 'warning',
  });
} catch {
  // esbuild has said what failed.
  process.exit(1);
}
