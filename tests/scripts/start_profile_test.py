#!/usr/bin/env python3
"""scripts/site/start-profile.py between the wasm and wasm-split: a recording gives the
names of the functions that ran, and a list of names gives wasm-split's names for them
in a wasm whose imports come first; a list older than the wasm (names gone, functions
new) still gives a split, of what the two share."""
import os
import struct
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(REPO, "scripts", "site", "start-profile.py")


def leb(n):
    out = bytearray()
    while True:
        byte, n = n & 0x7F, n >> 7
        out.append(byte | (0x80 if n else 0))
        if not n:
            return bytes(out)


def name(text):
    return leb(len(text)) + text.encode()


def wasm_with_imports():
    """A module's head: a type section, then imports of two functions with a memory and a
    global between them (only function imports take function indices)."""
    types = b"\x01\x60\x00\x00"
    imports = [name("a") + name("f") + b"\x00\x00",
               name("a") + name("m") + b"\x02\x01\x01\x02",
               name("a") + name("g") + b"\x03\x7f\x00",
               name("a") + name("h") + b"\x00\x00"]
    body = leb(len(imports)) + b"".join(imports)
    return (b"\0asm\1\0\0\0" + b"\x01" + leb(len(types)) + types
            + b"\x02" + leb(len(body)) + body)


# Index 0 and 1 are the imports; 2.. the defined functions, wasm-split's "0", "1", ...
SYMBOLS = "0:glDisable\n1:skyputt_mark\n2:main\n3:game::Title::Show\\28\\29\n4:game::Shop::Open\\28\\29\n5:dlfree\n"


class StartProfileTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.wasm = self.path("skyputt.wasm")
        with open(self.wasm, "wb") as f:
            f.write(wasm_with_imports())
        self.symbols = self.path("skyputt.js.symbols")
        with open(self.symbols, "w") as f:
            f.write(SYMBOLS)

    def tearDown(self):
        self.folder.cleanup()

    def path(self, leaf):
        return os.path.join(self.folder.name, leaf)

    def run_script(self, *args):
        return subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)

    def profile(self, leaf, stamps):
        with open(self.path(leaf), "wb") as f:
            f.write(b"\0" * 8 + struct.pack("<%dI" % len(stamps), *stamps))
        return self.path(leaf)

    def test_a_recording_names_what_ran_in_any_visit(self):
        first = self.profile("p.1", [1, 2, 0, 0])
        second = self.profile("p.2", [3, 0, 0, 4])
        done = self.run_script("record", self.wasm, self.symbols, first, second)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.splitlines(), ["dlfree", "game::Title::Show()", "main"])

    def test_a_profile_of_another_wasm_is_an_error(self):
        done = self.run_script("record", self.wasm, self.symbols, self.profile("p.1", [1, 2, 3]))
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("another wasm", done.stderr)

    def test_a_list_gives_wasm_splits_names_of_what_the_wasm_still_has(self):
        cases = [
            ("the list as recorded", ["main", "game::Title::Show()"], ["0", "1"], ""),
            ("a name the wasm lost, an import listed", ["# a comment", "main", "game::Gone()",
                                                        "glDisable"], ["0"], "1 of the 3"),
            ("an empty list", [], [], ""),
        ]
        for case, names, kept, warning in cases:
            with self.subTest(case):
                with open(self.path("list.txt"), "w") as f:
                    f.write("".join(n + "\n" for n in names))
                done = self.run_script("keep", self.wasm, self.symbols, self.path("list.txt"),
                                       self.path("keep.txt"))
                self.assertEqual(done.returncode, 0, done.stderr)
                with open(self.path("keep.txt")) as f:
                    self.assertEqual(f.read().splitlines(), kept)
                if warning:
                    self.assertIn(warning, done.stderr)
                else:
                    self.assertEqual(done.stderr, "")


if __name__ == "__main__":
    unittest.main()
