#!/usr/bin/env python3
"""make-manpage.py PROGRAM VERSION DATE OUT [BINDIR DATADIR]: writes the manual
page skyputt(6) from the program's own `--help` and `author --help`, so the page
and the command line never disagree. BINDIR and DATADIR are where the install
puts the program and its data (default /usr/bin and /usr/share/skyputt; Debian's
package keeps them in /usr/games and /usr/share/games/skyputt)."""
import os
import re
import subprocess
import sys


def roff(text):
    """Plain text as roff: backslashes and hyphens escaped, no line led by a dot."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return re.sub(r"^([.'])", r"\\&\1", text, flags=re.M)


def description_column(lines):
    """The column where most option lines' descriptions begin."""
    columns = {}
    for line in lines:
        match = re.match(r"^  -\S.*?\s{2,}(?=\S)", line)
        if match:
            columns[match.end()] = columns.get(match.end(), 0) + 1
    return max(columns, key=columns.get) if columns else None


def split_option(line, column):
    """(option, description) of one option line. An option too long for its
    column is followed by a single space, so the column decides, not the gap."""
    if column and len(line) > column and line[column - 1] == " " and line[column] != " ":
        head = line[:column].rstrip()
        if " " not in line[len(head):column].strip():
            return head.strip(), line[column:].strip()
    match = re.match(r"^  (-\S.*?)(?:\s{2,}(.*))?$", line)
    return match.group(1), match.group(2)


def options_section(lines):
    """Option lines ("  --name VALUE   what it does") as .TP items."""
    out = []
    column = description_column(lines)
    for line in lines:
        if not re.match(r"^  -\S", line):
            continue
        option, description = split_option(line, column)
        out += [".TP", "\\fB" + roff(option) + "\\fR"]
        if description:
            out.append(roff(description))
    return out


def help_of(program, *args):
    return subprocess.run([program, *args, "--help"], check=True, capture_output=True,
                          text=True).stdout


def main():
    program, version, date, out = sys.argv[1:5]
    bindir = sys.argv[5] if len(sys.argv) > 5 else "/usr/bin"
    datadir = sys.argv[6] if len(sys.argv) > 6 else "/usr/share/skyputt"
    relative = os.path.relpath(datadir, bindir)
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
        ".I " + roff(datadir) + "/",
        "The game's data, found from the program's own folder: beside it (a build tree),",
        "else in \\fI" + roff(relative) + "\\fR (the installed \\fI" +
        roff(bindir + "/skyputt") + "\\fR reads \\fI" + roff(datadir) + "\\fR).",
        ".TP",
        ".I ~/.local/share/Skyputt/skyputt/settings.json",
        "The saved progress (coins, level, skins, sticks), unless \\fB\\-\\-save\\-dir\\fR",
        "names another folder.",
    ]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(page) + "\n")


if __name__ == "__main__":
    main()
