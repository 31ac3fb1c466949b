#!/usr/bin/env bash
# Builds Quillmark and runs every test: unit and scenario tests through CTest,
# then the browser tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --browser
bash scripts/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 600)
if [ -d tests/e2e ] && ls tests/e2e/*.test.mjs >/dev/null 2>&1; then
  # Four browsers at a time: each test drives a whole program and browser, and a
  # machine loaded past its cores stretches the moments the tests wait on.
  QUILLMARK_BUILD="$PWD/build" QUILLMARK_UI_TESTS="$PWD/build/ui_tests" node --test --test-concurrency=4 tests/e2e/
fi
