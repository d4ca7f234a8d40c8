#!/usr/bin/env bash
# Rebuilds every generated asset of Bright Owl and checks the result.
# The SVG pictures in assets/images/ are hand-drawn sources; only owl.svg
# is assembled from owl_body.svg + owl_head.svg.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/make_voices.sh
tools/make_effects.sh
tools/make_music.sh
tools/make_ad_sounds.sh
tools/make_ad_creatives.sh
python3 tools/compose_owl.py
python3 tools/check_assets.py
