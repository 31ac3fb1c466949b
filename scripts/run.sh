#!/usr/bin/env bash
# Builds and starts Quillmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --browser
bash scripts/build.sh
exec build/quillmark "$@"
