#!/usr/bin/env python3
"""The same run on every build: bot games recorded by one build and replayed by the other.

For every seed and mode, the native game records a bot's game (`--record`, with its
report), the browser's game (the headless WebAssembly program under node) replays the
recording, and the two reports are compared field by field; then the other way round.
A story game is one level, an endless game one game to its fall. Prints a table (seed,
mode, direction, result) and fails naming the first field that differs.

  same-run.py --native build/skyputt --wasm build-web/game/skyputt-headless.js
              [--seeds N] [--first S] [--modes story,endless] [--jobs J]
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

# The fields a replay must reproduce, the ones a player sees first; every other field
# of the report follows (only the wall clock may differ).
KEY_FIELDS = ["state", "mode", "level", "landings", "shots", "allScores", "money", "frames",
              "gameTime", "wins", "losses", "gamesEnded", "multiplier", "difficulty", "ball"]
IGNORED = {"wallTime"}
# A bot of this skill wins or loses a story level, and falls in an endless game
# within a minute or two of game time (a perfect bot plays endless for ever).
BOT = "--autoplay=0.6"
GAME_SECONDS_LIMIT = 300


class Build:
    def __init__(self, name, command):
        self.name = name
        self.command = command

    def run(self, args, folder):
        save = os.path.join(folder, "save")
        os.makedirs(save, exist_ok=True)
        done = subprocess.run(self.command + ["--headless", "--save-dir", save] + args,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              timeout=300)
        if done.returncode != 0:
            raise RuntimeError(f"{self.name} exited {done.returncode}: {done.stderr.strip()[-400:]}")


def first_difference(played, replayed):
    """The first field whose value differs, with both values, or None."""
    names = KEY_FIELDS + sorted((set(played) | set(replayed)) - set(KEY_FIELDS) - IGNORED)
    for name in names:
        if played.get(name) != replayed.get(name):
            return name, played.get(name), replayed.get(name)
    return None


def play(case, work):
    seed, mode, recorder, replayer = case
    folder = tempfile.mkdtemp(prefix=f"{mode}-{seed}-{recorder.name}-", dir=work)
    recording = os.path.join(folder, "run.txt")
    played_file = os.path.join(folder, "played.json")
    replayed_file = os.path.join(folder, "replayed.json")
    try:
        recorder.run([BOT, "--mode", mode, "--seed", str(seed), "--games", "1",
                      "--seconds", str(GAME_SECONDS_LIMIT), "--record", recording,
                      "--report", played_file], os.path.join(folder, "record"))
        with open(played_file) as f:
            played = json.load(f)
        # The recording holds the seed, the advert network and the touches (the mode's
        # button among them); the replay plays as many frames as the recording did.
        replayer.run(["--input-script", recording, "--frames", str(played["frames"]),
                      "--report", replayed_file], os.path.join(folder, "replay"))
        with open(replayed_file) as f:
            replayed = json.load(f)
    except (RuntimeError, subprocess.TimeoutExpired, OSError, ValueError) as e:
        return case, None, f"failed to run: {e}"
    diff = first_difference(played, replayed)
    if diff is None:
        return case, played, None
    name, a, b = diff
    return case, played, f"{name} differs: {json.dumps(a)[:80]} recorded, {json.dumps(b)[:80]} replayed"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native", required=True, help="the native program (build/skyputt)")
    parser.add_argument("--wasm", required=True, help="the headless WebAssembly program (.js)")
    parser.add_argument("--node", default="node")
    parser.add_argument("--seeds", type=int, default=100)
    parser.add_argument("--first", type=int, default=1, help="the first seed")
    parser.add_argument("--modes", default="story,endless")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--data", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets"),
                        help="the game's data folder for the WebAssembly program")
    args = parser.parse_args()

    os.environ["SKYPUTT_DATA_DIR"] = os.path.abspath(args.data)
    native = Build("native", [os.path.abspath(args.native)])
    wasm = Build("wasm", [args.node, os.path.abspath(args.wasm)])
    cases = [(seed, mode, a, b)
             for seed in range(args.first, args.first + args.seeds)
             for mode in args.modes.split(",")
             for a, b in ((native, wasm), (wasm, native))]
    failures = []
    with tempfile.TemporaryDirectory(prefix="same-run-") as work:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(lambda c: play(c, work), cases))
    print(f"{'seed':>5}  {'mode':8} {'direction':15} result")
    for (seed, mode, a, b), played, problem in results:
        direction = f"{a.name} -> {b.name}"
        if problem:
            failures.append((seed, mode, direction, problem))
            print(f"{seed:>5}  {mode:8} {direction:15} DIFFERS: {problem}")
        else:
            print(f"{seed:>5}  {mode:8} {direction:15} same ({played['state']}, "
                  f"{played['landings']} landings, {played['allScores']} points, "
                  f"{played['frames']} frames)")
    seeds = {(s, m) for s, m, _, _ in failures}
    print(f"{len(results) - len(failures)} of {len(results)} replays the same; "
          f"{len(seeds)} seed and mode pairs diverge")
    if failures:
        seed, mode, direction, problem = failures[0]
        print(f"same-run: seed {seed} {mode} {direction}: {problem}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
