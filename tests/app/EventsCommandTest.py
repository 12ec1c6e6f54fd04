#!/usr/bin/env python3
"""`sniper events` prints the older event file first, then the current one;
a damaged line is skipped with a warning naming its file and line, and the
lines after it still print. An empty data folder gives a note, status 0.

Usage: EventsCommandTest.py SNIPER DATA_DIR
"""
import json
import os
import shutil
import subprocess
import sys


def event(time, sdk, call, params):
    return json.dumps({"time": time, "sdk": sdk, "call": call, "params": params})


def main():
    sniper, data = sys.argv[1:3]
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    empty = subprocess.run([sniper, "events", "--data-dir", data], capture_output=True, text=True)
    if empty.returncode != 0 or empty.stdout or "no events recorded" not in empty.stderr:
        return f"empty folder: {empty.returncode} {empty.stdout!r} {empty.stderr!r}"
    with open(os.path.join(data, "events.jsonl.1"), "w") as f:
        f.write(event("t1", "attribution", "start", {}) + "\n")
    with open(os.path.join(data, "events.jsonl"), "w") as f:
        f.write(event("t2", "attribution", "trackEvent", {"event": "level1_start"}) + "\n")
        f.write('{"time":"t3","sdk":\n')
        f.write('["not", "an", "event"]\n')
        f.write(event("t4", "social", "logAppEvent", {}) + "\n")
    run = subprocess.run([sniper, "events", "--data-dir", data], capture_output=True, text=True)
    want = ('t1  attribution  start  {}\n'
            't2  attribution  trackEvent  {"event":"level1_start"}\n'
            't4  social  logAppEvent  {}\n')
    if run.returncode != 0 or run.stdout != want:
        return f"printed {run.returncode} {run.stdout!r}"
    warnings = run.stderr.strip().splitlines()
    if len(warnings) != 2 or not warnings[0].endswith("events.jsonl:2 is not an event; skipped") \
            or not warnings[1].endswith("events.jsonl:3 is not an event; skipped"):
        return f"warnings {warnings}"
    return None


if __name__ == "__main__":
    error = main()
    if error:
        print("FAIL:", error)
        sys.exit(1)
    print("ok")
