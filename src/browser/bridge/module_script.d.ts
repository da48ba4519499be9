// What the module's own script (zewp_wasm.js, written by the build: the bytes, their compilation
// and the module's glue) declares before the page's bundle runs.

// The compilation of the module's bytes, or null in a browser without WebAssembly.
declare const kZewpCompiling: Promise<WebAssembly.Module> | null;

// One instance of the module, made with the page it calls (Module.page) and its own output.
declare function createZewpModule(options: {
  instantiateWasm(imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance) => void): object;
  page: object;
  print(text: string): void;
  printErr(text: string): void;
}): Promise<ZewpInstance>;

type ZewpInstance = import('../settings/page_address.js').ModuleHeap & {
  ccall(name: string, returns: null, argumentTypes: string[], argumentValues: number[], options: {async: true}): Promise<void>;
};
