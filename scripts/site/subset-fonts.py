#!/usr/bin/env python3
"""subset-fonts.py OUT_DIR FONT... --texts JSON...: cuts each font down to the letters
the game can draw and writes it into OUT_DIR under its own file name.

Kept: every character of every string in the JSON files (the scene, the parts it
includes, the advert units; names and paths come along, which costs a few ASCII
letters at most), the figures and signs that scores and counters are written with,
and the whole of Latin-1, so a changed text does not lose its letters. Hinting is
dropped (the game rasterises signed distances, unhinted); kerning is kept."""
import argparse
import json
import os
import subprocess
import sys
import tempfile

# Printable ASCII and Latin-1's letters and signs.
LATIN1 = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
# What numbers are written with: integers, "%g" multipliers ("1e+07x"), signs.
FIGURES = "0123456789+-x.,:%/e"


def strings_of(value, found):
    if isinstance(value, str):
        found.update(ord(c) for c in value)
    elif isinstance(value, dict):
        for key, item in value.items():
            found.update(ord(c) for c in key)
            strings_of(item, found)
    elif isinstance(value, list):
        for item in value:
            strings_of(item, found)


def characters_of(path, found, seen):
    path = os.path.realpath(path)
    if path in seen:
        return
    seen.add(path)
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        sys.exit(f"subset-fonts.py: cannot read {path}: {e}")
    strings_of(data, found)
    # A scene may name part files beside it; their texts count too.
    parts = data.get("include", []) if isinstance(data, dict) else []
    for part in parts if isinstance(parts, list) else []:
        if isinstance(part, str):
            characters_of(os.path.join(os.path.dirname(path), part), found, seen)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir")
    parser.add_argument("fonts", nargs="+")
    parser.add_argument("--texts", nargs="+", required=True)
    args = parser.parse_args()
    wanted = set(LATIN1) | {ord(c) for c in FIGURES}
    seen = set()
    for path in args.texts:
        characters_of(path, wanted, seen)
    wanted = {c for c in wanted if c >= 0x20 and not 0xD800 <= c < 0xE000}
    os.makedirs(args.out_dir, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as listing:
        listing.write("\n".join(f"U+{c:04X}" for c in sorted(wanted)))
    try:
        for font in args.fonts:
            out = os.path.join(args.out_dir, os.path.basename(font))
            # Written beside, then renamed: a stopped build never leaves half a font.
            partial = out + ".partial"
            subprocess.run(["pyftsubset", font, f"--unicodes-file={listing.name}",
                            f"--output-file={partial}", "--no-hinting",
                            "--layout-features=kern", "--drop-tables+=FFTM"], check=True)
            os.replace(partial, out)
    finally:
        os.unlink(listing.name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
