#!/usr/bin/env python3
"""Makes the screenshots in docs/screenshots that show the shell of the game: the level screen,
the loading bar half way, the game scene on each background and the owl in each state.

Run from the repository root after a build: python3 tools/make_screenshots.py
"""
import json
import os
import subprocess
import tempfile

BIN = os.environ.get("BRIGHTOWL_BIN", "build/brightowl")
OUT = "docs/screenshots"


def session(commands):
    """Runs one driver session and returns the answers, one per command."""
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        run = subprocess.run([BIN, "--driver", "--data-dir", data], input="\n".join(commands) + "\n",
                             capture_output=True, text=True, env=env, check=True)
    return [json.loads(line) for line in run.stdout.splitlines()]


def shot(name, commands):
    path = os.path.abspath(os.path.join(OUT, name + ".png"))
    answers = session(commands + ["screenshot " + path])
    assert answers[-1].get("ok"), answers[-1]
    print("wrote", path)


def button_positions(level):
    """Where the right and a wrong answer button of the first question stand."""
    answers = session(["level %d" % level, "advance 3.2", "find GameManager", "dump groupObject"])
    right = answers[2]["object"]["components"]["AnswerVars"]["correctAnswer"]
    spots = {}
    for child in answers[3]["objects"][0]["children"]:
        touch = child["components"].get("NewTouch")
        if touch:
            spots["right" if touch["answerNumber"] == right else "wrong"] = (child["x"], child["y"])
    return spots


def main():
    os.makedirs(OUT, exist_ok=True)
    shot("level-screen", ["advance 0.5"])
    shot("loading-half", ["level 5", "advance 1.25"])
    # Family 6 plays on the meadow, 7 in the number room, 1 in the forest.
    for level, bg in ((6, "bg1"), (7, "bg2"), (1, "bg3")):
        shot("game-" + bg, ["level %d" % level, "advance 3.2"])
    spots = button_positions(6)
    shot("owl-idle", ["level 6", "advance 3.2"])
    shot("owl-no", ["level 6", "advance 3.2", "tap %f %f" % spots["wrong"], "advance 0.25"])
    shot("owl-yes", ["level 6", "advance 3.2", "tap %f %f" % spots["right"], "advance 0.2"])


if __name__ == "__main__":
    main()
