#!/usr/bin/env python3
"""Draws the animal faces a child's profile can wear (assets/images/face_*.svg), in the game's
look: soft round shapes, a dark brown outline, rosy cheeks, big friendly eyes."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "images")
LINE = "#4A3428"


def eyes(y=112, gap=34, r=15):
    s = ""
    for x in (100 - gap, 100 + gap):
        s += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" stroke="{LINE}" stroke-width="4"/>'
        s += f'<circle cx="{x + 3}" cy="{y + 3}" r="{r * 0.55:.1f}" fill="#2D2A50"/>'
        s += f'<circle cx="{x + 7}" cy="{y - 3}" r="{r * 0.22:.1f}" fill="#FFFFFF"/>'
    return s


def cheeks(y=142, gap=52):
    return "".join(f'<ellipse cx="{x}" cy="{y}" rx="14" ry="8" fill="#FF8FA3" opacity="0.6"/>'
                   for x in (100 - gap, 100 + gap))


def smile(y=150):
    return f'<path d="M86,{y} Q100,{y + 12} 114,{y}" fill="none" stroke="{LINE}" stroke-width="4" stroke-linecap="round"/>'


def face(disc, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" width="200" height="200">'
            f'<circle cx="100" cy="100" r="96" fill="{disc}" stroke="#FFFFFF" stroke-width="6"/>{body}</svg>\n')


FACES = {
    "owl": face("#CFE3FF",
                f'<path d="M52,70 L40,28 L82,52 Z" fill="#8A5A3B" stroke="{LINE}" stroke-width="4" stroke-linejoin="round"/>'
                f'<path d="M148,70 L160,28 L118,52 Z" fill="#8A5A3B" stroke="{LINE}" stroke-width="4" stroke-linejoin="round"/>'
                f'<ellipse cx="100" cy="112" rx="70" ry="62" fill="#B07A50" stroke="{LINE}" stroke-width="5"/>'
                '<circle cx="72" cy="110" r="30" fill="#F6E3C4"/><circle cx="128" cy="110" r="30" fill="#F6E3C4"/>'
                + eyes(110, 28, 18) + f'<path d="M92,128 L108,128 L100,144 Z" fill="#F2A03D" stroke="{LINE}" stroke-width="3" stroke-linejoin="round"/>'),
    "fox": face("#FFE2C7",
                f'<path d="M44,86 L50,26 L92,60 Z" fill="#F08A3C" stroke="{LINE}" stroke-width="4" stroke-linejoin="round"/>'
                f'<path d="M156,86 L150,26 L108,60 Z" fill="#F08A3C" stroke="{LINE}" stroke-width="4" stroke-linejoin="round"/>'
                f'<path d="M36,96 Q100,30 164,96 Q150,160 100,176 Q50,160 36,96 Z" fill="#F08A3C" stroke="{LINE}" stroke-width="5" stroke-linejoin="round"/>'
                '<path d="M60,128 Q100,112 140,128 Q124,168 100,174 Q76,168 60,128 Z" fill="#FFF4E6"/>'
                + eyes(106, 32, 14) + f'<ellipse cx="100" cy="140" rx="9" ry="6" fill="{LINE}"/>' + cheeks(138, 46)),
    "bear": face("#E3F2D5",
                 f'<circle cx="52" cy="58" r="22" fill="#9B6A45" stroke="{LINE}" stroke-width="4"/>'
                 f'<circle cx="148" cy="58" r="22" fill="#9B6A45" stroke="{LINE}" stroke-width="4"/>'
                 '<circle cx="52" cy="58" r="10" fill="#E8C3A0"/><circle cx="148" cy="58" r="10" fill="#E8C3A0"/>'
                 f'<circle cx="100" cy="110" r="68" fill="#9B6A45" stroke="{LINE}" stroke-width="5"/>'
                 '<ellipse cx="100" cy="138" rx="30" ry="22" fill="#E8C3A0"/>'
                 + eyes(104, 30, 13) + f'<ellipse cx="100" cy="130" rx="10" ry="7" fill="{LINE}"/>' + smile(144) + cheeks(134, 50)),
    "cat": face("#F4DDF7",
                f'<path d="M40,90 L46,30 L88,62 Z" fill="#9AA3B5" stroke="{LINE}" stroke-width="4" stroke-linejoin="round"/>'
                f'<path d="M160,90 L154,30 L112,62 Z" fill="#9AA3B5" stroke="{LINE}" stroke-width="4" stroke-linejoin="round"/>'
                f'<ellipse cx="100" cy="114" rx="70" ry="60" fill="#9AA3B5" stroke="{LINE}" stroke-width="5"/>'
                + eyes(106, 30, 14) + '<path d="M94,132 L106,132 L100,139 Z" fill="#FF8FA3"/>' + smile(142)
                + "".join(f'<path d="M{a},{b} L{c},{d}" stroke="{LINE}" stroke-width="3" stroke-linecap="round"/>'
                          for a, b, c, d in ((58, 132, 26, 126), (58, 140, 28, 146), (142, 132, 174, 126), (142, 140, 172, 146)))),
    "rabbit": face("#FFF3C4",
                   f'<ellipse cx="76" cy="44" rx="16" ry="40" fill="#F5F1EC" stroke="{LINE}" stroke-width="4"/>'
                   f'<ellipse cx="124" cy="44" rx="16" ry="40" fill="#F5F1EC" stroke="{LINE}" stroke-width="4"/>'
                   '<ellipse cx="76" cy="46" rx="7" ry="28" fill="#FFB8C6"/><ellipse cx="124" cy="46" rx="7" ry="28" fill="#FFB8C6"/>'
                   f'<circle cx="100" cy="118" r="62" fill="#F5F1EC" stroke="{LINE}" stroke-width="5"/>'
                   + eyes(112, 28, 13) + '<ellipse cx="100" cy="136" rx="8" ry="6" fill="#FF8FA3"/>' + smile(146) + cheeks(140, 44)),
    "frog": face("#D5F0F2",
                 f'<circle cx="66" cy="70" r="26" fill="#7CC36B" stroke="{LINE}" stroke-width="4"/>'
                 f'<circle cx="134" cy="70" r="26" fill="#7CC36B" stroke="{LINE}" stroke-width="4"/>'
                 f'<ellipse cx="100" cy="124" rx="74" ry="52" fill="#7CC36B" stroke="{LINE}" stroke-width="5"/>'
                 + eyes(70, 34, 16) + f'<path d="M62,132 Q100,160 138,132" fill="none" stroke="{LINE}" stroke-width="5" stroke-linecap="round"/>'
                 + cheeks(128, 54)),
}

for name, svg in FACES.items():
    with open(os.path.join(OUT, f"face_{name}.svg"), "w") as f:
        f.write(svg)

# A bar of the progress page's chart, stretched to each day's height.
with open(os.path.join(OUT, "bar.svg"), "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 100" width="40" height="100">'
            '<rect x="2" y="2" width="36" height="96" rx="8" fill="#F2A03D" stroke="#C4541C" stroke-width="3"/></svg>\n')
