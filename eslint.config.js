// ESLint's recommended rules over the page's modules and the JavaScript around them (make
// page-checks): the browser tests, their support, the bench and the page's build scripts.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build*/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    files: ['src/browser/**/*.js'],
    languageOptions: {
      globals: {
        ...globals.browser,
        // Declared by the module's own script, which the page loads before its bundle (module_script.d.ts).
        createZewpModule: 'readonly',
        kZewpCompiling: 'readonly',
      },
    },
  },
  {
    // The module's JavaScript library runs inside the module, with the emscripten runtime's names
    // (module_runtime.d.ts).
    files: ['src/browser/module/*.js'],
    languageOptions: {
      globals: Object.fromEntries(
        [
          'mergeInto',
          'LibraryManager',
          'Module',
          'HEAPU8',
          'UTF8ToString',
          'stringToUTF8',
          'lengthBytesUTF8',
          'Asyncify',
          'zewpKeyInto',
        ].map((name) => [name, 'readonly']),
      ),
    },
  },
  {
    // Node scripts whose functions also run in the page (puppeteer's evaluate).
    files: ['**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
