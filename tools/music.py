#!/usr/bin/env python3
"""Writes the background tune of Bright Owl as a Standard MIDI File.

A calm 16-bar tune in C major at 100 BPM (4/4, so one pass lasts exactly
38.4 s): marimba melody, a soft glockenspiel answer in the second half,
pizzicato bass and gentle vibraphone chords.

    python3 tools/music.py OUT.mid [REPEATS]

REPEATS (default 1) writes the tune several times back to back; the
render script uses 3 passes and keeps the middle one, so the notes that
ring over the bar line are already present at the start of the loop and
the loop joins without a click or gap.

Only the standard library is used; the MIDI bytes are written by hand.
"""
import struct
import sys

TPQ = 480            # ticks per quarter note
BPM = 100
BARS = 16
BEATS_PER_BAR = 4

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb4' -> 70."""
    letter, rest = name[0], name[1:]
    semis = NOTE_NAMES[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + semis


# Chords, one per bar: (root for the bass, chord tones for the vibraphone)
CHORDS = [
    "C", "Am", "F", "G",
    "C", "Am", "Dm", "G",
    "F", "G", "Em", "Am",
    "F", "G", "C", "G",
]
CHORD_TONES = {
    "C": ("C3", ["E4", "G4", "C5"]),
    "Am": ("A2", ["E4", "A4", "C5"]),
    "F": ("F2", ["F4", "A4", "C5"]),
    "G": ("G2", ["D4", "G4", "B4"]),
    "Dm": ("D3", ["D4", "F4", "A4"]),
    "Em": ("E3", ["E4", "G4", "B4"]),
}

# Melody: per bar a list of (note or None for rest, length in beats)
MELODY = [
    [("E5", 1), ("G5", 1), ("E5", 0.5), ("D5", 0.5), ("C5", 1)],
    [("E5", 1), ("A5", 1), ("G5", 1.5), (None, 0.5)],
    [("F5", 0.5), ("E5", 0.5), ("F5", 1), ("A5", 1), ("G5", 1)],
    [("D5", 1), ("E5", 0.5), ("F5", 0.5), ("D5", 1.5), (None, 0.5)],
    [("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1)],
    [("A5", 1), ("G5", 0.5), ("E5", 0.5), ("C5", 1.5), (None, 0.5)],
    [("D5", 1), ("F5", 1), ("A5", 0.5), ("G5", 0.5), ("F5", 1)],
    [("D5", 1), ("B4", 1), ("D5", 1.5), (None, 0.5)],
    [("C5", 0.5), ("D5", 0.5), ("F5", 1), ("A5", 1), ("F5", 1)],
    [("G5", 1), ("D5", 1), ("B4", 1.5), (None, 0.5)],
    [("E5", 1), ("G5", 1), ("B5", 1), ("G5", 1)],
    [("A5", 1.5), ("G5", 0.5), ("E5", 1.5), (None, 0.5)],
    [("F5", 1), ("A5", 1), ("C6", 0.5), ("A5", 0.5), ("F5", 1)],
    [("G5", 1), ("B5", 0.5), ("A5", 0.5), ("G5", 1.5), (None, 0.5)],
    [("E5", 1), ("D5", 1), ("C5", 1.5), (None, 0.5)],
    [("D5", 1), ("E5", 0.5), ("F5", 0.5), ("G5", 1), ("B4", 1)],
]

# Glockenspiel answers (second half only): (bar, beat, note, beats)
GLOCK = [
    (8, 3.0, "C6", 1), (9, 3.0, "D6", 1), (10, 3.0, "B5", 1),
    (11, 3.0, "C6", 1), (12, 3.0, "A5", 1), (13, 3.0, "B5", 1),
    (14, 2.0, "G5", 0.5), (14, 2.5, "C6", 0.5), (14, 3.0, "E6", 1),
]

# General MIDI programs (0-based)
MARIMBA, GLOCKENSPIEL, VIBRAPHONE, PIZZICATO = 12, 9, 11, 45


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track_chunk(events):
    """events: list of (tick, order, bytes). Sorted, delta-encoded."""
    events = sorted(events, key=lambda e: (e[0], e[1]))
    data = bytearray()
    last = 0
    for tick, _, msg in events:
        data += vlq(tick - last) + msg
        last = tick
    data += vlq(0) + b"\xff\x2f\x00"       # end of track
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def beats(b):
    return int(round(b * TPQ))


class Part:
    def __init__(self, channel, program, volume, pan):
        self.ch = channel
        self.events = [
            (0, 0, bytes([0xC0 | channel, program])),
            (0, 0, bytes([0xB0 | channel, 7, volume])),   # channel volume
            (0, 0, bytes([0xB0 | channel, 10, pan])),     # pan
            (0, 0, bytes([0xB0 | channel, 91, 40])),      # reverb send
        ]

    def note(self, start_beat, length_beats, note, velocity):
        on, off = beats(start_beat), beats(start_beat + length_beats)
        n = pitch(note)
        # note-offs sort before note-ons at the same tick (order 1 < 2)
        self.events.append((on, 2, bytes([0x90 | self.ch, n, velocity])))
        self.events.append((off, 1, bytes([0x80 | self.ch, n, 0])))


def build(repeats):
    tempo = 60_000_000 // BPM
    meta = [
        (0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
        (0, 0, b"\xff\x58\x04\x04\x02\x18\x08"),          # 4/4
    ]
    melody = Part(0, MARIMBA, 100, 64)
    glock = Part(1, GLOCKENSPIEL, 58, 84)
    bass = Part(2, PIZZICATO, 92, 56)
    chords = Part(3, VIBRAPHONE, 62, 72)

    bar_len = BEATS_PER_BAR
    for r in range(repeats):
        base = r * BARS * bar_len
        for bar, notes in enumerate(MELODY):
            t = base + bar * bar_len
            assert abs(sum(n[1] for n in notes) - bar_len) < 1e-9, bar
            for i, (name, length) in enumerate(notes):
                if name is not None:
                    accent = 86 if i == 0 else 74
                    melody.note(t, length * 0.9, name, accent)
                t += length
        for bar, beat, name, length in GLOCK:
            glock.note(base + bar * bar_len + beat, length * 0.8, name, 60)
        for bar, chord in enumerate(CHORDS):
            t = base + bar * bar_len
            root, tones = CHORD_TONES[chord]
            fifth = pitch(root) + 7
            bass.note(t, 0.9, root, 84)
            bass.note(t + 2, 0.9, midi_name(fifth), 72)
            # soft off-beat chords on beats 2 and 4
            for off in (1, 3):
                for tone in tones:
                    chords.note(t + off, 0.8, tone, 46)

    tracks = [meta] + [p.events for p in (melody, glock, bass, chords)]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TPQ)
    return header + b"".join(track_chunk(t) for t in tracks)


def midi_name(n):
    names = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
    return f"{names[n % 12]}{n // 12 - 1}"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    repeats = int(sys.argv[2]) if len(sys.argv) == 3 else 1
    with open(sys.argv[1], "wb") as f:
        f.write(build(repeats))


if __name__ == "__main__":
    main()
