#!/usr/bin/env bash
# Renders the background music loop, assets/audio/music/background.wav.
# tools/music.py writes the tune (3 passes back to back); fluidsynth renders
# it with the FluidR3 General MIDI soundfont; sox keeps exactly the middle
# pass. Because the first pass's ringing notes and reverb tail are already
# inside the middle pass, the clip loops seamlessly with no fades.
# Output: 16-bit PCM mono 22050 Hz, 38.4 s, peak -6 dBFS (kept soft so it
# sits under the voice). Needs: python3, fluidsynth, fluid-soundfont-gm, sox.
set -euo pipefail
cd "$(dirname "$0")/.."

SF2=/usr/share/sounds/sf2/FluidR3_GM.sf2
OUT=assets/audio/music/background.wav
RATE=22050
# one pass = 16 bars x 4 beats x 0.6 s = 38.4 s = 846720 samples at 22050 Hz
LOOP=846720
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

mkdir -p "$(dirname "$OUT")"
python3 tools/music.py "$TMP/tune.mid" 3
fluidsynth -ni -q -g 0.5 -r "$RATE" -F "$TMP/render.wav" "$SF2" "$TMP/tune.mid" >/dev/null
sox -R -V1 "$TMP/render.wav" -r "$RATE" -c 1 -b 16 "$OUT" \
    remix - trim "${LOOP}s" "${LOOP}s" norm -6 dither -s
printf '%s %ss\n' "$OUT" "$(soxi -D "$OUT")"
