#!/usr/bin/env bash
# Builds every spoken clip of Bright Owl.
# Voice: flite "slt" (US female), slowed slightly so young children can follow.
# Each clip: silence trimmed at both ends, normalised to -3 dBFS,
# written as 16-bit PCM mono 22050 Hz WAV.
# Needs: flite, sox. Run from anywhere; paths are relative to the repo root.
set -euo pipefail
cd "$(dirname "$0")/.."

OUT=assets/audio
STRETCH=1.15   # >1 = slower speech
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

say() { # say <relative path without .wav> <text>
    local dest="$OUT/$1.wav" text="$2"
    mkdir -p "$(dirname "$dest")"
    flite -voice slt --setf duration_stretch="$STRETCH" -t "$text" -o "$TMP/raw.wav"
    # trim leading silence, reverse, trim again (= trailing), reverse back;
    # keep a short natural tail, then level and format.
    sox -R "$TMP/raw.wav" -b 16 -c 1 -r 22050 "$dest" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse \
        pad 0.03 0.08 norm -3 rate -v 22050 dither -s
    printf '%-48s %s\n' "$dest" "$text"
}

# Game instructions and introductions
say questions/tap-the-correct-answer "Tap the correct answer."
say questions/tap-every-right-answer "Tap all the right answers."
say questions/drag-the-numbers   "Drag each number to its place."
say questions/match-the-pairs    "Tap two that have the same answer."
say questions/type-the-answer    "Type the answer, then tap Enter."
say questions/fill-the-boxes     "Tap a box, type its number, then tap Enter."
say questions/context-clues      "Let's find the missing word! Use the clues to help you."
say questions/dictionary         "Let's learn what words mean!"
say questions/parts-of-speech    "Let's find out what job each word does!"
say questions/tenses             "Let's talk about yesterday, today and tomorrow!"
say questions/science-dictionary "Let's learn some science words!"
say questions/periodic-table     "Let's meet the elements!"
say questions/percentage         "Let's play with percentages!"
say questions/numbers            "Let's play with numbers!"
say questions/animal-groups      "Let's learn about animal groups!"
say questions/food-groups        "Let's learn about food groups!"
say questions/vocabulary         "Let's learn some new words!"
say questions/factors            "Let's find the factors!"
say questions/add-subtract       "Let's add and take away!"
say questions/multiply-divide    "Let's multiply and divide!"
say questions/multiply           "Let's practice multiplying!"

# Praise
i=1
for line in "Great job!" "Well done!" "You got it!" "Awesome!" "Super!" \
            "Fantastic!" "That's right!" "Excellent!" "You're a star!"; do
    say "positive/positive-$i" "$line"; i=$((i + 1))
done

# Gentle encouragement after a wrong answer
i=1
for line in "Try again!" "Almost! Try one more time." "Oops, not that one." \
            "Keep trying!" "You can do it!" "Nearly there! Try once more." \
            "Good try! Let's try again." "Hmm, not quite." \
            "Take another look." "That's okay, try again!" \
            "So close! Give it another try."; do
    say "negative/negative-$i" "$line"; i=$((i + 1))
done

say intro/welcome "Welcome to Bright Owl! Pick a game to play."
