#!/usr/bin/env bash
# Builds the short sound effects with sox's synthesiser.
#   correct.wav - bright rising three-note chime (C6 E6 G6), ~0.55 s
#   wrong.wav   - soft, low two-note descending "bonk", ~0.4 s
#   pop.wav     - short button pop, ~0.1 s
#   munch.wav   - three crunchy chews, ~0.5 s
#   drink.wav   - three low gulps, ~0.7 s
#   pickup.wav  - a quick rising blip as a treat is lifted, ~0.12 s
# All: 16-bit PCM mono 22050 Hz, peak -3 dBFS. Needs: sox.
set -euo pipefail
cd "$(dirname "$0")/.."

OUT=assets/audio/fx
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
SOX="sox -R -V1"
FMT="-r 22050 -c 1 -b 16"

# bell <out> <freq> <length> <start-delay>: sine + quiet octave, quick attack,
# logarithmic decay, shifted by <start-delay> seconds.
bell() {
    $SOX -n $FMT "$1" synth "$3" sine "$2" sine "$(awk "BEGIN{print $2*2}")" remix 1v0.8,2v0.2 \
        fade q 0.004 "$3" "$(awk "BEGIN{print $3-0.01}")" pad "$4" 0
}

# correct: C6, E6, G6 rising, each ringing over the next
bell "$TMP/c1.wav" 1046.50 0.30 0.00
bell "$TMP/c2.wav" 1318.51 0.30 0.11
bell "$TMP/c3.wav" 1567.98 0.33 0.22
$SOX -m "$TMP/c1.wav" "$TMP/c2.wav" "$TMP/c3.wav" $FMT "$TMP/correct.wav"
$SOX "$TMP/correct.wav" $FMT "$OUT/correct.wav" \
    reverb 20 50 30 fade 0 0.55 0.06 trim 0 0.55 norm -3 dither -s

# wrong: soft triangle G3 then Eb3, rounded with a low-pass, no buzz
$SOX -n $FMT "$TMP/w1.wav" synth 0.18 triangle 196.00 fade h 0.01 0.18 0.08
$SOX -n $FMT "$TMP/w2.wav" synth 0.24 triangle 155.56 fade h 0.01 0.24 0.16 pad 0.16 0
$SOX -m "$TMP/w1.wav" "$TMP/w2.wav" $FMT "$TMP/wrong.wav"
$SOX "$TMP/wrong.wav" $FMT "$OUT/wrong.wav" \
    lowpass 900 trim 0 0.40 fade 0 0.40 0.05 norm -3 dither -s

# pop: quick downward sine sweep with a fast decay
$SOX -n $FMT "$OUT/pop.wav" synth 0.09 sine 1100-350 \
    fade q 0.002 0.09 0.07 highpass 120 norm -3 dither -s

# munch: three chews, each a short burst of filtered noise over a soft low thud
for i in 0 1 2; do
    $SOX -n $FMT "$TMP/crunch$i.wav" synth 0.09 pinknoise bandpass 1400 900 fade q 0.004 0.09 0.07
    $SOX -n $FMT "$TMP/thud$i.wav" synth 0.07 sine 160-90 fade q 0.004 0.07 0.05
    $SOX -m "$TMP/crunch$i.wav" "$TMP/thud$i.wav" $FMT "$TMP/chew$i.wav" pad "$(awk "BEGIN{print $i*0.16}")" 0
done
$SOX -m "$TMP/chew0.wav" "$TMP/chew1.wav" "$TMP/chew2.wav" $FMT "$TMP/munch.wav"
$SOX "$TMP/munch.wav" $FMT "$OUT/munch.wav" trim 0 0.5 fade 0 0.5 0.05 norm -3 dither -s

# drink: three gulps, low sine swoops that rise like a bubble
for i in 0 1 2; do
    $SOX -n $FMT "$TMP/gulp$i.wav" synth 0.14 sine 220-520 sine 110-260 remix 1v0.7,2v0.3 \
        fade h 0.01 0.14 0.08 lowpass 1500 pad "$(awk "BEGIN{print $i*0.24}")" 0
done
$SOX -m "$TMP/gulp0.wav" "$TMP/gulp1.wav" "$TMP/gulp2.wav" $FMT "$TMP/drink.wav"
$SOX "$TMP/drink.wav" $FMT "$OUT/drink.wav" trim 0 0.7 fade 0 0.7 0.08 norm -3 dither -s

# pickup: a quick rising blip
$SOX -n $FMT "$OUT/pickup.wav" synth 0.12 sine 520-1250 \
    fade q 0.005 0.12 0.06 highpass 150 norm -3 dither -s

for f in "$OUT"/*.wav; do printf '%-32s %ss\n' "$f" "$(soxi -D "$f")"; done
