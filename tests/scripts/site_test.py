#!/usr/bin/env python3
"""scripts/site/site.py assembles the static site: hashed names for what the page loads and,
for a split wasm, its two parts, with the page naming each and the sizes its loading bar
counts; a split folder missing a part is an error that leaves the site there as it was."""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(REPO, "scripts", "site", "site.py")

PAGE = """<!doctype html><title>t</title>
<!-- skyputt-files -->
<script src="page.js"></script>
"""
BUILT = {
    "index.html": PAGE.encode(),
    "skyputt.wasm": b"\0asm whole",
    "skyputt.data": b"data",
    "skyputt.js": b"// runtime",
    "page.js": b"// page",
    "manifest.webmanifest": b"{}",
    "icon-192.png": b"png", "icon-512.png": b"png", "icon-maskable-512.png": b"png",
}
SPLIT = {"skyputt.wasm": b"\0asm first part", "skyputt.deferred.wasm": b"\0asm the rest"}


def write(folder, files):
    os.makedirs(folder, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def assemble(*args):
    return subprocess.run([sys.executable, SCRIPT, "assemble", *args], capture_output=True, text=True)


class SiteTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.built = os.path.join(self.folder.name, "out")
        self.split = os.path.join(self.folder.name, "split")
        self.site = os.path.join(self.folder.name, "site")
        write(self.built, BUILT)
        write(self.split, SPLIT)

    def tearDown(self):
        self.folder.cleanup()

    def page(self):
        with open(os.path.join(self.site, "index.html"), encoding="utf-8") as f:
            text = f.read()
        files = json.loads(re.search(r"window\.skyputtFiles = (\{.*?\});", text).group(1))
        self.sizes = json.loads(re.search(r"window\.skyputtSizes = (\{.*?\});", text).group(1))
        preloads = re.findall(r'<link rel="preload" href="([^"]+)"', text)
        return files, preloads

    def content(self, name):
        with open(os.path.join(self.site, name), "rb") as f:
            return f.read()

    def test_the_page_names_each_file_it_loads_by_its_hashed_name(self):
        for split, wasm in ((None, BUILT["skyputt.wasm"]), (self.split, SPLIT["skyputt.wasm"])):
            with self.subTest(split=bool(split)):
                done = assemble(self.built, self.site, *([split] if split else []))
                self.assertEqual(done.returncode, 0, done.stderr)
                files, preloads = self.page()
                self.assertEqual(self.content(files["skyputt.wasm"]), wasm)
                self.assertEqual(self.content(files["skyputt.data"]), b"data")
                self.assertRegex(files["skyputt.wasm"], r"^skyputt\.[0-9a-f]{10}\.wasm$")
                self.assertEqual(self.content(files["skyputt.js"]), BUILT["skyputt.js"])
                # Nothing shares the network with the loading screen's paint: page.js asks later.
                self.assertEqual(preloads, [])
                # The bar counts the bytes the page is given: the part it loads, not the whole.
                self.assertEqual(self.sizes, {"skyputt.wasm": len(wasm), "skyputt.data": len(b"data")})
                if split:
                    rest = files["skyputt.deferred.wasm"]
                    self.assertRegex(rest, r"^skyputt\.deferred\.[0-9a-f]{10}\.wasm$")
                    self.assertEqual(self.content(rest), SPLIT["skyputt.deferred.wasm"])
                else:
                    self.assertNotIn("skyputt.deferred.wasm", files)
                    self.assertFalse([n for n in os.listdir(self.site) if "deferred" in n])

    def test_a_split_folder_missing_a_part_is_an_error_and_the_old_site_stays(self):
        self.assertEqual(assemble(self.built, self.site).returncode, 0)
        before = sorted(os.listdir(self.site))
        for part in SPLIT:
            with self.subTest(missing=part):
                os.remove(os.path.join(self.split, part))
                done = assemble(self.built, self.site, self.split)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(part, done.stderr)
                self.assertEqual(sorted(os.listdir(self.site)), before)
                write(self.split, SPLIT)

    def test_the_packers_random_id_is_the_datas_hash_so_two_links_give_one_script(self):
        scripts = {}
        for link, data in (("one", b"data"), ("two", b"data"), ("other data", b"atad")):
            random_id = "%08x-0000-4000-8000-000000000000" % len(scripts)
            write(self.built, {"skyputt.data": data, "skyputt.js":
                               b'loadPackage({"files":[],"package_uuid":"%s"})' % random_id.encode()})
            self.assertEqual(assemble(self.built, self.site).returncode, 0)
            name = self.page()[0]["skyputt.js"]
            scripts[link] = (name, self.content(name))
            self.assertNotIn(random_id.encode(), scripts[link][1])
        self.assertEqual(scripts["one"], scripts["two"])
        self.assertNotEqual(scripts["one"][1], scripts["other data"][1])


if __name__ == "__main__":
    unittest.main()
