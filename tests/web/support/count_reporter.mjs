// A test reporter that ends the run with one line: "web tests: N passed, N failed".
export default async function* countReporter(source) {
  let passed = 0;
  let failed = 0;
  for await (const event of source) {
    if (event.data?.details?.type === 'suite') continue;
    if (event.type === 'test:pass') passed += 1;
    else if (event.type === 'test:fail') failed += 1;
  }
  yield `web tests: ${passed} passed, ${failed} failed\n`;
}
