#!/usr/bin/env bash
# The page's first visit, today's build beside the build before the light page (228c148 unless
# BRIGHTOWL_WEB_BASELINE names another commit), measured in one run in headless Chromium: bytes
# sent (counted by the server), bytes before the first picture, time to the first picture, to a
# playable level screen and to the first question's voice, unthrottled and on a slow line
# (1.6 Mbit/s, 150 ms). Printed, never asserted. Needs the browser toolchain (scripts/web).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
baseline="${BRIGHTOWL_WEB_BASELINE:-228c148}"
scripts/web --build-only | grep page-transfer
(cd web/test && npm ci --no-audit --no-fund --silent)

# The build before, from its own sources in a folder outside the repo, with the same wasm
# libraries (theirs plus Opus, which it does not use), served as it was served: uncompressed.
base="${TMPDIR:-/tmp}/brightowl-web-$baseline"
if [ ! -f "$base/page/sw.js" ]; then
  rm -rf "$base" && mkdir -p "$base/src" "$base/page"
  git archive "$baseline" | tar -x -C "$base/src"
  deps="$root/build-web/deps/prefix"
  NODE_PATH=/usr/share/nodejs emcmake cmake -S "$base/src" -B "$base/build" -DCMAKE_BUILD_TYPE=Release \
    -DBRIGHTOWL_WEB_DEPS="$deps" \
    -DCMAKE_EXE_LINKER_FLAGS="$deps/lib/libopusfile.a $deps/lib/libopus.a $deps/lib/libogg.a" >/dev/null
  NODE_PATH=/usr/share/nodejs cmake --build "$base/build" -j"${BRIGHTOWL_JOBS:-$(nproc)}" >/dev/null
  cp "$base"/build/page/brightowl.{js,wasm,data} "$base"/src/web/{index.html,manifest.webmanifest} build-web/page/icon-*.png "$base/page/"
  sed "s/@VERSION@/brightowl-$baseline/" "$base/src/web/sw.js" >"$base/page/sw.js"
fi

. scripts/servers.sh
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
counts="$(mktemp -d)"
trap 'kill "${servers[@]}" 2>/dev/null || true; rm -rf "$counts"' EXIT
now_port=$(free_port)
python3 bench/page_server.py build-web/page "$now_port" "$counts/now" &
servers+=($!)
base_port=$(free_port)
python3 bench/page_server.py "$base/page" "$base_port" "$counts/base" --plain &
servers+=($!)
wait_for_port "$now_port"
wait_for_port "$base_port"
BRIGHTOWL_PAGES="today=http://127.0.0.1:$now_port/=$counts/now $baseline=http://127.0.0.1:$base_port/=$counts/base" \
  node bench/web_page.mjs
