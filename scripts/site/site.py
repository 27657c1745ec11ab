#!/usr/bin/env python3
"""site.py: makes the browser build's folder that any static host can serve.

  site.py assemble BUILT SITE [SPLIT]
                                copies the build's files from BUILT into a fresh SITE:
                                the wasm, the packed data and the scripts under
                                content-hashed names (skyputt.3f9a1c0b2d.wasm), the page
                                rewritten to name them; the page, its manifest and icons
                                keep their names. With SPLIT (split-wasm.sh's folder),
                                the wasm is its two parts instead of BUILT's whole one.
  site.py compress SITE         writes a Brotli (.br) and a gzip (.gz) copy beside each
                                file that shrinks, for hosts that send them as they are.

A hashed name never changes its content, so a host may let browsers keep it for a
year (immutable); the page itself must be asked for again (no-cache). serve-web.py
sends those headers; docs/browser.md lists them for other hosts."""
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import uuid

# Files named after their content, and the names the page and emscripten's loader use.
HASHED = ["skyputt.wasm", "skyputt.data", "skyputt.js", "page.js"]
# What the loading screen's bar counts as it arrives (decoded bytes, the sizes here).
LOADING_BAR = ["skyputt.wasm", "skyputt.data"]
# The part of a split wasm that the page fetches after the first frame.
DEFERRED = "skyputt.deferred.wasm"
KEPT = ["index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png"]
# Already compressed, or too small to gain.
NOT_COMPRESSED = (".png", ".br", ".gz")
FILES_MARK = "<!-- skyputt-files -->"
PACKAGE_ID = re.compile(rb'"package_uuid":"[0-9a-f-]*"')


def hashed_name(content, name):
    digest = hashlib.sha256(content).hexdigest()[:10]
    stem, ext = os.path.splitext(name)
    return f"{stem}.{digest}{ext}"


def settled(name, content, built):
    """The file as the site serves it. Emscripten's packer gives the data a random id in
    the script at every link; here it is the data's own hash, so the same build gives
    the same script (and the same name)."""
    if name != "skyputt.js":
        return content
    with open(os.path.join(built, "skyputt.data"), "rb") as f:
        data_id = str(uuid.UUID(hashlib.sha256(f.read()).hexdigest()[:32]))
    return PACKAGE_ID.sub(b'"package_uuid":"%s"' % data_id.encode(), content)


def page_with(page, names, sizes):
    """The page naming the hashed files: its script, the loader's map, and the sizes
    of what its loading bar counts."""
    page, count = re.subn(r'src="page\.js"', f'src="{names["page.js"]}"', page)
    if count != 1:
        sys.exit(f"site.py: index.html names page.js {count} times, not once")
    if page.count(FILES_MARK) != 1:
        sys.exit(f"site.py: index.html lacks the mark {FILES_MARK}")
    # Nothing is preloaded: page.js asks for the wasm and the data once the loading
    # screen is painted, so its paint does not share the network with them, and adds
    # emscripten's script once the data is in.
    files = "<script>window.skyputtFiles = %s;\nwindow.skyputtSizes = %s;</script>" % (
        json.dumps({n: names[n] for n in ("skyputt.wasm", "skyputt.data", "skyputt.js", DEFERRED)
                    if n in names}, sort_keys=True),
        json.dumps({n: sizes[n] for n in LOADING_BAR}, sort_keys=True))
    return page.replace(FILES_MARK, files)


def sources(built, split):
    """Where each hashed file comes from: BUILT, or SPLIT for the wasm's two parts."""
    found = {name: os.path.join(built, name) for name in HASHED}
    if split:
        for name in ("skyputt.wasm", DEFERRED):
            found[name] = os.path.join(split, name)
            if not os.path.isfile(found[name]):
                sys.exit(f"site.py: {split} lacks {name}")
    return found


def assemble(built, site, split=None):
    fresh = site + ".new"
    shutil.rmtree(fresh, ignore_errors=True)
    os.makedirs(fresh)
    names = {}
    sizes = {}
    for name, source in sources(built, split).items():
        with open(source, "rb") as f:
            content = settled(name, f.read(), built)
        names[name] = hashed_name(content, name)
        sizes[name] = len(content)
        with open(os.path.join(fresh, names[name]), "wb") as f:
            f.write(content)
    for name in KEPT:
        if name != "index.html":
            shutil.copyfile(os.path.join(built, name), os.path.join(fresh, name))
    with open(os.path.join(built, "index.html"), encoding="utf-8") as f:
        page = page_with(f.read(), names, sizes)
    with open(os.path.join(fresh, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    # The old folder goes only once the new one is whole.
    old = site + ".old"
    shutil.rmtree(old, ignore_errors=True)
    if os.path.exists(site):
        os.rename(site, old)
    os.rename(fresh, site)
    shutil.rmtree(old, ignore_errors=True)


def compress(site):
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if not os.path.isfile(path) or name.endswith(NOT_COMPRESSED):
            continue
        with open(path, "rb") as f:
            raw = f.read()
        # mtime 0: the same build gives the same bytes.
        packed = {".gz": gzip.compress(raw, 9, mtime=0),
                  ".br": subprocess.run(["brotli", "-c", "-q", "11", path], check=True,
                                        stdout=subprocess.PIPE).stdout}
        for ext, data in packed.items():
            if len(data) < len(raw):
                with open(path + ext, "wb") as f:
                    f.write(data)


def main(argv):
    if len(argv) in (4, 5) and argv[1] == "assemble":
        assemble(*argv[2:])
    elif len(argv) == 3 and argv[1] == "compress":
        compress(argv[2])
    else:
        sys.exit(__doc__)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
