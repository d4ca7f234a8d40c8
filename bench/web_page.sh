#!/usr/bin/env bash
# The page's size (gzip, as a server would send it) and its time to the first frame in headless
# Chromium, from a cold cache. Needs the browser toolchain (scripts/web sets it up).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web --build-only | grep page-transfer
(cd web/test && npm ci --no-audit --no-fund --silent)
. scripts/servers.sh
serve_page
BRIGHTOWL_PAGE="$page_url" node bench/web_page.mjs
