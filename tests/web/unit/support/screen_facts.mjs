// The screen's facts as tools/screen_facts writes them, from the build's own tool: make test-page
// writes them into the build first and names the file in ZEWP_PAGE_FACTS; a file run alone (node
// --test tests/web/unit/page_settings.test.mjs) has them written now into the system's temporary
// folder, from the build as it is (BUILD_DIR names another build than build/).
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../..');

function factsFile() {
  if (process.env.ZEWP_PAGE_FACTS) return path.resolve(process.env.ZEWP_PAGE_FACTS);
  const tool = path.resolve(kRepository, process.env.BUILD_DIR ?? 'build', 'bin', 'screen_facts');
  if (!existsSync(tool))
    throw new Error(`${tool} is missing: these tests read the build's facts (make build, or make test-page)`);
  const folder = mkdtempSync(path.join(tmpdir(), 'zewp-page-facts-'));
  process.on('exit', () => rmSync(folder, { recursive: true, force: true }));
  const file = path.join(folder, 'screen_facts.js');
  execFileSync(tool, [file]);
  return file;
}

export const { kScreenFacts } = await import(pathToFileURL(factsFile()).href);
