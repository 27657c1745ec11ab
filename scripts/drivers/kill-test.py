#!/usr/bin/env python3
"""kill-test.py [--kills N] [--binary PATH] [--seed S] [--modes a,b,...]

Kills the headless game with SIGKILL at random instants while the bot plays and
the game saves, again and again in one save folder, and after each kill checks:
the save file reads (a JSON object of 32-bit integers, and the game itself loads
it without setting it aside), no coin, level or unlock went backward and no key
vanished, and nothing but settings.json, its lock file and at most the one
temporary file of a save cut short lies in the folder.

The runs "panel", "x5-advert" and "x5-paid" kill a won story game instead: on its
end panel, during its x5 advert, or around the advert's reward. The kill follows
the win as the save shows it, and after it the balance must hold the game's
total (learnt from the same game played through on a copy of the folder), five
times it once the reward was applied, never more and never less.
Prints the figures; exits 1 on the first broken check (naming the kill and the
file), 0 when every kill passed.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

INT32 = range(-2**31, 2**31)
SCENE = []  # --scene FILE for every run, when given
ALLOWED = {"settings.json", "settings.json.tmp", "settings.lock", "runs"}
# The kept runs' folder: a file a run, their index, and a write a kill cut short.
RUN_FILE = re.compile(r"^(endless|story-\d+|daily-\d{4}-\d\d-\d\d)\.run(\.tmp)?$|^index\.txt(\.tmp)?$")

# The runs the kills land in: each plays and saves all the time.
MODES = {
    "endless": ["--mode", "endless", "--autoplay", "--ads", "off"],
    "story": ["--mode", "story", "--autoplay", "--ads", "off"],
    # A weaker bot falls, watches the revive and x5 adverts, and they pay.
    "ads": ["--mode", "story", "--autoplay=0.5", "--ads", "fill=1,latency=0.05,duration=0.2"],
    "endless-ads": ["--mode", "endless", "--autoplay=0.7", "--ads",
                    "fill=1,latency=0.05,duration=0.2"],
}

# The runs killed after a won game, one game each: the bot wins the level, then
# the advert network decides where the kill lands (the network, how long after
# the win the kill may come, and the totals the balance may hold, as factors).
AFTER_WIN = {
    # no advert: the kill lands on the panel (a run killed at all was killed
    # before its continue, which ends it)
    "panel": (["--ads", "off"], 0.002, {1}),
    # an advert that plays for a game hour: the kill lands in it
    "x5-advert": (["--ads", "fill=1,latency=0.05,duration=3600"], 0.3, {1}),
    # a short advert: the kill lands before or after its reward
    "x5-paid": (["--ads", "fill=1,latency=0.05,duration=0.2"], 0.05, {1, 5}),
}
WON_GAME = ["--mode", "story", "--autoplay", "--games", "1"]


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
    runs = os.path.join(folder, "runs")
    if os.path.isdir(runs):
        stray = [name for name in os.listdir(runs) if not RUN_FILE.match(name)]
        if stray:
            raise Broken(f"stray files in the kept runs' folder: {sorted(stray)}")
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


def won_total(binary, folder, seed):
    """The points the bot's next story game wins from this save with this seed,
    played through on a copy (no advert: the game up to its win is the same);
    None when the bot fell on the way (a revive would make the games differ)."""
    copy = tempfile.mkdtemp(prefix="skyputt-kill-ref-")
    try:
        if os.path.exists(os.path.join(folder, "settings.json")):
            shutil.copy(os.path.join(folder, "settings.json"), copy)
        run = subprocess.run([binary, "--headless", "--seed", str(seed), "--save-dir", copy,
                              "--ads", "off", "--report", "-"] + WON_GAME + SCENE,
                             capture_output=True, text=True, timeout=300)
        if run.returncode != 0:
            raise Broken(f"the reference game failed (exit {run.returncode}): {run.stderr}")
        report = json.loads(run.stdout)
        return report["allScores"] if report.get("losses", 0) == 0 else None
    finally:
        shutil.rmtree(copy, ignore_errors=True)


def kill_after_win(binary, folder, mode, seed, rng):
    """Starts the won-game run, kills it a moment after the save shows the win,
    and returns (killed, total, factors) for check_banked; None when this seed's
    game is not one to compare (the bot fell)."""
    ads, longest, factors = AFTER_WIN[mode]
    total = won_total(binary, folder, seed)
    if total is None:
        return None
    level = (read_save(folder) or {}).get("Level", 0)
    game = subprocess.Popen([binary, "--headless", "--seed", str(seed), "--save-dir", folder]
                            + WON_GAME + SCENE + ads,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    deadline = time.monotonic() + 120
    while game.poll() is None and time.monotonic() < deadline:
        try:
            if (read_save(folder) or {}).get("Level", 0) > level:
                break
        except Broken:
            pass  # read as it was replaced; the checks after the kill judge the file
        time.sleep(0.0005)
    time.sleep(rng.uniform(0.0, longest))
    killed = game.poll() is None
    if killed:
        game.send_signal(signal.SIGKILL)
    _, err = game.communicate()
    if game.returncode not in (-signal.SIGKILL, 0):
        raise Broken(f"the game failed by itself (exit {game.returncode}): "
                     f"{err.decode(errors='replace').strip()[-400:]}")
    # A run that ended by itself went through its continue: any reward is in.
    return killed, total, factors if killed else {max(factors)}


def check_banked(before, after, total, factors):
    """The won total is in the balance once (five times it with the reward), never more."""
    gained = after.get("Money", 0) - (before or {}).get("Money", 0)
    allowed = sorted(f * total for f in factors)
    if gained not in allowed:
        raise Broken(f"the balance gained {gained} coins for a game of {total} points "
                     f"(allowed: {allowed})")
    return gained // total if total else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--binary", default=os.environ.get("SKYPUTT_BIN", "build/skyputt"))
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--scene", default=None, help="scene file every run loads")
    parser.add_argument("--modes", default=",".join(list(MODES) + ["shop"] + list(AFTER_WIN)))
    parser.add_argument("--longest", type=float, default=0.6,
                        help="latest kill instant after launch, in seconds")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    modes = args.modes.split(",")
    for m in modes:
        if m not in MODES and m not in AFTER_WIN and m != "shop":
            parser.error(f"unknown mode {m}; known: {', '.join(list(MODES) + list(AFTER_WIN))}")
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
    after_win = {"killed": 0, "ended": 0, "skipped": 0, "five": 0}
    last = None
    try:
        for kill in range(1, args.kills + 1):
            mode = modes[(kill - 1) % len(modes)]
            instant = rng.uniform(0.0, args.longest)
            run_seed = rng.randrange(1 << 30)
            try:
                banked = None
                if mode in AFTER_WIN:
                    banked = kill_after_win(args.binary, folder, mode, run_seed, rng)
                    if banked is None:
                        after_win["skipped"] += 1
                        continue
                    after_win["killed" if banked[0] else "ended"] += 1
                else:
                    cmd = [args.binary, "--headless", "--seed", str(run_seed),
                           "--save-dir", folder, "--games", "100000"] + SCENE + MODES[mode]
                    game = subprocess.Popen(cmd, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.PIPE)
                    time.sleep(instant)
                    if game.poll() is None:
                        game.send_signal(signal.SIGKILL)
                    else:
                        ended_before_kill += 1
                    _, err = game.communicate()
                    if game.returncode not in (-signal.SIGKILL, 0):
                        raise Broken(f"the game failed by itself (exit {game.returncode}): "
                                     f"{err.decode(errors='replace').strip()[-400:]}")
                mid_save += check_files(folder)
                save = read_save(folder)
                check_progress(last, save)
                game_reads(args.binary, folder, save, kill)
                relaunched = read_save(folder)
                check_progress(save, relaunched)
                if banked is not None:
                    _, total, factors = banked
                    if check_banked(last, relaunched, total, factors) == 5:
                        after_win["five"] += 1
                last = relaunched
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
    if any(m in AFTER_WIN for m in modes):
        print(f"after a win: {after_win['killed']} runs killed on the panel or in its advert, "
              f"{after_win['ended']} ended by themselves, {after_win['five']} of them with the "
              f"x5 reward in the balance, {after_win['skipped']} skipped (the bot fell); "
              f"each balance held the won total once or five times, never more")
    print(f"progress at the end: Money {last.get('Money', 0)}, Level {last.get('Level', 0)}, "
          f"BallOpen {last.get('BallOpen', 0)}, sticks bought {sorted(k for k in last if k.endswith('buy'))}; never backward, no file set aside, "
          f"no stray file")
    print("0 failures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
