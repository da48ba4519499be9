// The screen's facts as tools/screen_facts writes them (make test-page writes them to the build).
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../..');
const kFile = path.resolve(
  process.env.ZEWP_PAGE_FACTS ?? path.join(kRepository, 'build/page_unit_facts/screen_facts.js'),
);
if (!existsSync(kFile)) throw new Error(`${kFile} is missing: make test-page writes it with the build's tool`);

export const { kScreenFacts } = await import(pathToFileURL(kFile).href);
