#!/usr/bin/env python3
"""kill-test.py [--kills N] [--binary PATH] [--seed S] [--modes a,b,...]

Kills the headless game with SIGKILL at random instants while the bot plays and
the game saves, again and again in one save folder, and after each kill checks:
the save file reads (a JSON object of 32-bit integers, and the game itself loads
it without setting it aside), no coin, level or unlock went backward and no key
vanished, and nothing but settings.json and at most the one temporary file of a
save cut short lies in the folder. Prints the figures; exits 1 on the first
broken check (naming the kill and the file), 0 when every kill passed.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

INT32 = range(-2**31, 2**31)
SCENE = []  # --scene FILE for every run, when given
ALLOWED = {"settings.json", "settings.json.tmp"}

# The runs the kills land in: each plays and saves all the time.
MODES = {
    "endless": ["--mode", "endless", "--autoplay", "--ads", "off"],
    "story": ["--mode", "story", "--autoplay", "--ads", "off"],
    # A weaker bot falls, watches the revive and x5 adverts, and they pay.
    "ads": ["--mode", "story", "--autoplay=0.5", "--ads", "fill=1,latency=0.05,duration=0.2"],
    "endless-ads": ["--mode", "endless", "--autoplay=0.7", "--ads",
                    "fill=1,latency=0.05,duration=0.2"],
}


# Buying in the shops through an input script (made at start, from where the
# report says the buttons are): the ball shop's random skin a few times, then
# the stick shop's Medium and Ultra. Money goes down here, but only with a purchase.
SHOP_STEPS = [  # (seconds of game time, button path)
    (0.5, "/Canvas/StartMenu/BallShopButton"),
    (3.5, "/Canvas/BallShop/BuyRandom"),
    (4.0, "/Canvas/BallShop/BuyRandom"),
    (4.5, "/Canvas/BallShop/BuyRandom"),
    (5.0, "/Canvas/BallShop/Close"),
    (6.5, "/Canvas/StartMenu/StickShopButton"),
    (9.0, "/Canvas/StickShop/BuyMedium"),
    (9.5, "/Canvas/StickShop/BuyUltra"),
]


class Broken(Exception):
    pass


def buttons_at(binary, steps, seconds, places):
    """Where the report puts each shown button after tapping `steps` (paths whose
    centres are in `places`) and playing `seconds` of game time."""
    folder = tempfile.mkdtemp(prefix="skyputt-kill-probe-")
    try:
        script = os.path.join(folder, "taps.txt")
        write_taps(script, steps, places)
        run = subprocess.run([binary, "--headless", "--seconds", str(seconds), "--ads", "off",
                              "--seed", "1",
                              "--save-dir", folder, "--input-script", script, "--report", "-"] + SCENE,
                             capture_output=True, text=True, timeout=300)
        if run.returncode != 0:
            raise Broken(f"the shop probe failed (exit {run.returncode}): {run.stderr.strip()}")
        for b in json.loads(run.stdout).get("buttons", []):
            places[b["path"]] = (b["x"] + b["width"] / 2, b["y"] + b["height"] / 2)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def write_taps(path, steps, places):
    with open(path, "w") as f:
        f.write("# taps made by kill-test.py\n")
        for at, button in steps:
            x, y = places[button]
            f.write(f"{at:.2f} down {x:.0f} {y:.0f}\n{at + 0.05:.2f} up {x:.0f} {y:.0f}\n")


def shop_script(binary, folder):
    """The shop run's input script, its taps placed by probing the game."""
    places = {}
    for upto in range(len(SHOP_STEPS) + 1):
        steps = SHOP_STEPS[:upto]
        buttons_at(binary, steps, (steps[-1][0] if steps else 0) + 2.0, places)
        if upto < len(SHOP_STEPS) and SHOP_STEPS[upto][1] not in places:
            raise Broken(f"the shop button {SHOP_STEPS[upto][1]} is not shown")
    path = os.path.join(folder, "shop-taps.txt")
    write_taps(path, SHOP_STEPS, places)
    return path


def read_save(folder):
    """The save as a dict, or None when there is none yet; Broken when it does not read."""
    path = os.path.join(folder, "settings.json")
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        text = f.read()
    try:
        doc = json.loads(text)
    except ValueError as e:
        raise Broken(f"settings.json is not JSON ({e}): {text[:200]!r}")
    if not isinstance(doc, dict):
        raise Broken(f"settings.json is not an object: {text[:200]!r}")
    for key, value in doc.items():
        if type(value) is not int or value not in INT32:
            raise Broken(f"settings.json: {key} = {value!r} is not a 32-bit integer")
    return doc


def check_files(folder):
    names = set(os.listdir(folder))
    stray = names - ALLOWED
    if stray:
        raise Broken(f"stray files in the save folder: {sorted(stray)}")
    return "settings.json.tmp" in names


def open_balls(value):
    return {k for k, d in enumerate(reversed(str(value))) if d == "1"}


def check_progress(before, after):
    """No progress lost between two saves."""
    if before is None:
        return
    if after is None:
        raise Broken("the save file vanished")
    lost = set(before) - set(after)
    if lost:
        raise Broken(f"keys vanished: {sorted(lost)}")
    bought = any(after.get(k, 0) > before.get(k, 0) for k in after if k.endswith("buy"))
    unlocked = open_balls(after.get("BallOpen", 1)) - open_balls(before.get("BallOpen", 1))
    if after.get("Money", 0) < before.get("Money", 0) and not (bought or unlocked):
        raise Broken(f"coins went backward without a purchase: "
                     f"{before.get('Money')} -> {after.get('Money')}")
    if after.get("Level", 0) < before.get("Level", 0):
        raise Broken(f"the level went backward: {before.get('Level')} -> {after.get('Level')}")
    if open_balls(before.get("BallOpen", 1)) - open_balls(after.get("BallOpen", 1)):
        raise Broken(f"an unlocked ball was lost: {before.get('BallOpen')} -> "
                     f"{after.get('BallOpen')}")
    for key in before:
        if key.endswith("buy") and after[key] < before[key]:
            raise Broken(f"a bought stick was lost: {key}")


def game_reads(binary, folder, save, seed):
    """One frame of the game on the folder: it loads the save without a word and
    reports the same coins."""
    run = subprocess.run([binary, "--headless", "--frames", "1", "--seed", str(seed),
                          "--save-dir", folder, "--ads", "off", "--report", "-"] + SCENE,
                         capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        raise Broken(f"the game did not start on the save (exit {run.returncode}): {run.stderr}")
    if "Settings file" in run.stderr or "Settings not saved" in run.stderr:
        raise Broken(f"the game complained about the save: {run.stderr.strip()}")
    report = json.loads(run.stdout)
    if save is not None and report.get("money") != save.get("Money", 0):
        raise Broken(f"the game reports {report.get('money')} coins, the file holds "
                     f"{save.get('Money', 0)}")
    if "settings.json.tmp" in os.listdir(folder):
        raise Broken("the temporary file outlived a clean launch")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--binary", default=os.environ.get("SKYPUTT_BIN", "build/skyputt"))
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--scene", default=None, help="scene file every run loads")
    parser.add_argument("--modes", default=",".join(list(MODES) + ["shop"]))
    parser.add_argument("--longest", type=float, default=0.6,
                        help="latest kill instant after launch, in seconds")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    modes = args.modes.split(",")
    for m in modes:
        if m not in MODES and m != "shop":
            parser.error(f"unknown mode {m}; known: {', '.join(MODES)}")
    global SCENE
    SCENE = ["--scene", args.scene] if args.scene else []
    folder = tempfile.mkdtemp(prefix="skyputt-kill-")
    scripts = tempfile.mkdtemp(prefix="skyputt-kill-taps-")
    try:
        if "shop" in modes:
            MODES["shop"] = ["--input-script", shop_script(args.binary, scripts), "--ads", "off"]
    except (Broken, subprocess.TimeoutExpired) as e:
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(scripts, ignore_errors=True)
        print(f"FAILED before the first kill: {e}")
        return 1
    print(f"kill test: {args.kills} kills, modes {', '.join(modes)}, seed {seed}, in {folder}")
    started = time.monotonic()
    mid_save = 0
    ended_before_kill = 0
    last = None
    try:
        for kill in range(1, args.kills + 1):
            mode = modes[(kill - 1) % len(modes)]
            instant = rng.uniform(0.0, args.longest)
            cmd = [args.binary, "--headless", "--seed", str(rng.randrange(1 << 30)),
                   "--save-dir", folder, "--games", "100000"] + SCENE + MODES[mode]
            game = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            time.sleep(instant)
            if game.poll() is None:
                game.send_signal(signal.SIGKILL)
            else:
                ended_before_kill += 1
            _, err = game.communicate()
            try:
                if game.returncode not in (-signal.SIGKILL, 0):
                    raise Broken(f"the game failed by itself (exit {game.returncode}): "
                                 f"{err.decode(errors='replace').strip()[-400:]}")
                mid_save += check_files(folder)
                save = read_save(folder)
                check_progress(last, save)
                game_reads(args.binary, folder, save, kill)
                last = read_save(folder)
                check_progress(save, last)
            except Broken as e:
                kept = folder + f"-broken-at-{kill}"
                shutil.copytree(folder, kept)
                print(f"FAILED at kill {kill} ({mode}, {instant:.3f} s after launch): {e}\n"
                      f"  the folder is kept as {kept}; replay with --seed {seed}")
                return 1
    finally:
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(scripts, ignore_errors=True)
    wall = time.monotonic() - started
    last = last or {}
    print(f"{args.kills} kills passed in {wall:.0f} s: {mid_save} left a save cut short "
          f"(its temporary file, removed at the next launch), {ended_before_kill} runs "
          f"ended before their kill")
    print(f"progress at the end: Money {last.get('Money', 0)}, Level {last.get('Level', 0)}, "
          f"BallOpen {last.get('BallOpen', 0)}, sticks bought {sorted(k for k in last if k.endswith('buy'))}; never backward, no file set aside, "
          f"no stray file")
    print("0 failures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
