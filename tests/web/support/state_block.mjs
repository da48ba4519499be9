// The shared state block as the page's address carries it: the 24 bytes, 16-bit fields
// little-endian, then the characters of ProgramName, as lower-case hexadecimal. Written here
// from the block's layout so the tests read the address without trusting the page's codec.
const kBlockBytes = 24;
const kInt16Fields = [
  ['LessonFlag', 4],
  ['PacingFactor', 10],
  ['LessonValue', 12],
  ['ColorMonitor', 18],
  ['ColorAdapter', 20],
  ['TutorFlag', 22],
];

export function zeroBlock() {
  return {
    Reserved1: [0, 0, 0, 0],
    LessonFlag: 0,
    Reserved2: [0, 0, 0, 0],
    PacingFactor: 0,
    LessonValue: 0,
    ProgramName: '',
    ColorMonitor: 0,
    ColorAdapter: 0,
    TutorFlag: 0,
  };
}

export function encodeState(block) {
  const name = Buffer.from(block.ProgramName, 'latin1');
  const bytes = Buffer.alloc(kBlockBytes);
  Buffer.from(block.Reserved1).copy(bytes, 0);
  Buffer.from(block.Reserved2).copy(bytes, 6);
  for (const [field, at] of kInt16Fields) bytes.writeInt16LE(block[field], at);
  bytes.writeUInt16LE(name.length, 14);
  bytes.writeUInt16LE(name.length === 0 ? 0 : kBlockBytes, 16);
  return Buffer.concat([bytes, name]).toString('hex');
}

// The block, or a few words on what is wrong with the text.
export function decodeState(hex) {
  if (hex.length % 2 !== 0) return { fault: 'an odd number of digits' };
  if (!/^[0-9a-fA-F]*$/.test(hex)) return { fault: 'not hexadecimal' };
  const bytes = Buffer.from(hex, 'hex');
  if (bytes.length < kBlockBytes) return { fault: 'shorter than 24 bytes' };
  const block = zeroBlock();
  block.Reserved1 = [...bytes.subarray(0, 4)];
  block.Reserved2 = [...bytes.subarray(6, 10)];
  for (const [field, at] of kInt16Fields) block[field] = bytes.readInt16LE(at);
  const length = bytes.readUInt16LE(14);
  const offset = bytes.readUInt16LE(16);
  if (length > 0) {
    if (offset < kBlockBytes || offset > bytes.length || length > bytes.length - offset) {
      return { fault: "the program name's offset or length does not fit" };
    }
    block.ProgramName = bytes.subarray(offset, offset + length).toString('latin1');
  }
  return { block };
}
