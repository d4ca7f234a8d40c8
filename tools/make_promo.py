#!/usr/bin/env python3
"""Draws the sample publisher's promo pictures and writes its promo list.

    tools/make_promo.py

The 31 pictures are SVG drawings kept below, rendered to PNG by rsvg-convert (librsvg2-bin) into
assets/publisher/promo/, with crosspromo.json beside them: one entry for this game and one for a
second app of the publisher, so a list shared by several apps can be tried.
"""
import json
import os
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "assets", "publisher", "promo")
BASE = "http://127.0.0.1:8765/promo/"
STORE = "http://127.0.0.1:8765/store/apps/details?id="
FONT = "font-family='Andika' font-weight='bold'"


def svg(w, h, body):
    return f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' viewBox='0 0 {w} {h}'>{body}</svg>"


def text(x, y, size, s, fill="#2D2A50", anchor="middle"):
    return f"<text x='{x}' y='{y}' font-size='{size}' {FONT} fill='{fill}' text-anchor='{anchor}'>{s}</text>"


BACKGROUND = svg(640, 360, """
  <defs><linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'>
    <stop offset='0' stop-color='#BFE6FF'/><stop offset='1' stop-color='#FFF4D6'/></linearGradient></defs>
  <rect width='640' height='360' fill='url(#sky)'/>
  <circle cx='70' cy='300' r='90' fill='#DFF5C8'/><circle cx='590' cy='320' r='110' fill='#DFF5C8'/>
  <g fill='#FFFFFF' opacity='0.8'><circle cx='520' cy='60' r='22'/><circle cx='548' cy='52' r='28'/>
  <circle cx='578' cy='62' r='20'/><circle cx='110' cy='150' r='16'/><circle cx='132' cy='144' r='20'/></g>""")

HEADER = svg(1280, 86, """
  <rect width='1280' height='86' fill='#5EA8FF'/><rect y='78' width='1280' height='8' fill='#3A7BD5'/>"""
             + text(640, 60, 46, "More apps from Bright Owl", "#FFFFFF"))

CLOSE = svg(96, 96, """
  <circle cx='48' cy='50' r='42' fill='#C0392B'/><circle cx='48' cy='46' r='42' fill='#FF6B5B'/>
  <path d='M30 28 L66 64 M66 28 L30 64' stroke='#FFFFFF' stroke-width='12' stroke-linecap='round'/>""")


def star(cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return f"<polygon points='{' '.join(pts)}' fill='{fill}'/>"


FEATURED = svg(672, 240, """
  <rect x='4' y='10' width='664' height='226' rx='36' fill='#E0A53A'/>
  <rect x='4' y='4' width='664' height='226' rx='36' fill='#FFD36E'/>
  <rect x='26' y='26' width='180' height='180' rx='40' fill='#6C5CE7'/>""" + star(116, 120, 70, "#FFE066")
                + text(440, 110, 58, "Star Speller") + text(440, 165, 30, "Spell words, catch stars!", "#6B4E16"))

DOWNLOAD = svg(304, 96, """
  <rect x='4' y='10' width='296' height='84' rx='42' fill='#1E8E4E'/>
  <rect x='4' y='4' width='296' height='84' rx='42' fill='#35C46E'/>""" + text(152, 60, 38, "Download", "#FFFFFF"))

BANNER = svg(1280, 58, "<rect width='1280' height='58' fill='#FFFFFF'/><rect y='0' width='1280' height='4' fill='#D9E8F7'/>"
             "<rect y='54' width='1280' height='4' fill='#D9E8F7'/>")

BANNER_TITLE = svg(400, 48, text(200, 37, 36, "More games for you", "#3A7BD5"))

TILE_COLOURS = ["#FFE3E3", "#FFF0C7", "#E3F8D8", "#D8F1FF", "#EDE3FF", "#FFE1F2",
                "#E0FFF6", "#FFEBD8", "#E8ECFF", "#F3FFD8", "#FFE8E0", "#DDF3F3"]


def tile(colour):
    return svg(250, 220, f"""
  <rect x='6' y='12' width='238' height='204' rx='34' fill='#000000' opacity='0.12'/>
  <rect x='6' y='6' width='238' height='204' rx='34' fill='{colour}'/>
  <rect x='6' y='6' width='238' height='204' rx='34' fill='none' stroke='#FFFFFF' stroke-width='6'/>""")


def icon(bg, art):
    return svg(128, 128, f"<rect x='4' y='4' width='120' height='120' rx='30' fill='{bg}'/>{art}")


# (name under the icon, icon background, drawing)
APPS = [
    ("Puzzle Pond", "#4FC3F7", "<ellipse cx='60' cy='66' rx='34' ry='22' fill='#FF8A65'/>"
     "<polygon points='90,66 112,48 112,84' fill='#FF8A65'/><circle cx='46' cy='60' r='5' fill='#2D2A50'/>"),
    ("Number Nest", "#A1887F", "<ellipse cx='64' cy='70' rx='30' ry='38' fill='#FFF8E1'/>"
     + text(64, 86, 44, "3")),
    ("Moon Math", "#303F9F", "<circle cx='64' cy='64' r='38' fill='#FFF59D'/><circle cx='82' cy='52' r='34' fill='#303F9F'/>"
     + star(92, 88, 12, "#FFFFFF")),
    ("Color Cove", "#FFFFFF", "<circle cx='46' cy='50' r='20' fill='#EF5350'/><circle cx='82' cy='50' r='20' fill='#42A5F5'/>"
     "<circle cx='64' cy='82' r='20' fill='#FFCA28'/>"),
    ("Word Woods", "#81C784", "<rect x='56' y='74' width='16' height='34' fill='#795548'/>"
     "<polygon points='64,16 104,80 24,80' fill='#2E7D32'/>"),
    ("Clock Club", "#FFB74D", "<circle cx='64' cy='64' r='40' fill='#FFFFFF' stroke='#5D4037' stroke-width='6'/>"
     "<path d='M64 64 L64 36 M64 64 L84 72' stroke='#5D4037' stroke-width='7' stroke-linecap='round'/>"),
    ("Shape Ship", "#4DD0E1", "<polygon points='64,20 64,80 30,80' fill='#FFFFFF'/><polygon points='70,30 70,80 98,80' fill='#FFEB3B'/>"
     "<path d='M24 88 L104 88 L90 106 L38 106 Z' fill='#8D6E63'/>"),
    ("Music Meadow", "#AED581", "<rect x='70' y='26' width='8' height='62' fill='#4527A0'/>"
     "<ellipse cx='60' cy='90' rx='18' ry='13' fill='#4527A0'/><path d='M78 26 Q100 36 96 56' stroke='#4527A0' stroke-width='7' fill='none'/>"),
    ("Planet Pals", "#1A237E", "<circle cx='64' cy='64' r='28' fill='#FF7043'/>"
     "<ellipse cx='64' cy='66' rx='50' ry='12' fill='none' stroke='#FFD54F' stroke-width='7'/>"),
    ("Alpha Bakery", "#F8BBD0", "<path d='M34 70 L94 70 L84 108 L44 108 Z' fill='#8D6E63'/>"
     "<circle cx='50' cy='62' r='18' fill='#FFFFFF'/><circle cx='78' cy='62' r='18' fill='#FFFFFF'/><circle cx='64' cy='48' r='18' fill='#FFFFFF'/>"
     + text(64, 100, 26, "A", "#FFFFFF")),
    ("Map Quest", "#C5E1A5", "<path d='M64 110 C40 76 36 64 36 52 A28 28 0 0 1 92 52 C92 64 88 76 64 110 Z' fill='#E53935'/>"
     "<circle cx='64' cy='52' r='11' fill='#FFFFFF'/>"),
    ("Dino Dig", "#FFE082", "<ellipse cx='60' cy='76' rx='34' ry='22' fill='#66BB6A'/><rect x='76' y='30' width='16' height='46' rx='8' fill='#66BB6A'/>"
     "<ellipse cx='92' cy='32' rx='16' ry='11' fill='#66BB6A'/><circle cx='96' cy='29' r='3' fill='#2D2A50'/>"),
]

KEYS = ["image1Background", "image2Header", "image3CloseButton", "image4app1", "image5DownloadButton",
        "image6MidBanner", "image7MidTitle"]
for i in range(12):
    KEYS += [f"image{8 + 2 * i}GameBg", f"image{9 + 2 * i}app{i + 2}"]


def pictures():
    """(file name, svg) for pictures 1 to 31."""
    out = [("background.png", BACKGROUND), ("header.png", HEADER), ("close.png", CLOSE),
           ("featured.png", FEATURED), ("download.png", DOWNLOAD), ("banner.png", BANNER),
           ("banner_title.png", BANNER_TITLE)]
    for i, (name, bg, art) in enumerate(APPS):
        out.append((f"tile{i + 1}.png", tile(TILE_COLOURS[i])))
        out.append((f"app{i + 1}.png", icon(bg, art)))
    return out


def entry(files, names, featured, links):
    e = {}
    for n, (key, (file, _)) in enumerate(zip(KEYS, files), start=1):
        # every picture needs a name of its own: the name is part of its cache file's name
        e[key] = names.get(n, key.split("image%d" % n)[1] + ("%d" % (n // 2 - 3) if "GameBg" in key else ""))
        e[f"image{n}DownloadURL"] = BASE + file
    e["image4LinkURLGplay"] = e["image5LinkURLGplay"] = STORE + featured
    for i, link in enumerate(links):
        e[f"image{9 + 2 * i}LinkURLGplay"] = STORE + link
    return e


def main():
    os.makedirs(OUT, exist_ok=True)
    files = pictures()
    with tempfile.TemporaryDirectory() as tmp:
        for file, source in files:
            src = os.path.join(tmp, file + ".svg")
            with open(src, "w") as f:
                f.write(source)
            subprocess.run(["rsvg-convert", "-o", os.path.join(OUT, file), src], check=True)
    slugs = [n.lower().replace(" ", "") for n, _, _ in APPS]
    ours = {4: "Star Speller"}
    ours.update({9 + 2 * i: name for i, (name, _, _) in enumerate(APPS)})
    # the second app shows this game in its first slot instead of the puzzle game
    theirs = dict(ours)
    theirs[9] = "Bright Owl"
    their_links = ["com.brightowl.learning"] + ["com.brightowl." + s for s in slugs[1:]]
    promo = {
        "lastNetworkUpdate": "3",
        "com.brightowl.learning": entry(files, ours, "com.brightowl.starspeller", ["com.brightowl." + s for s in slugs]),
        "com.brightowl.sumsprouts": entry(files, theirs, "com.brightowl.starspeller", their_links),
    }
    with open(os.path.join(OUT, "crosspromo.json"), "w") as f:
        json.dump(promo, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
