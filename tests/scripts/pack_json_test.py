#!/usr/bin/env python3
"""scripts/site/pack-json.py drops only the spaces between tokens: the packed scene reads
as the same values, in the same order, with every string kept to the letter."""
import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(REPO, "scripts", "site", "pack-json.py")
_found = importlib.util.spec_from_file_location("pack_json", SCRIPT)
pack_json = importlib.util.module_from_spec(_found)
_found.loader.exec_module(pack_json)


class PackJsonTest(unittest.TestCase):
    def test_texts(self):
        cases = [
            ('{ "a" : [ 1 , 2 ] }', '{"a":[1,2]}'),
            ('{"text": "two  words\\n and\\ttabs"}', '{"text":"two  words\\n and\\ttabs"}'),
            ('{"quote": "say \\" hi \\\\", "b": 1}', '{"quote":"say \\" hi \\\\","b":1}'),
            ('\n\t{\r\n"k":\n true }\n', '{"k":true}'),
            ('{"n": 1.50e+3}', '{"n":1.50e+3}'),  # numbers as written
            ('{"ü ñ": "é è"}', '{"ü ñ":"é è"}'),
        ]
        for text, packed in cases:
            with self.subTest(text=text):
                self.assertEqual(pack_json.pack(text), packed)

    def test_the_shipped_scene_reads_the_same(self):
        for name in ("scene.json", "adverts.json"):
            with self.subTest(name=name):
                with open(os.path.join(REPO, "assets", name), encoding="utf-8") as f:
                    text = f.read()
                packed = pack_json.pack(text)
                # object_pairs_hook keeps every key in order, repeats too
                read = lambda t: json.loads(t, object_pairs_hook=lambda pairs: pairs)
                self.assertEqual(read(packed), read(text))
                self.assertLess(len(packed), len(text))

    def test_bad_json_stops_with_its_place(self):
        with tempfile.TemporaryDirectory() as dir:
            source = os.path.join(dir, "bad.json")
            target = os.path.join(dir, "out.json")
            with open(source, "w") as f:
                f.write('{"objects": [\n  {"name": "A",}\n]}')
            run = subprocess.run([sys.executable, SCRIPT, source, target],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("bad.json:2:", run.stderr)
            self.assertFalse(os.path.exists(target))


if __name__ == "__main__":
    unittest.main()
