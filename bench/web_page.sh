#!/usr/bin/env bash
# The page's size (gzip, as a server would send it) and its time to the first frame in headless
# Chromium, from a cold cache. Needs the browser toolchain (scripts/web sets it up).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web --build-only | grep page-transfer
(cd web/test && npm ci --no-audit --no-fund --silent)
port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 web/serve.py build-web/page "$port" &
server=$!
trap 'kill $server 2>/dev/null' EXIT
sleep 0.5
BRIGHTOWL_PAGE="http://127.0.0.1:$port/" node bench/web_page.mjs
