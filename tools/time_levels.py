#!/usr/bin/env python3
"""Plays every catalogue level headless with the autopilot and tables the outcome: win, stars, the time
driven, the clock left and the level's limit. The good-finish times and limits in make_levels.py are set
from this table.

Usage: tools/time_levels.py [HAULBOUND] [--jobs N]   (default build/release/src/app/haulbound)
HAULBOUND_ASSETS names another assets folder, for the game and for this table alike.
"""

import argparse
import json
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def play(haulbound, level):
    with tempfile.TemporaryDirectory(prefix="haulbound-levels-") as scratch:
        report = Path(scratch) / "report.json"
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
        run = subprocess.run([haulbound, "--headless", "--level", str(level), "--autopilot", "--max-seconds", "900",
                              "--data-dir", str(Path(scratch) / "data"), "--report", str(report)],
                             env=env, capture_output=True, text=True)
        if run.returncode != 0 or not report.exists():
            return {"error": "exit code %d: %s" % (run.returncode, run.stdout[-300:] + run.stderr[-300:])}
        return json.loads(report.read_text())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("haulbound", nargs="?", default=str(ROOT / "build/release/src/app/haulbound"))
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    assets = Path(os.environ.get("HAULBOUND_ASSETS", ROOT / "assets"))
    levels = json.loads((assets / "resources/Levels.json").read_text())
    records = levels["object"]["components"][0]["levels"]
    with ThreadPoolExecutor(args.jobs) as pool:
        reports = list(pool.map(lambda n: play(args.haulbound, n), range(len(records))))
    print("| Id | Level | Truck | Type | Autopilot | Stars | Time driven | Clock left | Limit | Good finish |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for n, (record, report) in enumerate(zip(records, reports)):
        if "error" in report:
            outcome, stars, driven, left = report["error"], "", "", ""
        else:
            outcome = "win" if report["win"] else "loss: " + (report["failureReason"] or "not finished")
            stars, driven, left = report["stars"], "%.1f s" % report["gameTime"], "%.1f s" % report["timerTime"]
        print("| %d | %s | %s | %s | %s | %s | %s | %s | %g s | %g s |" % (
            n, record["name"], record["vehicle"], record["_gameType"].lower(), outcome, stars, driven, left,
            record["gameTimeLimit"], record["goodFinishTime"]))


if __name__ == "__main__":
    main()
