#!/usr/bin/env python3
"""Makes the ad screenshots in docs/screenshots: a local AdMob interstitial and a local
SuperAwesome video over the game, each reached by playing questions through the driver until the
ad shows. Starts the sample publisher (scripts/publisher) on a free port for the run.

Run from the repository root after a build: python3 tools/make_ad_screenshots.py
(BRIGHTOWL_BIN names another program, BRIGHTOWL_SHOTS another folder.)
"""
import json
import os
import socket
import subprocess
import sys
import tempfile
import time

BIN = os.environ.get("BRIGHTOWL_BIN", "build/brightowl")
OUT = os.environ.get("BRIGHTOWL_SHOTS", "docs/screenshots")
LEVEL = 6  # the dictionary game: four answer buttons, one right


class Driver:
    def __init__(self, settings, data):
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        self.p = subprocess.Popen([BIN, "--driver", "--data-dir", data, "--settings", settings],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  text=True, env=env)

    def __call__(self, command):
        self.p.stdin.write(command + "\n")
        self.p.stdin.flush()
        return json.loads(self.p.stdout.readline())

    def close(self):
        self.p.stdin.close()
        self.p.wait()

    def exists(self, name):
        return self("find " + name)["object"] is not None

    def answer_right(self):
        manager = self("find GameManager")["object"]
        group = self("find groupObject")["object"]
        if not manager or not group:
            return False
        correct = manager["components"]["AnswerVars"]["correctAnswer"]
        stack = [group]
        while stack:
            o = stack.pop()
            touch = o["components"].get("NewTouch")
            if touch and touch.get("answerNumber") == correct:
                self("tap %f %f" % (o["x"], o["y"]))
                return True
            stack.extend(o["children"])
        return False


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def settings_file(folder, port, weights):
    with open("assets/settings.json") as f:
        settings = json.load(f)
    for key, value in settings.items():
        if isinstance(value, str):
            settings[key] = value.replace("127.0.0.1:8765", "127.0.0.1:%d" % port)
    settings.update(weights)
    # No remote configuration: the weights above stay instead of the publisher's.
    settings["adConfigUrl"] = "http://127.0.0.1:%d/ads/none.json" % port
    settings["numberOfActivitiesBetweenAds"] = 1
    path = os.path.join(folder, "settings.json")
    with open(path, "w") as f:
        json.dump(settings, f)
    return path


def shot(name, ad, weights, port, wait):
    with tempfile.TemporaryDirectory() as folder:
        d = Driver(settings_file(folder, port, weights), os.path.join(folder, "data"))
        d("advance 2")
        d("level %d" % LEVEL)
        d("advance 3")
        for _ in range(12):
            if d.exists(ad):
                break
            if not d.answer_right():
                d("advance 1")
                continue
            d("advance 4.5")
        else:
            sys.exit("no %s after 12 questions" % ad)
        d("advance %g" % wait)
        path = os.path.abspath(os.path.join(OUT, name + ".png"))
        answer = d("screenshot " + path)
        assert answer.get("ok"), answer
        d.close()
        print("wrote", path)


def main():
    port = free_port()
    server = subprocess.Popen([sys.executable, "scripts/publisher", str(port)], stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            try:
                socket.create_connection(("127.0.0.1", port), 0.1).close()
                break
            except OSError:
                time.sleep(0.05)
        shot("ad-interstitial", "LocalAdmobInterstitial",
             {"admobWeight": 99, "superAIntertitialWeight": 0, "superAVideoWeight": 0}, port, 2.5)
        shot("ad-video", "LocalSuperAwesomeVideo",
             {"admobWeight": 0, "superAIntertitialWeight": 0, "superAVideoWeight": 99}, port, 2.2)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
