#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing), then configures and builds
# CMake presets. Usage: scripts/setup.sh [--target NAME] [debug|release|sanitize|fuzz]...
# (--target builds that one target, the game "zabo" say, instead of everything.)
set -euo pipefail
cd "$(dirname "$0")/.."

target=()
if [[ "${1:-}" == "--target" ]]; then
  target=(--target "$2")
  shift 2
fi

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-noto-cjk fontconfig
  libbox2d-dev libsqlite3-dev libsqlitecpp-dev libcurl4-openssl-dev nlohmann-json3-dev
  libspdlog-dev libcli11-dev
  libicu-dev  # line breaking by the rules of each language
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xdotool  # a test plays the game in a window on an X server of its own, with the mouse
)
# The fuzz preset builds with clang and links libFuzzer, which Debian ships in the clang runtime;
# llvm brings the symbolizer that puts file and line into a crash report.
if [[ " $* " == *" fuzz "* ]]; then packages+=(clang libclang-rt-14-dev llvm); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
for preset in "${@:-debug}"; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" "${target[@]}"
done
