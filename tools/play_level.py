#!/usr/bin/env python3
"""Plays one level script against the built game, headless, and says how the level ended.

    tools/play_level.py tests/data/levels/Level05.txt [--frames N] [--screenshot FILE] [--seed N] [--build DIR]

It makes a fresh data folder holding the progress of the script's first line (the save written
the way the game writes it, with openssl), runs build/apps/digfall/digfall with the script, and
prints the level reports of analytics.jsonl. --frames stops the run early (a screenshot is taken
of the last frame), so a few runs with growing --frames show a level as it is played.
"""

import argparse
import base64
import json
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SAVE_KEY = "PlayLevelKey0016"  # 16 bytes: AES-128


def write_progress(folder, level, tutorial_index):
    settings = folder / "settings.json"
    settings.write_text(json.dumps({"saveKey": SAVE_KEY}))
    settings.chmod(0o600)  # the game wants its key readable by its owner only
    plain = json.dumps({"DataSO": {"level": level, "tutorialIndex": tutorial_index}}).encode()
    sealed = subprocess.run(["openssl", "enc", "-aes-128-cbc", "-K", SAVE_KEY.encode().hex(), "-iv", "0" * 32],
                            input=plain, capture_output=True, check=True).stdout
    (folder / "savegame.sdata").write_text(base64.b64encode(sealed).decode())


def play(script, build=ROOT / "build", frames=None, screenshot=None, content=None, log_level="error",
         seed=None, capture=False, grace=1800):
    """Runs the script file for `frames`, or `grace` frames past its last touch; returns (exit code,
    the level reports, the game's output if captured)."""
    text = pathlib.Path(script).read_text()
    progress = re.search(r"# progress level=(\d+) tutorialIndex=(\d+)", text)
    level, tutorial_index = (int(progress[1]), int(progress[2])) if progress else (1, 0)
    last = [int(line.split()[0]) for line in text.splitlines() if line and line[0].isdigit()]
    total = frames or (max(last, default=0) + grace)
    with tempfile.TemporaryDirectory() as folder:
        data = pathlib.Path(folder)
        write_progress(data, level, tutorial_index)
        command = [str(pathlib.Path(build) / "apps/digfall/digfall"), "--headless", "--data-dir", folder,
                   "--input", str(pathlib.Path(script).resolve()), "--frames", str(total),
                   "--log-level", log_level]
        if seed is not None:
            command += ["--seed", str(seed)]
        if content:
            command += ["--content-dir", str(pathlib.Path(content).resolve())]
        if screenshot:
            command += ["--screenshot", str(pathlib.Path(screenshot).resolve())]
        run = subprocess.run(command, capture_output=capture, text=True)
        reports = data / "analytics.jsonl"
        lines = reports.read_text().splitlines() if reports.exists() else []
        output = (run.stdout or "") + (run.stderr or "") if capture else ""
        return run.returncode, [json.loads(line) for line in lines], output


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("script")
    parser.add_argument("--frames", type=int)
    parser.add_argument("--screenshot")
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--content", help="another content folder (default: the build's)")
    parser.add_argument("--log", action="store_true", help="show the game's log")
    parser.add_argument("--seed", type=int, help="the game's random seed (default: the headless one)")
    args = parser.parse_args()
    code, reports, _ = play(args.script, args.build, args.frames, args.screenshot, args.content,
                            "info" if args.log else "error", args.seed)
    for report in reports:
        print(json.dumps(report, separators=(",", ":")))
    return code


if __name__ == "__main__":
    sys.exit(main())
