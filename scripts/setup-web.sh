#!/usr/bin/env bash
# Installs what the browser build needs and builds its libraries for WebAssembly, once.
# Emscripten's own ports download from the internet, so every library is built here from the
# Debian source package of the version the desktop build links. The result is cached under
# ~/.cache/zabo-web/<key of the pinned versions>/prefix; a later run with the same versions only
# prints that path. Usage: scripts/setup-web.sh (prints the prefix on its last line).
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian 12's versions. Changing one gives a new cache key, and so a fresh build of everything.
pinned=(
  libsdl2=2.26.5+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-image=2.6.3+dfsg-1
  freetype=2.12.1+dfsg-5+deb12u4
  box2d=2.4.1-3
  sqlitecpp=3.2.1-1
  spdlog=1:1.10.0+ds-0.4
  fmtlib=9.1.0+ds1-2
  nlohmann-json3=3.11.2-2
  cli11=2.1.2+ds-1
)
packages=(emscripten nodejs node-ws dpkg-dev cmake make python3 chromium fonts-noto-cjk fonttools brotli)

if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
apt() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# apt-get source needs deb-src lines for the suites the machine already installs from.
srclist=/etc/apt/sources.list.d/zabo-web-src.sources
need_update=0
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "setup-web: adding deb-src entries for the Debian suites in use ($srclist)"
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo[@]}" tee "$srclist" >/dev/null
  else
    grep -hE '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo[@]}" tee /etc/apt/sources.list.d/zabo-web-src.list >/dev/null
  fi
  need_update=1
fi
if ((${#missing[@]})) || ((need_update)); then
  apt update -q
fi
if ((${#missing[@]})); then
  echo "setup-web: installing ${missing[*]}"
  apt install -y -q --no-install-recommends "${missing[@]}"
fi

export NODE_PATH=/usr/share/nodejs
emver=$(dpkg-query -W -f='${Version}' emscripten)
key=$(printf '%s\n' "emscripten=$emver" "${pinned[@]}" | sha256sum | cut -c1-16)
root="$HOME/.cache/zabo-web/$key"
prefix="$root/prefix"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

srcroot="$HOME/.cache/zabo-web/src"
mkdir -p "$srcroot" "$root/build" "$prefix"
jobs=$(nproc)
log="$root/build.log"
echo "setup-web: building the libraries into $prefix (log: $log)"

# Fetches one pinned source package (unpacked once) and prints its folder.
fetch() {
  local spec=$1 name=${1%%=*}
  local dir
  dir=$(find "$srcroot" -maxdepth 1 -mindepth 1 -type d -name "$name-[0-9]*" -print -quit)
  if [[ -z "$dir" ]]; then
    (cd "$srcroot" && apt-get source -q --only-source "$spec" >>"$log" 2>&1)
    dir=$(find "$srcroot" -maxdepth 1 -mindepth 1 -type d -name "$name-[0-9]*" -print -quit)
  fi
  [[ -n "$dir" ]] || { echo "setup-web: cannot fetch the source of $spec" >&2; exit 1; }
  echo "$dir"
}

# Configures, builds and installs one CMake project into the prefix.
build() {
  local name=$1 srcdir=$2
  shift 2
  # A run that stopped half way goes on from the first library it did not finish.
  [[ -f "$root/build/$name.done" ]] && return
  echo "setup-web: $name"
  emcmake cmake -S "$srcdir" -B "$root/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="-fexceptions" -DCMAKE_CXX_FLAGS="-fexceptions" "$@" >>"$log" 2>&1 ||
    { tail -30 "$log" >&2; exit 1; }
  emmake cmake --build "$root/build/$name" -j "$jobs" >>"$log" 2>&1 || { tail -30 "$log" >&2; exit 1; }
  cmake --install "$root/build/$name" >>"$log" 2>&1 || { tail -30 "$log" >&2; exit 1; }
  touch "$root/build/$name.done"
}

declare -A dirs
for spec in "${pinned[@]}"; do dirs[${spec%%=*}]=$(fetch "$spec"); done

build fmt "${dirs[fmtlib]}" -DFMT_TEST=OFF -DFMT_DOC=OFF
build spdlog "${dirs[spdlog]}" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF \
  -DSPDLOG_BUILD_TESTS=OFF -DSPDLOG_BUILD_BENCH=OFF
build json "${dirs[nlohmann-json3]}" -DJSON_BuildTests=OFF
build cli11 "${dirs[cli11]}" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF \
  -DCLI11_BUILD_DOCS=OFF
build box2d "${dirs[box2d]}" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
  -DBOX2D_BUILD_DOCS=OFF
build sqlitecpp "${dirs[sqlitecpp]}" -DSQLITECPP_INTERNAL_SQLITE=ON -DSQLITECPP_RUN_CPPLINT=OFF \
  -DSQLITECPP_RUN_CPPCHECK=OFF -DSQLITECPP_BUILD_TESTS=OFF -DSQLITECPP_BUILD_EXAMPLES=OFF \
  -DSQLITE_OMIT_LOAD_EXTENSION=ON -DSQLITECPP_USE_STACK_PROTECTION=OFF
build freetype "${dirs[freetype]}" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# One thread: the page runs on the browser's main thread, without shared memory.
build sdl2 "${dirs[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF
build sdl2_ttf "${dirs[libsdl2-ttf]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF
build sdl2_image "${dirs[libsdl2-image]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF

touch "$prefix/.complete"
echo "$prefix"
