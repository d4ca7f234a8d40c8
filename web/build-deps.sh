#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer (with Ogg Opus), FreeType, SDL2_ttf and SQLite for WebAssembly
# from Debian's own source packages (Emscripten's ports are downloads, which this project does not rely on).
# Everything lands in build-web/deps/; a second run finds it there and returns at once.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/build-web/deps"
prefix="$deps/prefix"
stamp="$prefix/.built-v3"
[ -f "$stamp" ] && exit 0
mkdir -p "$deps/src" "$deps/b" "$prefix"
jobs="${BRIGHTOWL_JOBS:-$(nproc)}"

# apt-get source needs a deb-src entry; add one beside the machine's own Debian entry.
if ! grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  cat > /etc/apt/sources.list.d/brightowl-deb-src.sources <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  apt-get update -qq
fi

cd "$deps/src"
for pkg in libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype libogg opus opusfile sqlite3; do
  ls -d "$pkg"_*.dsc >/dev/null 2>&1 || apt-get source -qq --download-only "$pkg" 2>/dev/null
done
for t in libsdl2_*.orig.tar.* libsdl2-image_*.orig.tar.* libsdl2-mixer_*.orig.tar.* libsdl2-ttf_*.orig.tar.* \
         freetype_*+dfsg.orig.tar.xz libogg_*.orig.tar.* opus_*.orig.tar.* opusfile_*.orig.tar.* sqlite3_*.orig.tar.xz; do
  tar xf "$t"
done

build() {  # name, source dir, cmake options...
  local name="$1" src="$2"; shift 2
  [ -f "$deps/b/$name.done" ] && return 0
  echo "== wasm: $name"
  emcmake cmake -S "$src" -B "$deps/b/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -Dfreetype_DIR="$prefix/lib/cmake/freetype" -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/b/$name.log" 2>&1 ||
    { tail -30 "$deps/b/$name.log"; exit 1; }
  cmake --build "$deps/b/$name" -j"$jobs" --target install >>"$deps/b/$name.log" 2>&1 ||
    { tail -30 "$deps/b/$name.log"; exit 1; }
  touch "$deps/b/$name.done"
}

# Emscripten's own cache holds a stand-in SDL2 package that would download its port: each library
# below is pointed at ours by name.
build sdl2 "$(ls -d SDL2-2.*/)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# PNG and JPEG through the bundled stb_image, SVG through nanosvg, PNG saving through miniz.
build sdl2_image "$(ls -d SDL2_image-2.*/)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
# The page's sounds are Ogg Opus (a tenth of the WAV): libogg, libopus and opusfile build with
# their configure scripts, told they cross-compile (any foreign host will do: Emscripten 3.1.6's
# test programs do not run on today's Node, which also stops libogg's CMake), all static, libopus
# without x86 intrinsics and opusfile without its network support.
autotools() {  # name, source dir, configure options...
  local name="$1" src="$2"; shift 2
  [ -f "$deps/b/$name.done" ] && return 0
  echo "== wasm: $name"
  (cd "$src" && emconfigure ./configure --prefix="$prefix" \
     --host=i686-pc-linux-gnu --disable-shared --enable-static "$@" && emmake make -j"$jobs" install) >"$deps/b/$name.log" 2>&1 ||
    { tail -30 "$deps/b/$name.log"; exit 1; }
  touch "$deps/b/$name.done"
}
autotools libogg "$(ls -d libogg-1.*/)"
autotools opus "$(ls -d opus-1.*/)" --disable-doc --disable-extra-programs --disable-stack-protector \
  --disable-intrinsics --disable-rtcd
# emconfigure points pkg-config at Emscripten's own folders: opusfile is told where ours are.
DEPS_CFLAGS="-I$prefix/include -I$prefix/include/opus" DEPS_LIBS="-L$prefix/lib -lopus -logg" \
  autotools opusfile "$(ls -d opusfile-0.*/)" --disable-http --disable-examples --disable-doc
build sdl2_mixer "$(ls -d SDL2_mixer-2.*/)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=ON -DSDL2MIXER_OPUS_SHARED=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVPACK=OFF -Dopusfile_INCLUDE_PATH="$prefix/include/opus" \
  -Dopusfile_LIBRARY="$prefix/lib/libopusfile.a"
build freetype "$(ls -d freetype-2.*/)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# Left-to-right English text needs no HarfBuzz shaping.
build sdl2_ttf "$(ls -d SDL2_ttf-2.*/)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# SQLite: Debian's source tree makes its one-file form (sqlite3.c, by its Tcl script) on the host;
# emcc builds that. One thread on the page, and no extensions loaded from files.
if [ ! -f "$deps/b/sqlite.done" ]; then
  echo "== wasm: sqlite"
  src="$deps/src/$(ls -d sqlite3-3.*/ | head -1)"
  mkdir -p "$deps/b/sqlite"
  (cd "$deps/b/sqlite" && "$src/configure" --disable-tcl >sqlite.log 2>&1 && make sqlite3.c >>sqlite.log 2>&1) ||
    { tail -30 "$deps/b/sqlite/sqlite.log"; exit 1; }
  emcc -O2 -c "$deps/b/sqlite/sqlite3.c" -o "$deps/b/sqlite/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
  emar rcs "$prefix/lib/libsqlite3.a" "$deps/b/sqlite/sqlite3.o"
  mkdir -p "$prefix/include"
  cp "$deps/b/sqlite/sqlite3.h" "$prefix/include/"
  touch "$deps/b/sqlite.done"
fi
touch "$stamp"
echo "== wasm libraries ready in $prefix"
