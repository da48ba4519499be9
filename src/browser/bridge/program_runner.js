// The programs of the set, each run in a fresh instance of the one WebAssembly module, compiled
// once. A hand-over ends the running instance where it stands and starts the next program in a
// new one, the screen left as it is, as the terminal's exec does; each instance is made with the
// page's side of the bridge. The module's own script (zewp_wasm.js, loaded before the page's
// bundle) declares createZewpModule and kZewpCompiling, the compilation of its bytes.

export class ProgramRunner {
  /**
   * @param {ZewpPage} page what each instance calls
   * @param {(line: string) => void} fault shows a fault, after which nothing runs
   */
  constructor(page, fault) {
    this.page = page;
    this.fault = fault;
    /** @type {WebAssembly.Module | null} */
    this.compiled = null;
  }

  // The module's compilation, which every instance is made from; null and a fault shown when
  // it failed.
  async compile() {
    try {
      this.compiled = await kZewpCompiling;
    } catch (fault) {
      this.fault('The tutorial cannot start: ' + fault);
    }
    return this.compiled;
  }

  // Runs a program of the set (null: the first) with a state block as hexadecimal text (null:
  // all zero), in an instance of its own.
  /**
   * @param {string | null} name
   * @param {string | null} state
   */
  async start(name, state) {
    const compiled = this.compiled;
    if (!compiled) return;
    let instance;
    try {
      instance = await createZewpModule({
        instantiateWasm: (imports, receive) => {
          WebAssembly.instantiate(compiled, imports).then(receive, (fault) =>
            this.fault('The tutorial cannot start: ' + fault),
          );
          return {};
        },
        page: this.page,
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
      });
    } catch (fault) {
      this.fault('The tutorial cannot start: ' + fault);
      return;
    }
    try {
      const [namePart, statePart] = [name, state].map((text) => copyIntoModule(instance, text));
      await instance.ccall('zewp_run', null, ['number', 'number', 'number', 'number'], [...namePart, ...statePart], {
        async: true,
      });
    } catch (fault) {
      this.fault('The tutorial stopped on a fault: ' + fault);
    }
  }
}

// A part of the address in the module's heap, as [pointer, length] (null: [0, -1]). An address can
// be of any length: at most the room the module names is copied, and the module refuses a part
// that fills it. The copy lives as long as the instance.
/**
 * @param {Pick<ZewpInstance, '_zewp_address_part_room' | '_malloc' | 'HEAPU8'>} instance
 * @param {string | null} text
 * @returns {[number, number]}
 */
export function copyIntoModule(instance, text) {
  if (text === null) return [0, -1];
  const room = instance._zewp_address_part_room();
  const bytes = new TextEncoder().encode(text.slice(0, room)).subarray(0, room);
  const pointer = instance._malloc(Math.max(bytes.length, 1));
  instance.HEAPU8.set(bytes, pointer);
  return [pointer, bytes.length];
}
