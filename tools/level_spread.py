#!/usr/bin/env python3
"""Plays every numbered level's solving script many times with a shaky hand, and counts the wins.

    tools/level_spread.py [--runs N] [--error A] [--jobs J] [--levels 7 9 ...] [--keep DIR]
                          [--build DIR] [--content DIR --scripts DIR]

Each run takes a level's committed script (tests/data/levels/LevelNN.txt) and moves the end of
every aimed shot (a press that drags) by its own uniform error within +-A of the screen in x and
in y, and holds it for a random 1.1-2 s before letting go; the shots after it wait as long as
the script waited after the release. A level a person can play wins nearly every run at
A = 0.02 (about 11 x 19 pixels of a 540 x 960 screen). The runs are drawn from --seed, so the
same command gives the same table; the game itself gets each run's own seed.
--content and --scripts play another checkout's levels (git archive REV content tests/data/levels)
on this build, for a table before and after a change.
"""

import argparse
import collections
import concurrent.futures
import pathlib
import random
import re
import sys
import tempfile

from play_level import ROOT, play

SCRIPTS = ROOT / "tests/data/levels"
FPS = 60


def shots(lines):
    """The script's lines as (frame, kind, x, y, text) and the index ranges of its aimed shots:
    a press, the moves of its drag and its release."""
    events, ranges, start = [], [], None
    for text in lines:
        parts = text.split()
        if not parts or not parts[0].isdigit():
            events.append((None, None, 0.0, 0.0, text))
            continue
        events.append((int(parts[0]), parts[1], float(parts[2]), float(parts[3]), text))
        if parts[1] == "down":
            start = len(events) - 1
        elif parts[1] == "up" and start is not None:
            if any(e[1] == "move" for e in events[start:]):
                ranges.append((start, len(events) - 1))
            start = None
    return events, ranges


def shaken(text, error, rng):
    """The script with every aimed shot moved and held as a hand would."""
    events, ranges = shots(text.splitlines())
    offsets = {}  # event index -> (dx, dy) share of the shot's error
    releases = {}
    for first, last in ranges:
        ex, ey = rng.uniform(-error, error), rng.uniform(-error, error)
        moves = last - first
        for k in range(first + 1, last + 1):
            share = min(1.0, (k - first) / max(1, moves - 1))
            offsets[k] = (ex * share, ey * share)
        releases[last] = events[first][0] + round(rng.uniform(1.1, 2.0) * FPS)
    out, shift = [], 0
    for i, (frame, kind, x, y, text) in enumerate(events):
        if frame is None:
            out.append(text)
            continue
        if i in releases:
            new = releases[i] + shift
            shift = new - frame
            frame = new
        else:
            frame += shift
        dx, dy = offsets.get(i, (0.0, 0.0))
        out.append("%d %s %.4f %.4f" % (frame, kind, x + dx, y + dy))
    return "\n".join(out) + "\n"


def one_run(job):
    script, text, build, content, seed, keep = job
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as file:
        file.write(text)
        file.flush()
        # The level ends at most a minute after the last touch; a run still going then is stuck.
        _, reports, log = play(file.name, build, content=content, log_level="info", seed=seed, capture=True,
                               grace=3600)
    won = any(r.get("event") == "levelComplete" for r in reports)
    part = 1 + log.lower().count("gotonextpart] executed")
    reason = re.search(r"Gail Fail Type: '(\w+)'", log)
    why = None if won else "part %d %s" % (part, reason[1] if reason else "stuck")
    if why and keep:
        # The lost run's script, to watch with play_level.py (the game's seed goes with it).
        lost = pathlib.Path(keep) / ("%s_seed%s.txt" % (script, seed))
        lost.write_text("# %s (--seed %s)\n" % (why, seed) + text)
    return script, won, why


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=20, help="runs per level (default 20)")
    parser.add_argument("--error", type=float, default=0.02, help="largest aiming error, share of the screen")
    parser.add_argument("--jobs", type=int, default=6, help="games played at once (default 6)")
    parser.add_argument("--levels", type=int, nargs="*", help="level numbers (default all)")
    parser.add_argument("--seed", type=int, default=1, help="draws the errors and holds (default 1)")
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--keep", help="a folder to write the lost runs' scripts to")
    parser.add_argument("--content", help="another content folder (default: the build's)")
    parser.add_argument("--scripts", default=str(SCRIPTS), help="the folder of the solving scripts")
    args = parser.parse_args()

    scripts = sorted(p for p in pathlib.Path(args.scripts).glob("Level[0-9][0-9].txt")
                     if not args.levels or int(p.stem[5:]) in args.levels)
    if args.keep:
        pathlib.Path(args.keep).mkdir(parents=True, exist_ok=True)
    jobs = []
    for p in scripts:
        # Each level draws from its own stream, so a level's runs do not depend on which others run.
        rng = random.Random("%d %s" % (args.seed, p.stem))
        jobs += [(p.stem, shaken(p.read_text(), args.error, rng), args.build, args.content,
                  rng.randrange(1 << 30), args.keep) for _ in range(args.runs)]
    wins, losses = collections.Counter(), collections.defaultdict(collections.Counter)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for name, won, why in pool.map(one_run, jobs):
            wins[name] += won
            if why:
                losses[name][why] += 1
    print("| level | wins of %d | failures |" % args.runs)
    print("|---|---|---|")
    for p in scripts:
        why = ", ".join("%s x%d" % (w, n) for w, n in sorted(losses[p.stem].items()))
        print("| %s | %d | %s |" % (p.stem[5:], wins[p.stem], why))
    return 0 if all(wins[p.stem] * 10 >= args.runs * 9 for p in scripts) else 1


if __name__ == "__main__":
    sys.exit(main())
