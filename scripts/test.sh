#!/usr/bin/env bash
# Builds Quillmark and runs every test: unit and scenario tests through CTest,
# then the browser tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --browser
bash scripts/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 600)
if [ -d tests/e2e ] && ls tests/e2e/*.test.mjs >/dev/null 2>&1; then
  QUILLMARK_BUILD="$PWD/build" QUILLMARK_UI_TESTS="$PWD/build/ui_tests" node --test tests/e2e/
fi
