#!/usr/bin/env python3
"""Random play: every level, a few seeds, hundreds of random taps, drags and waits through the
driver. Fails on a crash, a lost answer or a sanitizer report. Best run on the sanitizer build:

    python3 tools/soak.py build-asan/brightowl
"""
import os
import random
import subprocess
import sys
import tempfile

BIN = sys.argv[1] if len(sys.argv) > 1 else "build/brightowl"
fails = 0
for level in list(range(0, 17)):
    for seed in range(3):
        rnd = random.Random(level * 100 + seed)
        cmds = [f"level {level}", "advance 3"]
        for i in range(400):
            r = rnd.random()
            x, y = rnd.uniform(-8.9, 8.9), rnd.uniform(-5, 5)
            if r < 0.6: cmds.append(f"tap {x:.2f} {y:.2f}")
            elif r < 0.8: cmds.append(f"drag {x:.2f} {y:.2f} {rnd.uniform(-8,8):.2f} {rnd.uniform(-4,4):.2f} 0.3")
            elif r < 0.97: cmds.append(f"advance {rnd.uniform(0.05, 3):.2f}")
            else: cmds.append("dump groupObject")
        cmds.append("quit")
        with tempfile.TemporaryDirectory() as d:
            env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                       ASAN_OPTIONS="detect_leaks=1:abort_on_error=1", UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1")
            p = subprocess.run([BIN, "--driver", "--data-dir", d, "--clock", str(639336132000000000 + seed * 99991)],
                               input="\n".join(cmds) + "\n", capture_output=True, text=True, env=env)
        n = len(p.stdout.splitlines())
        if p.returncode != 0 or n != len(cmds) or "runtime error" in p.stderr or "AddressSanitizer" in p.stderr:
            fails += 1
            print("FAIL level", level, "seed", seed, "rc", p.returncode, "answers", n, "/", len(cmds))
            print(p.stderr[-3000:])
print("soak done, failures:", fails)
sys.exit(1 if fails else 0)
