#!/usr/bin/env python3
"""preprocessed_lines.py [SOURCE_DIR] [FOLDER]: how many lines the compiler reads for
each source under src/FOLDER (default: game), preprocessed (g++ -E) with the flags
of a Release configuration of the tree (made in a temporary folder, one unit a
file): the median, the lightest and the heaviest, and a typical source (the one at
the median); then the same of each header of the folder alone."""
import json
import os
import shlex
import statistics
import subprocess
import sys
import tempfile


def preprocess_command(entry):
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    if os.path.basename(words[0]) == "ccache":
        words = words[1:]
    out, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word == "-o":
            skip = True
        elif word != "-c":
            out.append(word)
    return out + ["-E"]


def main():
    source = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    folder = sys.argv[2] if len(sys.argv) > 2 else "game"
    with tempfile.TemporaryDirectory() as build:
        subprocess.run(["cmake", "-S", source, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                        "-DSKYPUTT_UNITY=OFF", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
                       capture_output=True, check=True)
        with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
            entries = json.load(f)
        return report(entries, folder, source)


def report(entries, folder, source):
    counts = []
    for entry in entries:
        path = entry["file"]
        marker = f"/src/{folder}/"
        if marker not in path:
            continue
        done = subprocess.run(preprocess_command(entry), cwd=entry["directory"],
                              capture_output=True, text=True, check=True)
        counts.append((done.stdout.count("\n"), path.split("/src/", 1)[1]))
    if not counts:
        print(f"no sources under src/{folder}/ in {source}", file=sys.stderr)
        return 1
    print_counts(counts, f"sources under src/{folder}/")
    # Each header alone, with the flags of that folder's sources.
    flags = preprocess_command(next(e for e in entries if f"/src/{folder}/" in e["file"]))
    flags = [w for w in flags[1:-1] if w.startswith(("-I", "-D", "-std", "-isystem"))]
    headers = []
    root = os.path.join(source, "src", folder)
    for where, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith(".h"):
                path = os.path.join(where, name)
                done = subprocess.run(["g++", *flags, "-x", "c++", "-E", path],
                                      capture_output=True, text=True, check=True)
                headers.append((done.stdout.count("\n"), path.split("/src/", 1)[1]))
    print_counts(headers, f"headers under src/{folder}/, each alone")
    return 0


def print_counts(counts, what):
    counts.sort()
    median = statistics.median(c for c, _ in counts)
    typical = counts[len(counts) // 2]
    print(f"{len(counts)} {what}, preprocessed lines:")
    print(f"  median   {median:>9,.0f}")
    print(f"  lightest {counts[0][0]:>9,}  {counts[0][1]}")
    print(f"  heaviest {counts[-1][0]:>9,}  {counts[-1][1]}")
    print(f"  typical  {typical[0]:>9,}  {typical[1]}")


if __name__ == "__main__":
    sys.exit(main())
