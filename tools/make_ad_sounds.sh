#!/usr/bin/env bash
# Builds the local video ad's own tune with sox's synthesiser.
#   video-tune.wav - a cheerful 2 s loop of eight plucked notes, played while a video ad runs
# 16-bit PCM mono 11025 Hz, peak -6 dBFS (quieter than the game's own sounds). Needs: sox.
set -euo pipefail
cd "$(dirname "$0")/.."

OUT=assets/audio/ads
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
SOX="sox -R -V1"
FMT="-r 11025 -c 1 -b 16"

notes=(783.99 1046.50 1318.51 1046.50 1174.66 987.77 1046.50 783.99)
parts=()
for i in "${!notes[@]}"; do
    f=${notes[$i]}
    $SOX -n $FMT "$TMP/n$i.wav" synth 0.24 pluck "$f" fade q 0.005 0.24 0.08 pad "$(awk "BEGIN{print $i*0.25}")" 0
    parts+=("$TMP/n$i.wav")
done
$SOX -m "${parts[@]}" $FMT "$TMP/tune.wav"
$SOX "$TMP/tune.wav" $FMT "$OUT/video-tune.wav" trim 0 2.0 norm -6 dither -s
