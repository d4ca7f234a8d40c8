#!/usr/bin/env python3
"""Random play: every level and the feeding scene, a few seeds, hundreds of random taps, drags and
waits through the driver. Fails on a crash, a lost answer or a sanitizer report. Best run on the sanitizer build:

    python3 tools/soak.py build-asan/brightowl
"""
import os
import random
import subprocess
import sys
import tempfile

BIN = sys.argv[1] if len(sys.argv) > 1 else "build/brightowl"
BEAK = (-0.74, 1.16)  # the feeding scene's drop target, on every screen shape
# Where its treats and water stand at 16:9, so drags pick things up often enough to reach the end.
ITEMS = [(-3.24, -3.53), (-0.83, -3.53), (1.57, -3.53), (3.98, -3.53), (4.07, 0)]
fails = 0


def level_play(level, rnd):
    cmds = [f"level {level}", "advance 3"]
    for i in range(400):
        r = rnd.random()
        x, y = rnd.uniform(-8.9, 8.9), rnd.uniform(-5, 5)
        if r < 0.55: cmds.append(f"tap {x:.2f} {y:.2f}")
        elif r < 0.6: cmds.append("key " + rnd.choice(list("0123456789") + ["backspace", "enter"]))
        elif r < 0.8: cmds.append(f"drag {x:.2f} {y:.2f} {rnd.uniform(-8,8):.2f} {rnd.uniform(-4,4):.2f} 0.3")
        elif r < 0.97: cmds.append(f"advance {rnd.uniform(0.05, 3):.2f}")
        else: cmds.append("dump groupObject")
    return cmds


def feeding_play(rnd):
    """The feeding scene: drags from anywhere to near the beak, taps, waits and new screen shapes."""
    cmds = ["tapui PetBowl", "advance 3"]
    for i in range(300):
        r = rnd.random()
        x, y = rnd.choice(ITEMS) if rnd.random() < 0.6 else (rnd.uniform(-11, 11), rnd.uniform(-7, 7))
        if r < 0.12: cmds.append(f"tap {x:.2f} {y:.2f}")
        elif r < 0.7: cmds.append(f"drag {x:.2f} {y:.2f} {BEAK[0] + rnd.uniform(-1, 1):.2f} {BEAK[1] + rnd.uniform(-1, 1):.2f} {rnd.uniform(0, 0.5):.2f}")
        elif r < 0.78: cmds.append("screen %d %d" % rnd.choice([(1280, 720), (640, 360), (1024, 768), (2560, 1080), (720, 1280)]))
        elif r < 0.95: cmds.append(f"advance {rnd.uniform(0.05, 3):.2f}")
        elif r < 0.98: cmds.append("tapui PetBowl")  # back in after the ending, when on the level screen
        else: cmds.append("dump FeedingCanvas")
    return cmds


runs = [(f"level {level} seed {seed}", level_play(level, random.Random(level * 100 + seed)), seed)
        for level in range(0, 17) for seed in range(3)]
runs += [(f"feeding seed {seed}", feeding_play(random.Random(9000 + seed)), seed) for seed in range(3)]
for name, cmds, seed in runs:
    cmds.append("quit")
    with tempfile.TemporaryDirectory() as d:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                   ASAN_OPTIONS="detect_leaks=1:abort_on_error=1", UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1")
        p = subprocess.run([BIN, "--driver", "--data-dir", d, "--clock", str(639336132000000000 + seed * 99991)],
                           input="\n".join(cmds) + "\n", capture_output=True, text=True, env=env)
    n = len(p.stdout.splitlines())
    if p.returncode != 0 or n != len(cmds) or "runtime error" in p.stderr or "AddressSanitizer" in p.stderr:
        fails += 1
        print("FAIL", name, "rc", p.returncode, "answers", n, "/", len(cmds))
        print(p.stderr[-3000:])
print("soak done, failures:", fails)
sys.exit(1 if fails else 0)
