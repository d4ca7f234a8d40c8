#!/usr/bin/env python3
"""Checks the generated assets against what the game engine can load.

  * every WAV: PCM 16-bit, mono, 22050 Hz, not silent, not clipped;
    the music loop is 30-45 s long;
  * every SVG: well-formed XML, has a viewBox, uses only shapes the
    in-game SVG rasteriser (nanosvg) understands - no text, filters,
    masks, clip paths, <use>, images or style sheets; gradient
    coordinates are percentages or userSpaceOnUse; every url(#id)
    points at a gradient that exists.

    python3 tools/check_assets.py        (exit status 1 on any problem)
"""
import array
import os
import re
import sys
import wave
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SVG_NS = "{http://www.w3.org/2000/svg}"
ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line",
           "polyline", "polygon", "linearGradient", "radialGradient", "stop"}
GRADIENT_COORDS = ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy")

problems = []


def check_wav(path):
    rel = os.path.relpath(path, ROOT)
    try:
        w = wave.open(path)
    except (wave.Error, EOFError) as e:
        problems.append(f"{rel}: not a PCM WAV ({e})")
        return
    with w:
        if (w.getsampwidth(), w.getnchannels(), w.getframerate()) != (2, 1, 22050):
            problems.append(f"{rel}: want 16-bit mono 22050 Hz, got "
                            f"{8 * w.getsampwidth()}-bit {w.getnchannels()}ch {w.getframerate()} Hz")
            return
        frames = w.getnframes()
        samples = array.array("h", w.readframes(frames))
    if sys.byteorder == "big":
        samples.byteswap()
    peak = max((abs(s) for s in samples), default=0)
    seconds = frames / 22050
    if peak < 3000:
        problems.append(f"{rel}: nearly silent (peak {peak})")
    if peak >= 32767:
        problems.append(f"{rel}: clipped")
    if rel.endswith(os.path.join("music", "background.wav")) and not 30 <= seconds <= 45:
        problems.append(f"{rel}: loop is {seconds:.2f} s, want 30-45 s")
    if seconds < 0.05:
        problems.append(f"{rel}: only {seconds:.3f} s long")


def check_svg(path):
    rel = os.path.relpath(path, ROOT)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        problems.append(f"{rel}: bad XML ({e})")
        return
    if root.tag != SVG_NS + "svg":
        problems.append(f"{rel}: root is not <svg> in the SVG namespace")
    if not re.fullmatch(r"\s*0 0 \d+(\.\d+)? \d+(\.\d+)?\s*", root.get("viewBox", "")):
        problems.append(f"{rel}: missing or odd viewBox")
    ids = set()
    for el in root.iter():
        tag = el.tag.replace(SVG_NS, "")
        if tag not in ALLOWED:
            problems.append(f"{rel}: <{tag}> is not supported by the game's rasteriser")
        if "style" in el.attrib or "class" in el.attrib:
            problems.append(f"{rel}: <{tag}> uses style/class; use plain attributes")
        if any("href" in k for k in el.attrib):
            problems.append(f"{rel}: <{tag}> has an external reference")
        if tag.endswith("Gradient"):
            ids.add(el.get("id"))
            if el.get("gradientUnits") != "userSpaceOnUse":
                for k in GRADIENT_COORDS:
                    v = el.get(k)
                    if v is not None and not v.endswith("%"):
                        problems.append(f"{rel}: gradient {el.get('id')} {k}={v} should be a percentage")
    for ref in re.findall(r"url\(#([^)]+)\)", text):
        if ref not in ids:
            problems.append(f"{rel}: url(#{ref}) does not exist")


def main():
    count = 0
    for base, _, files in os.walk(os.path.join(ROOT, "assets")):
        for name in sorted(files):
            path = os.path.join(base, name)
            if name.endswith(".wav"):
                check_wav(path)
                count += 1
            elif name.endswith(".svg"):
                check_svg(path)
                count += 1
    for p in problems:
        print("PROBLEM:", p)
    print(f"checked {count} files, {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
