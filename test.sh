#!/usr/bin/env bash
# Builds the game and its tests (installing what is missing) and runs the tests.
# Usage: ./test.sh [debug|release|sanitize|debug-menus]   (default: debug)
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-debug}
scripts/setup.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
