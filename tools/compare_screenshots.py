#!/usr/bin/env python3
"""Remakes every screenshot of tools/make_screenshots.py into a temporary folder and compares each
with the one in docs/screenshots (or in the folder given), pixel by pixel: how many pixels differ by
more than a small tolerance, and the largest difference. Fails when a picture differs visibly.

    python3 tools/compare_screenshots.py [FOLDER]     (BRIGHTOWL_BIN names the program)
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

TOLERANCE = 8          # per channel, out of 255: rounding of scaled or blended pixels
MOST_DIFFERING = 0.001  # share of a picture's pixels that may differ by more than that


def read_png(path):
    """Width, height, channels and rows of bytes of an 8-bit, non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and interlace == 0 and colour in (2, 6), (path, header)
    channels = 3 if colour == 2 else 4
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def compare(a_path, b_path):
    wa, ha, ca, ra = read_png(a_path)
    wb, hb, cb, rb = read_png(b_path)
    if (wa, ha) != (wb, hb):
        return None, None
    differing, largest = 0, 0
    for y in range(ha):
        la, lb = ra[y], rb[y]
        if la == lb and ca == cb:
            continue
        for x in range(wa):
            d = max(abs(la[x * ca + k] - lb[x * cb + k]) for k in range(3))
            largest = max(largest, d)
            differing += d > TOLERANCE
    return differing / (wa * ha), largest


def main():
    reference = sys.argv[1] if len(sys.argv) > 1 else "docs/screenshots"
    with tempfile.TemporaryDirectory() as fresh:
        env = dict(os.environ, BRIGHTOWL_SHOTS=fresh)
        subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), "make_screenshots.py")], env=env,
                       check=True, stdout=subprocess.DEVNULL)
        bad = 0
        for name in sorted(os.listdir(fresh)):
            if not os.path.exists(os.path.join(reference, name)):
                print("%-32s not in %s" % (name, reference))
                continue
            share, largest = compare(os.path.join(fresh, name), os.path.join(reference, name))
            ok = share is not None and share <= MOST_DIFFERING
            bad += not ok
            print("%-32s %s" % (name, "size differs" if share is None else
                                "%.4f %% of pixels differ by more than %d, largest difference %d%s"
                                % (100 * share, TOLERANCE, largest, "" if ok else "  <- DIFFERS")))
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
