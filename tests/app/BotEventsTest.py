#!/usr/bin/env python3
"""A bot run leaves an event log naming every mission it played: for each
mission line, a "start" (or "restart" for a retry) and then a "complete" (won)
or "fail" (lost) of that level, named level<one-based number>_<state>.

Usage: BotEventsTest.py SNIPER DATA_DIR SEED LEVELS
"""
import json
import shutil
import subprocess
import sys


def main():
    sniper, data, seed, levels = sys.argv[1:5]
    shutil.rmtree(data, ignore_errors=True)
    run = subprocess.run([sniper, "--headless", "--autoplay", "--levels", levels, "--seed", seed,
                          "--data-dir", data, "--no-sound"],
                         capture_output=True, text=True, timeout=600)
    if run.returncode != 0:
        print(run.stderr[-2000:])
        return f"the bot exited with {run.returncode}"
    missions = [json.loads(l) for l in run.stdout.splitlines() if l.startswith("{")]
    missions = [m for m in missions if not m.get("summary")]
    if len(missions) != int(levels):
        return f"{len(missions)} mission lines for {levels} levels"
    listed = subprocess.run([sniper, "events", "--data-dir", data],
                            capture_output=True, text=True, timeout=60)
    if "warning" in listed.stderr:
        return "sniper events warned: " + listed.stderr
    names = []
    for line in listed.stdout.splitlines():
        time, sdk, call, params = line.split("  ", 3)
        if sdk == "attribution" and call == "trackEvent":
            names.append(json.loads(params)["event"])
    at = 0
    for mission in missions:
        prefix = f"level{mission['level'] + 1}_"
        begun = names[at] if at < len(names) else None
        if begun not in (prefix + "start", prefix + "restart"):
            return f"mission {mission['level']}: expected its start, found {begun} (events {names})"
        ended = names[at + 1] if at + 1 < len(names) else None
        want = prefix + ("complete" if mission["outcome"] == "win" else "fail")
        if ended != want:
            return f"mission {mission['level']}: expected {want}, found {ended}"
        at += 2
    print(f"{len(missions)} missions, {at} level events in order")
    return None


if __name__ == "__main__":
    error = main()
    if error:
        print("FAIL:", error)
        sys.exit(1)
