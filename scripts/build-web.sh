#!/usr/bin/env bash
# Builds the page (build/web/src/index.html and its files) with the libraries that
# scripts/setup-web.sh builds once.
set -euo pipefail
cd "$(dirname "$0")/.."
ZABO_WEB_PREFIX=$(scripts/setup-web.sh | tail -n 1)
export ZABO_WEB_PREFIX NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target zabo
