#!/usr/bin/env python3
"""Plays many floors with the playtest, several processes at once, and sums up their JSON lines: how many runs the
player won, how long the wins took, where it fell and whether it took the revival.

    tools/playtest/figures.py                       # the good player on seeds 1-200, in 7 processes
    tools/playtest/figures.py --first 1 --last 40   # a quicker sample
    tools/playtest/figures.py --lines out/*.jsonl   # sums lines kept from earlier runs
"""

import argparse
import collections
import json
import pathlib
import statistics
import subprocess
import sys
import tempfile

NEW_KINDS = ["ambusher", "flyer", "burrower", "gazer", "brooder", "stomper", "lunger", "popper", "dasher", "caster"]


def play(playtest, player, first, last, processes, folder):
    seeds = list(range(first, last + 1))
    share = -(-len(seeds) // processes)
    running = []
    for start in range(0, len(seeds), share):
        part = seeds[start:start + share]
        out = open(folder / f"seeds-{part[0]}.jsonl", "w")
        command = [playtest, "--player", player, "--seed", str(part[0]), "--runs", str(len(part))]
        running.append((subprocess.Popen(command, stdout=out, stderr=subprocess.DEVNULL), out))
    for process, out in running:
        process.wait()
        out.close()
    return sorted(folder.glob("*.jsonl"))


def read(files):
    runs = []
    for name in files:
        for line in open(name):
            if line.startswith("{"):
                runs.append(json.loads(line))
    return sorted(runs, key=lambda run: run["seed"])


def room_of(run):
    return run.get("where", "").split(" ")[0]


def report(runs):
    outcomes = collections.Counter(run["outcome"] for run in runs)
    wins = [run for run in runs if run["outcome"] == "victory"]
    deaths = [run for run in runs if run["outcome"] == "death"]
    seeds = f"seeds {runs[0]['seed']}-{runs[-1]['seed']}" if runs else "no runs"
    print(f"{len(runs)} runs, {seeds}: " + ", ".join(f"{count} {name}" for name, count in outcomes.most_common()))
    if runs:
        print(f"won {len(wins)} of {len(runs)} ({100 * len(wins) / len(runs):.0f}%)")
    if wins:
        minutes = sorted(run["seconds"] / 60 for run in wins)
        print(f"a win takes {statistics.median(minutes):.1f} minutes (median), "
              f"{minutes[0]:.1f} to {minutes[-1]:.1f}, of game time")
    revived = [run for run in runs if "revived" in run]
    unrevived = sum(1 for run in deaths if "revived" not in run)
    print(f"revived by the advert in {len(revived)} runs; {unrevived} of the {len(deaths)} deaths came without one")
    falls = collections.Counter(run["rooms"] for run in deaths)
    print("deaths by the number of rooms entered: " + ", ".join(f"{rooms}: {n}" for rooms, n in sorted(falls.items())))
    bosses = sum(1 for run in deaths if room_of(run) == "room_6")
    print(f"deaths at the boss: {bosses} of {len(deaths)}")
    floors = [run for run in runs if run["outcome"] == "victory" or room_of(run) == "room_6"]
    if floors:
        met = [sum(1 for kind in NEW_KINDS if run.get("met", {}).get(kind)) for run in floors]
        print(f"of the {len(NEW_KINDS)} newer kinds of enemy, a floor that reached the boss met "
              f"{statistics.median(met):g} (median), {min(met)} to {max(met)}")
    for run in runs:
        if run["outcome"] not in ("victory", "death") or run["errors"]:
            print(f"seed {run['seed']}: {run['outcome']}, {run['errors']} errors, {run.get('where', '')}")


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--playtest", default=str(pathlib.Path(__file__).parents[2] / "build/release/playtest"))
    arguments.add_argument("--player", default="good", choices=["good", "idle", "random"])
    arguments.add_argument("--first", type=int, default=1)
    arguments.add_argument("--last", type=int, default=200)
    arguments.add_argument("--processes", type=int, default=7)
    arguments.add_argument("--lines", nargs="*", help="sum these files of JSON lines instead of playing")
    options = arguments.parse_args()

    if options.lines:
        report(read(options.lines))
        return
    with tempfile.TemporaryDirectory() as folder:
        report(read(play(options.playtest, options.player, options.first, options.last, options.processes,
                         pathlib.Path(folder))))


if __name__ == "__main__":
    sys.exit(main())
