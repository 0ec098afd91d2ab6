#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it. Extra arguments go to the game,
# for example: ./play.sh --lang Japanese
# ./play.sh --debug-menus [ARGS...] builds and starts the build for testers instead.
# ./play.sh --web builds the page for browsers and serves it on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")"
# --web: builds the page and serves it on this machine (ZABO_WEB_PORT, 8080 unless set).
if [[ "${1:-}" == --web ]]; then
  scripts/build-web.sh
  port=${ZABO_WEB_PORT:-8080}
  echo "play: the game is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  exec scripts/web-serve.py "$port" build/web/page
fi
if [[ " $* " != *" --headless "* && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "play: no display found (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
  echo "play: run it on a desktop, or headless: ./play.sh --headless --autoplay --games 2" >&2
  exit 1
fi
# --debug-menus: the build for testers, with the debug menus of the store and the play field.
if [[ "${1:-}" == --debug-menus ]]; then
  shift
  scripts/setup.sh --target zabo debug-menus
  exec build/debug-menus/src/zabo "$@"
fi
scripts/setup.sh --target zabo release
exec build/release/src/zabo "$@"
