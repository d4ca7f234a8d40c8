#!/usr/bin/env python3
"""Builds assets/images/owl.svg (the whole owl, 300x460) from the two
hand-drawn pieces owl_body.svg and owl_head.svg, so the level-screen owl
always matches the animated one. Body sits at y=160, head on top at y=0
(the head's lower 80 px overlap the body's shoulders).

    python3 tools/compose_owl.py
"""
import os
import re

IMG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "images")


def split(name):
    with open(os.path.join(IMG, name), encoding="utf-8") as f:
        text = f.read()
    defs = re.search(r"<defs>(.*?)</defs>", text, re.S).group(1)
    shapes = text.split("</defs>", 1)[1].rsplit("</svg>", 1)[0]
    return defs, shapes


body_defs, body = split("owl_body.svg")
head_defs, head = split("owl_head.svg")
ids = re.findall(r'id="([^"]+)"', body_defs + head_defs)
assert len(ids) == len(set(ids)), "gradient ids of head and body must differ"

svg = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 460" width="300" height="460">
  <defs>{body_defs}{head_defs}</defs>
  <g transform="translate(0,160)">{body}</g>
  <g>{head}</g>
</svg>
"""
with open(os.path.join(IMG, "owl.svg"), "w", encoding="utf-8") as f:
    f.write(svg)

# The turn screen's picture (560x860, for a screen held upright), no words: at the top a phone held
# upright, the owl lying on its side in it; a curved arrow turning it; below, the phone on its
# side with the owl standing in it. Same owl, same pieces, so it always matches the game's.
owl_defs = body_defs + head_defs
owl = f'<g transform="translate(0,160)">{body}</g><g>{head}</g>'


def phone(x, y, w, h):
    """A rounded phone body with its light screen, the screen's box returned too."""
    m = 16
    shape = (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="34" fill="#7B6CD9" stroke="#4B3F9E" '
             f'stroke-width="8"/>'
             f'<rect x="{x + m}" y="{y + m}" width="{w - 2 * m}" height="{h - 2 * m}" rx="20" fill="#8FD3F4"/>')
    return shape, (x + m, y + m, w - 2 * m, h - 2 * m)


upright, (ux, uy, uw, uh) = phone(150, 20, 210, 400)
sideways, (sx, sy, sw, sh) = phone(60, 580, 440, 250)
# The owl (300x460) turned a quarter round fits the upright screen across; upright in the other.
k_on_side = min(uw / 460, uh / 300) * 0.8
k_standing = min(sw / 300, sh / 460) * 0.9
on_side = (f'<g transform="translate({ux + uw / 2},{uy + uh / 2}) rotate(-90) scale({k_on_side:.4f}) '
           f'translate(-150,-230)">{owl}</g>')
standing = (f'<g transform="translate({sx + sw / 2},{sy + sh / 2}) scale({k_standing:.4f}) '
            f'translate(-150,-230)">{owl}</g>')
arrow = ('<path d="M385,110 Q540,250 455,470" fill="none" stroke="#FF9F43" stroke-width="26" '
         'stroke-linecap="round"/>'
         '<polygon points="420,455 500,480 440,545" fill="#FF9F43" stroke="#FF9F43" stroke-width="10" '
         'stroke-linejoin="round"/>')
turn = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 560 860" width="560" height="860">
  <defs>{owl_defs}</defs>
  <g opacity="0.55">{upright}{on_side}</g>
  {arrow}
  {sideways}{standing}
</svg>
"""
with open(os.path.join(IMG, "turn_phone.svg"), "w", encoding="utf-8") as f:
    f.write(turn)
