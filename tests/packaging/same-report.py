#!/usr/bin/env python3
"""same-report.py A B: exits 0 when two run reports are the same but for their
wall-clock time, else prints the keys that differ and exits 1."""
import json
import sys

WALL = {"wallTime"}


def load(path):
    with open(path, encoding="utf-8") as f:
        return {k: v for k, v in json.load(f).items() if k not in WALL}


a, b = load(sys.argv[1]), load(sys.argv[2])
if a != b:
    keys = sorted(k for k in a.keys() | b.keys() if a.get(k) != b.get(k))
    print(f"{sys.argv[1]} and {sys.argv[2]} differ in: {', '.join(keys)}", file=sys.stderr)
    sys.exit(1)
