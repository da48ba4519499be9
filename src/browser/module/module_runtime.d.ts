// What the emscripten runtime gives the module's JavaScript library (page_calls.js), which runs
// inside the instance: its own Module with the page it was made with, its memory and its string
// helpers, Asyncify, and the library's own helper.

declare const Module: { page: ZewpPage };
declare const HEAPU8: Uint8Array;
declare function UTF8ToString(pointer: number, maxBytesToRead?: number): string;
declare function stringToUTF8(text: string, pointer: number, maxBytesToWrite: number): number;
declare function lengthBytesUTF8(text: string): number;
declare const Asyncify: { handleAsync<T>(start: () => Promise<T>): T };
declare const LibraryManager: { library: object };
declare function mergeInto(library: object, functions: Record<string, unknown>): void;
declare function zewpKeyInto(name: string | null, buffer: number, size: number): number;
