#!/usr/bin/env python3
"""Makes the screenshots in docs/screenshots: the level screen, the loading bar half way, the game
scene on each background, the owl in each state, and one question of each of the twenty games
(the multiple-choice games just after a right pick, the sorting games after one right pick and
when complete, the number games mid-question), the parent area's menu, credits, gate and rate
prompt, the progress page and the children's screens, and the feeding scene with its ending.

Run from the repository root after a build: python3 tools/make_screenshots.py
(BRIGHTOWL_BIN names another program, BRIGHTOWL_SHOTS another folder, BRIGHTOWL_SHOT_SIZE=1920x1080
another size, to look at a window size without touching the committed pictures; add "feeding" to
make only the feeding scene's, "learning" only the parent area's and the children's screens.)
"""
import json
import os
import subprocess
import sys
import tempfile

BIN = os.environ.get("BRIGHTOWL_BIN", "build/brightowl")
OUT = os.environ.get("BRIGHTOWL_SHOTS", "docs/screenshots")
SIZE = os.environ.get("BRIGHTOWL_SHOT_SIZE", "1280x720")


BASE_CLOCK = 639336132000000000
# The key each game's answer objects carry -> the family that plays it and the picture's name.
GAMES = [
    ("contextclues", 2, "contextclues"), ("dictionarygame", 6, "dictionary"),
    ("partsfspeech1", 10, "partofspeech1"), ("partsfspeech2", 10, "partofspeech2"), ("tenses", 14, "tenses"),
    ("sciencedictionary", 13, "sciencedictionary"), ("periodictable", 9, "periodictable"),
    ("percentage1", 12, "percentage1"), ("percentage2", 12, "percentage2"), ("smalloddeven", 11, "smalloddeven"),
    ("animalgroup", 1, "animalgroup"), ("foodgroup", 5, "foodgroup"), ("vocabulary", 3, "vocabulary"),
    ("oddeven", 11, "oddeven"), ("factors", 15, "factors"), ("indecrease", 11, "indecrease"),
    ("addsubtract", 7, "addsubtract"), ("multidivision", 8, "multidivision"),
    ("multiplication", 4, "multiplication"), ("nextnumbergame", 11, "nextnumbergame"),
]
SORTING = {"animalgroup", "foodgroup", "vocabulary", "oddeven", "factors", "indecrease"}


def session(commands, clock=BASE_CLOCK):
    """Runs one driver session and returns the answers, one per command."""
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        run = subprocess.run([BIN, "--driver", "--data-dir", data, "--clock", str(clock), "--size", SIZE],
                             input="\n".join(commands) + "\n", capture_output=True, text=True, env=env, check=True)
    return [json.loads(line) for line in run.stdout.splitlines()]


def shot(name, commands, clock=BASE_CLOCK):
    path = os.path.abspath(os.path.join(OUT, name + ".png"))
    answers = session(commands + ["screenshot " + path], clock)
    assert answers[-1].get("ok"), answers[-1]
    print("wrote", path)


def objects(tree):
    for o in tree:
        yield o
        yield from objects(o["children"])


def game_key(question):
    """Which game built this question, from the keys its answer objects carry."""
    for o in objects(question):
        c = o["components"]
        for part, field in (("NewTouch", "currentGame"), ("MathEqualTouch", "currentGame"),
                            ("NumbersDragScript", "currentGame"), ("CalculatorScript", "currenctgame")):
            if part in c:
                return c[part][field]
    return None


def first_question(key, level):
    """A clock whose first question in `level` is the game `key`, with that question's objects."""
    for n in range(200):
        clock = BASE_CLOCK + n * 12345678
        answers = session(["level %d" % level, "advance 3.2", "dump groupObject", "find GameManager"], clock)
        if "objects" in answers[2] and game_key(answers[2]["objects"]) == key:
            right = answers[3]["object"]["components"]["AnswerVars"]["correctAnswer"]
            return clock, answers[2]["objects"], right
    raise SystemExit("no clock brings up " + key)


def right_taps(question, right):
    return ["tap %f %f" % (o["x"], o["y"]) for o in objects(question)
            if "NewTouch" in o["components"] and o["components"]["NewTouch"]["answerNumber"] == right]


def game_shots():
    for key, level, name in GAMES:
        clock, question, right = first_question(key, level)
        start = ["level %d" % level, "advance 3.2"]
        if key == "indecrease":
            numbers = [o for o in objects(question) if "NumbersDragScript" in o["components"]]
            targets = [o for o in objects(question) if o["name"] == "TargetCircle"]
            drags = ["drag %f %f %f %f 0.3" % (n["x"], n["y"], targets[i]["x"], targets[i]["y"])
                     for i, n in enumerate(sorted(numbers, key=lambda n: n["components"]["NumbersDragScript"]["btnNum"]))]
            shot(name, start + drags[:2] + ["advance 0.5"], clock)
            shot(name + "-complete", start + drags + ["advance 0.5"], clock)
        elif key in SORTING:
            taps = right_taps(question, right)
            shot(name, start + taps[:1] + ["advance 0.4"], clock)
            shot(name + "-complete", start + taps + ["advance 0.6"], clock)
        elif game_key(question) in ("addsubtract", "multidivision", "multiplication", "nextnumbergame"):
            shot(name, start, clock)
        else:
            shot(name, start + right_taps(question, right)[:1] + ["advance 0.3"], clock)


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


def parent_shots():
    """The parent area: the settings menu, its credits, the gate with a year typed in, the rate
    prompt with three stars."""
    menu = ["tapui SettingsButton"]
    shot("settings-panel", menu)
    shot("settings-credits", menu + ["tapui CreditsButton"])
    shot("parent-gate", menu + ["tapui PrivacyButton", "type 1980"])
    shot("rate-prompt", menu + ["tapui StarsButton", "tapui RateStar3"])


def learning_shots():
    """The children and their progress: the progress page before any answer and after a few, the
    children's screen with three children and its name entry, the level screen's picker of the child playing."""
    def through_gate(button):
        return ["tapui SettingsButton", "tapui " + button, "type 1980", "key enter", "advance 0.5"]
    shot("progress-empty", through_gate("ProgressButton"))
    spots = button_positions(6)
    played = ["level 6", "advance 3.2", "tap %f %f" % spots["wrong"], "advance 1", "tap %f %f" % spots["right"],
              "advance 6", "tapui HomeButton", "advance 3"]
    shot("progress-full", played + through_gate("ProgressButton"))
    children = through_gate("ProfilesButton") + ["tapui ProfileRename1", "type Ana", "key enter",
                                                 "tapui ProfileAddButton", "type Mia", "key enter",
                                                 "tapui ProfileAddButton", "type Leo", "key enter"]
    shot("profiles", children)
    shot("profile-name-entry", through_gate("ProfilesButton") + ["tapui ProfileAddButton", "tapui ProfileKeyL",
                                                                  "tapui ProfileKeyE", "tapui ProfileKeyO"])
    shot("child-picker", children + ["tapui ProfilesCloseButton", "advance 0.2", "tapui SettingsCloseButton",
                                     "advance 0.5", "tapui ChildButton", "advance 0.2"])


def promo_shots():
    """The promo panel filled from the sample publisher, started here on its port unless it is
    already being served."""
    import socket
    import time
    server = None
    with socket.socket() as probe:
        busy = probe.connect_ex(("127.0.0.1", 8765)) == 0
    if not busy:
        server = subprocess.Popen(["scripts/publisher", "8765"], stderr=subprocess.DEVNULL)
        time.sleep(0.5)
    try:
        shot("promo-panel", ["advance 0.5", "tapui PromoButton", "advance 0.1"])
    finally:
        if server:
            server.terminate()
            server.wait()


def feeding_shots():
    """The feeding scene, entered by the bowl on the level screen: hungry with each tray out, the
    owl munching, the water asking to be used, the owl drinking, and the happy ending."""
    enter = ["tapui PetBowl", "advance 3"]
    spots = {}
    for answer in session(enter + ["find Carrot", "find Target", "find WaterBtn"])[2:]:
        spots[answer["object"]["name"]] = (answer["object"]["x"], answer["object"]["y"])

    def onto_beak(item):
        return "drag %f %f %f %f" % (spots[item] + spots["Target"])

    shot("feeding-vegetables", enter + ["advance 0.5"])
    shot("feeding-biscuits", enter + ["tapui BiscuitsBtn", "advance 0.5"])
    shot("feeding-fruits", enter + ["tapui FruitsBtn", "advance 0.5"])
    eaten = enter + [onto_beak("Carrot")]
    shot("feeding-munch", eaten + ["advance 0.1"])
    asking = eaten + ["advance 2.3"]
    shot("feeding-water-asking", asking)
    drinking = asking + [onto_beak("WaterBtn"), "advance 0.5"]
    shot("feeding-drinking", drinking)
    shot("feeding-ending", drinking + ["advance 2.6", "advance 0.8"])


def main():
    os.makedirs(OUT, exist_ok=True)
    if sys.argv[1:] == ["feeding"]:
        feeding_shots()
        return
    if sys.argv[1:] == ["promo"]:
        promo_shots()
        return
    if sys.argv[1:] == ["learning"]:
        parent_shots()
        learning_shots()
        return
    shot("level-screen", ["advance 0.5"])
    shot("loading-half", ["level 5", "advance 1.25"])
    # Family 6 plays on the meadow, 7 in the number room, 1 in the forest.
    for level, bg in ((6, "bg1"), (7, "bg2"), (1, "bg3")):
        shot("game-" + bg, ["level %d" % level, "advance 3.2"])
    spots = button_positions(6)
    shot("owl-idle", ["level 6", "advance 3.2"])
    shot("owl-no", ["level 6", "advance 3.2", "tap %f %f" % spots["wrong"], "advance 0.25"])
    shot("owl-yes", ["level 6", "advance 3.2", "tap %f %f" % spots["right"], "advance 0.2"])
    parent_shots()
    learning_shots()
    promo_shots()
    feeding_shots()
    game_shots()
    # The speaker button under the home button, pressed: the question is being read again.
    shot("speaker-button", ["level 2", "advance 12", "tap -8.05 2.85", "advance 0.1"])


if __name__ == "__main__":
    main()
