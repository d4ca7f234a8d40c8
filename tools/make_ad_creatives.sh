#!/usr/bin/env bash
# Renders the sample publisher's ad creatives (house ads for imaginary sister apps) from their SVG
# sources in tools/ad_creatives/ to the PNGs the local ad networks download and decode.
# 1200 x 675 (16:9), a few tens of KB each. Needs: rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."

render() {  # <source name> <network folder>
    rsvg-convert -w 1200 -h 675 "tools/ad_creatives/$1.svg" -o "assets/publisher/ads/$2/$1.png"
}
render counting-cove admob
render letter-lantern admob
render star-sketch superawesome
render garden-gears superawesome
