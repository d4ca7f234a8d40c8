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
