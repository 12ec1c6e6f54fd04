#!/usr/bin/env python3
"""The rewarded test ads in the game's window, with the players' default ad
preset, clicked as a player clicks them (xdotool, under Xvfb): the victory
popup's double reward shows the rewarded test ad; its close is not there
before the 5 s countdown; closing it afterwards pays the level's reward a
second time, once. The defeat popup's "+3 SHOTS" shows the ad too; its skip
grants nothing and keeps the popup, and a second ad watched to the end
grants the continue, once.

Usage: WindowAdsTest.py SNIPER WORK_DIR. Needs a display and xdotool;
exits 77 (skipped) without them."""
import os
import shutil
import sqlite3
import subprocess
import sys
import time

SKIP = 77


def main():
    sniper, work = sys.argv[1], sys.argv[2]
    if not os.environ.get("DISPLAY") or shutil.which("xdotool") is None:
        print("skipped: needs a display and xdotool")
        return SKIP
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    failures = []

    def expect(what, ok):
        print(("ok: " if ok else "FAILED: ") + what)
        if not ok:
            failures.append(what)

    def xdotool(*args):
        return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()

    class Game:
        def __init__(self, scene):
            self.data = os.path.join(work, scene)
            self.log_path = os.path.join(work, scene + ".log")
            with open(self.log_path, "w") as log:
                self.process = subprocess.Popen(
                    [sniper, "--scene", scene, "--data-dir", self.data, "--no-sound",
                     "--trace", "--size", "1280x720"], stdout=log, stderr=subprocess.STDOUT)
            self.window = 0

        def log(self):
            with open(self.log_path) as f:
                return f.read()

        def wait_for(self, text, seconds=20.0, after=0):
            end = time.time() + seconds
            while time.time() < end:
                if text in self.log()[after:]:
                    return True
                if self.process.poll() is not None:
                    return False
                time.sleep(0.1)
            return False

        def find_window(self):
            for _ in range(200):
                found = xdotool("search", "--pid", str(self.process.pid))
                if found:
                    self.window = int(found.split()[0])
                    return True
                time.sleep(0.1)
            return False

        def click(self, x, y):
            xdotool("mousemove", "--window", str(self.window), str(x), str(y))
            time.sleep(0.1)
            xdotool("click", "--window", str(self.window), "1")

        def stop(self):
            if self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(15)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()

    def coins(data):
        db = sqlite3.connect(os.path.join(data, "PlayerPrefs.sqlite"))
        try:
            row = db.execute("select value from prefs where key='Coin'").fetchone()
        finally:
            db.close()
        return row[0] if row else None

    # Victory: 1000 coins, and the popup pays 1000 + 200 + 200 as it opens.
    game = Game("ScreenShowcaseVictory")
    try:
        expect("the victory showcase opens in its window",
               game.find_window() and game.wait_for("opens VictoryViewModel", 30) and
               game.wait_for("rewarded ready", 10))
        time.sleep(2.0)
        mark = len(game.log())
        game.click(480, 600)  # DOUBLE x2
        expect("the double reward shows the rewarded test ad",
               game.wait_for("Deliver RewardedShow", 5, mark))
        subprocess.run(["import", "-window", "root", os.path.join(work, "rewarded.png")])
        game.click(640, 360)  # the video itself: nothing happens
        time.sleep(0.5)
        expect("a click on the video neither closes nor grants",
               "RewardedDismiss" not in game.log()[mark:] and
               "RewardedComplete" not in game.log()[mark:])
        time.sleep(5.0)
        game.click(1220, 58)  # the close, after the countdown
        expect("the close after the countdown grants the reward",
               game.wait_for("Deliver RewardedComplete", 5, mark))
        expect("and closes the ad", game.wait_for("Deliver RewardedDismiss", 5, mark))
        time.sleep(1.5)
        game.click(480, 600)  # the double button again: it is gone or locked
        time.sleep(1.0)
        expect("the reward is doubled only once",
               game.log()[mark:].count("Deliver RewardedShow") == 1)
    finally:
        game.stop()
    expect("the level's 1400 coins are paid twice, once by the ad (%s)" % coins(game.data),
           coins(game.data) == 1000 + 1400 + 1400)

    game = Game("ScreenShowcaseDefeat")
    try:
        expect("the defeat showcase opens in its window",
               game.find_window() and game.wait_for("opens DefeatViewModel", 30) and
               game.wait_for("rewarded ready", 10))
        time.sleep(2.0)
        mark = len(game.log())
        game.click(640, 485)  # +3 SHOTS
        expect("the continue shows the rewarded test ad",
               game.wait_for("Deliver RewardedShow", 5, mark))
        time.sleep(1.0)
        game.click(1186, 53)  # Skip
        expect("the skip closes the ad", game.wait_for("Deliver RewardedDismiss", 5, mark))
        time.sleep(1.0)
        expect("a skipped ad grants nothing and the popup stays",
               "RewardedComplete" not in game.log()[mark:] and
               "closed DefeatViewModel" not in game.log()[mark:])
        game.wait_for("rewarded ready", 5, mark)
        time.sleep(1.0)
        mark = len(game.log())
        game.click(640, 485)
        expect("a second continue shows the ad again",
               game.wait_for("Deliver RewardedShow", 5, mark))
        time.sleep(5.5)
        game.click(1220, 58)
        expect("watched to the end it grants the continue",
               game.wait_for("Deliver RewardedComplete", 5, mark))
        expect("the continue is granted once",
               game.log()[mark:].count("Deliver RewardedComplete") == 1)
    finally:
        game.stop()
    if failures:
        print(game.log()[-3000:])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
