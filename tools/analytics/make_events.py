#!/usr/bin/env python3
"""Writes content/analytics/AnalyticsZetEvents.json: the attribution event
table, one code per level event ("level<N>_<state>") for the first LEVELS
levels, and the click and revenue events of the ad layer.

The codes are made from the event name (six lowercase letters and digits, as
the attribution service issues them) so the file is the same on every run.
"""
import hashlib
import json
import pathlib

LEVELS = 200
STATES = ["start", "complete", "fail", "restart"]
CLICK_EVENTS = ["Banner_Click", "Interstitial_Click", "Rewarded_Click",
                "CPMgreaterthan100", "CPMgreaterthan500", "CPMgreaterthan1000"]
ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789"


def code(name, platform):
    digest = hashlib.sha256(f"{platform}:{name}".encode()).digest()
    return "".join(ALPHABET[b % len(ALPHABET)] for b in digest[:6])


def entry(name):
    return {"Name": name, "eventCodeIOS": code(name, "ios"),
            "eventCodeAndroid": code(name, "android")}


def main():
    table = {
        "adjustEvents": [entry(f"level{n}_{s}") for n in range(1, LEVELS + 1) for s in STATES],
        "adjustClickEvents": [entry(n) for n in CLICK_EVENTS],
    }
    out = pathlib.Path(__file__).resolve().parents[2] / "content" / "analytics" / "AnalyticsZetEvents.json"
    with open(out, "w") as f:
        f.write("{\n")
        for i, key in enumerate(["adjustEvents", "adjustClickEvents"]):
            f.write(f'  "{key}": [\n')
            rows = [json.dumps(e) for e in table[key]]
            f.write(",\n".join("    " + r for r in rows))
            f.write("\n  ]" + ("," if i == 0 else "") + "\n")
        f.write("}\n")


if __name__ == "__main__":
    main()
