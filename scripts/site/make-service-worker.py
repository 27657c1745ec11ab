#!/usr/bin/env python3
"""make-service-worker.py SITE: writes SITE/service-worker.js, the browser build's offline
copy, listing every file in SITE (whatever their names) and named after a hash of their
names and contents, so any change to the build is a new version. Compressed copies
(.br, .gz) are left out: the server picks the encoding of the plain name. Run it as
the last step of the site's assembly."""
import hashlib
import json
import os
import sys

WORKER = "service-worker.js"
TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "app", "web",
                        "page", WORKER)
SKIPPED = (".br", ".gz")


def site_files(site):
    """The site's files as paths relative to it, '/'-separated, sorted."""
    found = []
    for root, dirs, files in os.walk(site):
        dirs.sort()
        for name in files:
            path = os.path.relpath(os.path.join(root, name), site).replace(os.sep, "/")
            if path not in (WORKER, WORKER + ".tmp") and not path.endswith(SKIPPED) and not name.startswith("."):
                found.append(path)
    return sorted(found)


def version_of(site, files, template):
    digest = hashlib.sha256(template.encode())
    for path in files:
        digest.update(path.encode() + b"\0")
        with open(os.path.join(site, path), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    return digest.hexdigest()[:16]


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: make-service-worker.py SITE (a folder)")
    site = sys.argv[1]
    with open(TEMPLATE, encoding="utf-8") as f:
        template = f.read()
    files = site_files(site)
    if "index.html" not in files:
        sys.exit(f"make-service-worker.py: {site} has no index.html")
    worker = template.replace("'@VERSION@'", json.dumps(version_of(site, files, template)))
    worker = worker.replace("[/* @FILES@ */]", json.dumps(files))
    out = os.path.join(site, WORKER)
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write(worker)
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
