// What the module's own script (zewp_wasm.js, written by the build: the bytes, their compilation
// and the module's glue) declares before the page's bundle runs.

// The compilation of the module's bytes, or null in a browser without WebAssembly.
declare const kZewpCompiling: Promise<WebAssembly.Module> | null;

// One instance of the module, made with the page it calls (Module.page) and its own output.
declare function createZewpModule(options: {
  instantiateWasm(imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance) => void): object;
  page: ZewpPage;
  print(text: string): void;
  printErr(text: string): void;
}): Promise<ZewpInstance>;

// The instance's memory and exports that the page uses: the room for a part of the address, the
// allocator, and zewp_run through ccall.
interface ZewpInstance {
  _zewp_address_part_room(): number;
  _malloc(size: number): number;
  HEAPU8: Uint8Array;
  ccall(
    name: string,
    returns: null,
    argumentTypes: string[],
    argumentValues: number[],
    options: { async: true },
  ): Promise<void>;
}
