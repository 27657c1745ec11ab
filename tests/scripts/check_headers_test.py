#!/usr/bin/env python3
"""The header check on small planted trees: a src/ with a header or two and a tests/
with test sources; each case runs scripts/checks/check-headers.py on them and expects it to
pass or to name the offending file and line."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "checks", "check-headers.py")

HEADER = "#pragma once\nnamespace game {\nclass Ball {\n    static void Describe(int& t);\n};\n}\n"

# A test file as they are written: includes, then its cases in its own namespace. The
# braces in its text, comments and characters must not count.
GOOD_TEST = """// A case's helpers { stay inside.
#include <gtest/gtest.h>

#include "game/Ball.h"
#define SEEN(x) \\
    (x)

extern char** environ;

namespace ball_roll_test {
namespace {

/* } */
const char* kScene = R"({"objects": [}})";
const char kOpen = '{';
const char* kClose = "}\\"}";
const char* kSlashes = "}//{";  // a "//" in a string is no comment
const int kMillion = 1'000'000;

TEST(BallRoll, Rolls) { EXPECT_TRUE(SEEN(true)); }

}  // namespace
}  // namespace ball_roll_test
"""

GOOD_FIXTURE = '#include "game/game_flow/FlowFixture.h"\nnamespace flow_fixture {\nint Frames() { return 3; }\n}\n'


def run_on(files):
    with tempfile.TemporaryDirectory() as root:
        tree = {"src/game/Ball.h": HEADER, "tests/game/BallRollTest.cpp": GOOD_TEST,
                "tests/game/game_flow/FlowFixture.cpp": GOOD_FIXTURE}
        tree.update(files)
        for path, text in tree.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, os.path.join(root, "src")],
                              capture_output=True, text=True)
        return done.returncode, done.stderr


class CheckHeadersTest(unittest.TestCase):
    def test_a_tree_that_keeps_every_rule_passes(self):
        code, err = run_on({})
        self.assertEqual(code, 0, err)

    def test_code_outside_the_files_namespace_fails_naming_its_line(self):
        cases = [
            # (file, its text, words the report must hold)
            ("tests/game/BallRollTest.cpp",
             "#include <gtest/gtest.h>\n\nnamespace game {\nTEST(BallRoll, Rolls) {}\n}\n",
             "tests/game/BallRollTest.cpp:3: namespace game opens where namespace "
             "ball_roll_test should"),
            ("tests/game/BallRollTest.cpp",
             "#include <gtest/gtest.h>\nnamespace {\nint Helper() { return 1; }\n}\n",
             "tests/game/BallRollTest.cpp:2: 'namespace {' is outside a namespace"),
            ("tests/game/BallRollTest.cpp",
             GOOD_TEST.replace("namespace ball_roll_test {", "using game::Ball;\n\nnamespace ball_roll_test {"),
             "tests/game/BallRollTest.cpp:10: 'using game::Ball;' is outside a namespace"),
            ("tests/game/BallRollTest.cpp", GOOD_TEST + "\nTEST(BallRoll, Strays) {}\n",
             "tests/game/BallRollTest.cpp:25: 'TEST(BallRoll, Strays) {}' is outside"),
            ("tests/game/game_flow/FlowFixture.cpp",
             "namespace {\nint Frames() { return 3; }\n}\n",
             "tests/game/game_flow/FlowFixture.cpp:1: 'namespace {' is outside a namespace"),
            ("tests/platform/scene/SceneGraphTest.cpp",
             "namespace scene_test {\nTEST(Scene, Holds) {}\n}\n",
             "namespace scene_test opens where namespace scene_graph_test should"),
        ]
        for path, text, words in cases:
            with self.subTest(path=path, words=words):
                code, err = run_on({path: text})
                self.assertEqual(code, 1, err)
                self.assertIn(words, err)
                self.assertIn("1 test sources with code outside their namespace", err)

    def test_a_describe_body_in_a_header_still_fails(self):
        code, err = run_on({"src/game/Ball.h": HEADER.replace(
            "Describe(int& t);", "Describe(int& t) { t = 1; }")})
        self.assertEqual(code, 1, err)
        self.assertIn("src/game/Ball.h:4: Describe is defined in a header", err)

    def test_the_checkouts_own_tree_passes(self):
        done = subprocess.run([sys.executable, SCRIPT], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)


if __name__ == "__main__":
    unittest.main()
