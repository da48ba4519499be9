// A test reporter that ends the run with one line: "web tests: N passed, N failed" (another name
// than "web tests" from ZEWP_TEST_COUNT_NAME).
export default async function* countReporter(source) {
  let passed = 0;
  let failed = 0;
  for await (const event of source) {
    if (event.data?.details?.type === 'suite') continue;
    if (event.type === 'test:pass') passed += 1;
    else if (event.type === 'test:fail') failed += 1;
  }
  yield `${process.env.ZEWP_TEST_COUNT_NAME || 'web tests'}: ${passed} passed, ${failed} failed\n`;
}
