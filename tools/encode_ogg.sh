#!/usr/bin/env bash
# Encodes every WAV under assets/audio as Ogg Opus for the page, and writes the list the page
# reads at start: each sound's file, its length (from the WAV, so the game's timing is the same
# as on the desktop) and the family it is fetched with.
#   tools/encode_ogg.sh OUT_DIR   writes OUT_DIR/sounds.json, the "start" family's files under
#                                 OUT_DIR/with-page/audio/ (they go inside the page's data file)
#                                 and every other one under OUT_DIR/fetched/audio/
# The WAVs are already trimmed and levelled (make_voices.sh and the others); Opus keeps both, and
# each file is decoded again and checked against its WAV. Needs: opus-tools, sox, python3.
set -euo pipefail
out="$(realpath -m "$1")"
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Bit rates in kbit/s, by folder: speech is clear at 20, the music and the effects want more.
bitrate() {
  case "$1" in
    audio/music/*|audio/ads/*) echo 32 ;;
    audio/fx/*) echo 32 ;;
    *) echo 20 ;;
  esac
}

rm -rf "$out/with-page" "$out/fetched"
mkdir -p "$out/with-page" "$out/fetched"
: >"$tmp/list"
while IFS= read -r wav; do
  resource="${wav#assets/}"
  resource="${resource%.wav}"
  ogg="$tmp/ogg/$resource.ogg"
  mkdir -p "$(dirname "$ogg")"
  # A fixed stream serial keeps the output the same from run to run.
  opusenc --quiet --bitrate "$(bitrate "$resource")" --vbr --comp 10 --serial 1 "$wav" "$ogg"
  opusdec --quiet --rate 48000 "$ogg" "$tmp/back.wav" 2>/dev/null
  printf '%s\t%s\t%s\t%s\n' "$resource" "$(soxi -D "$wav")" "$(soxi -D "$tmp/back.wav")" \
    "$(sox "$wav" -n stats 2>&1 | awk '/RMS lev dB/ {print $4}') $(sox "$tmp/back.wav" -n stats 2>&1 | awk '/RMS lev dB/ {print $4}')" \
    >>"$tmp/list"
done < <(find assets/audio -name '*.wav' | sort)

python3 - "$tmp/list" "$tmp/ogg" "$out" <<'PY'
import json
import os
import sys

# Which sounds travel together. "start" comes inside the page's data file: the level screen's and
# every question's own sounds, so the first picture and the first question need nothing more.
# Every other family is fetched the first time one of its sounds is loaded: praise when a game
# scene opens, a game's introduction when its family is chosen, the music behind the level screen.
START = {"audio/fx/pop", "audio/fx/correct", "audio/fx/wrong", "audio/intro/welcome",
         "audio/questions/tap-the-correct-answer", "audio/questions/tap-every-right-answer",
         "audio/questions/drag-the-numbers", "audio/questions/match-the-pairs",
         "audio/questions/type-the-answer", "audio/questions/fill-the-boxes"}


def family(resource):
    if resource in START:
        return "start"
    folder, name = resource.split("/")[1:3]
    if folder in ("positive", "negative"):
        return "praise"
    if folder == "questions":
        return "questions/" + name  # one game family's introduction
    return folder  # music, fx (the feeding scene), ads


sounds, faults = {}, []
for line in open(sys.argv[1]):
    resource, length, decoded, levels = line.rstrip("\n").split("\t")
    length, decoded = float(length), float(decoded)
    rms_wav, rms_ogg = (float(v) for v in levels.split())
    # Opus keeps the exact length; the level may move a little with the coding, never by much.
    if abs(decoded - length) > 0.002:
        faults.append(f"{resource}: {decoded:.3f} s decoded, {length:.3f} s in the WAV")
    if abs(rms_ogg - rms_wav) > 1.0:
        faults.append(f"{resource}: RMS {rms_ogg} dB decoded, {rms_wav} dB in the WAV")
    sounds[resource] = {"file": resource + ".ogg", "length": round(length, 6), "family": family(resource)}
if faults:
    sys.exit("encoding changed the sound:\n  " + "\n  ".join(faults))
made, out = sys.argv[2], sys.argv[3]
for resource, sound in sounds.items():
    where = os.path.join(out, "with-page" if sound["family"] == "start" else "fetched", sound["file"])
    os.makedirs(os.path.dirname(where), exist_ok=True)
    os.replace(os.path.join(made, sound["file"]), where)
with open(os.path.join(out, "sounds.json"), "w") as f:
    json.dump(sounds, f, indent=1, sort_keys=True)
    f.write("\n")
PY
echo "$(grep -c . "$tmp/list") sounds as Ogg Opus in $out: $(du -sb "$out/with-page" | cut -f1) bytes with the page," \
  "$(du -sb "$out/fetched" | cut -f1) fetched"
