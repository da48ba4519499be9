// A classic script of the page, run as the page runs it but in a function of its own, so that each
// test gets fresh copies of its classes and functions and gives it the globals it reads.
import { readFileSync } from 'node:fs';
import vm from 'node:vm';

const kBrowserFolder = new URL('../../../../src/browser/', import.meta.url);

// The names the script declares, from src/browser/<file>; globals: what the script may read.
export function loadScript(file, names, globals = {}) {
  const source = readFileSync(new URL(file, kBrowserFolder), 'utf8');
  const parameters = Object.keys(globals);
  const wrapped = `(function (${parameters.join(', ')}) {\n${source}\nreturn {${names.join(', ')}};\n})`;
  return vm.runInThisContext(wrapped, { filename: file })(...parameters.map(name => globals[name]));
}
