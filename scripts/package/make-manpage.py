#!/usr/bin/env python3
"""make-manpage.py PROGRAM VERSION DATE OUT: writes the manual page skyputt(6)
from the program's own `--help` and `author --help`, so the page and the
command line never disagree."""
import re
import subprocess
import sys


def roff(text):
    """Plain text as roff: backslashes and hyphens escaped, no line led by a dot."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return re.sub(r"^([.'])", r"\\&\1", text, flags=re.M)


def options_section(lines):
    """Option lines ("  --name VALUE   what it does") as .TP items."""
    out = []
    for line in lines:
        match = re.match(r"^  (-\S.*?)(?:\s{2,}(.*))?$", line)
        if match:
            out += [".TP", "\\fB" + roff(match.group(1)) + "\\fR"]
            if match.group(2):
                out.append(roff(match.group(2)))
    return out


def help_of(program, *args):
    return subprocess.run([program, *args, "--help"], check=True, capture_output=True,
                          text=True).stdout


def main():
    program, version, date, out = sys.argv[1:5]
    game = help_of(program).splitlines()
    author = help_of(program, "author").splitlines()
    options = [line for line in game if line.startswith("  -")]
    tail = game[game.index(options[-1]) + 1:]
    exit_codes = " ".join(line.strip() for line in tail if line.strip())
    exit_codes = re.sub(r"^Exit codes:\s*", "", exit_codes)
    page = [
        f'.TH SKYPUTT 6 "{date}" "skyputt {version}" "Games"',
        ".SH NAME",
        "skyputt \\- golf arcade game of floating platforms",
        ".SH SYNOPSIS",
        ".B skyputt",
        "[\\fIoptions\\fR]",
        ".br",
        ".B skyputt author",
        "[\\fB\\-\\-scene\\fR \\fIFILE\\fR] \\fIcommand\\fR [\\fIoptions\\fR]",
        ".SH DESCRIPTION",
        "Drag like a slingshot to aim, lift to shoot: the ball flies to the next floating",
        "platform. Landings are rated by the ring of the target the ball hits, skipping",
        "platforms multiplies the points, and a fall ends the game. Story mode plays",
        "prepared levels, endless mode spawns platforms for ever; points become coins.",
        ".PP",
        "Without \\fB\\-\\-headless\\fR the game opens a window, which needs a display.",
        ".SH OPTIONS",
        *options_section(options),
        ".SH LEVEL DESIGN",
        "The level designer's commands edit the story levels of a scene file:",
        ".PP",
        ".nf",
        *[roff(line) for line in author],
        ".fi",
        ".SH EXIT STATUS",
        roff(exit_codes),
        ".SH ENVIRONMENT",
        ".TP",
        ".B SKYPUTT_DATA_DIR",
        "The folder the game reads its data from (scene.json, adverts.json and the fonts",
        "in fonts/), in place of the one found beside the program.",
        ".SH FILES",
        ".TP",
        ".I share/skyputt/",
        "The game's data, found from the program's own folder: beside it (a build tree),",
        "else in \\fI../share/skyputt\\fR (an installed \\fI/usr/bin/skyputt\\fR reads",
        "\\fI/usr/share/skyputt\\fR).",
        ".TP",
        ".I ~/.local/share/Skyputt/skyputt/settings.json",
        "The saved progress (coins, level, skins, sticks), unless \\fB\\-\\-save\\-dir\\fR",
        "names another folder.",
    ]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(page) + "\n")


if __name__ == "__main__":
    main()
