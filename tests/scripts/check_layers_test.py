#!/usr/bin/env python3
"""The layer check on small planted trees: each case writes a few sources with the
includes and code named, runs scripts/checks/check-layers.py on them and expects it to pass
or to name the offending line."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "checks", "check-layers.py")

# A tree that keeps every rule: each source and the headers it includes.
GOOD = {
    "platform/core/Log.h": [],
    "platform/core/Ref.h": ["platform/core/Log.h"],
    "platform/physics/PhysicsSpace.h": ["platform/core/Ref.h"],
    "platform/tween/TweenRunner.h": ["platform/core/Log.h"],
    "platform/scene/Scene.h": ["platform/physics/PhysicsSpace.h", "platform/tween/TweenRunner.h"],
    "platform/render/Camera.h": ["platform/scene/Scene.h"],
    "platform/ui/Canvas.h": ["platform/render/Camera.h"],
    "platform/runtime/Engine.h": ["platform/scene/Scene.h"],
    "platform/runtime/Engine.cpp": ["platform/ui/Canvas.h", "platform/scene/Scene.h"],
    "game/common/Keys.h": ["platform/core/Log.h"],
    "game/course/Level.h": ["game/common/Keys.h", "platform/runtime/Engine.cpp"],
    "game/shot/Ball.h": ["game/course/Level.h"],
    "content/Loader.cpp": ["game/shot/Ball.h"],
    "app/Options.h": ["content/Loader.cpp"],
    "app/window/WindowApp.h": ["app/Options.h"],
    "app/web/WebGame.cpp": ["app/window/WindowApp.h"],
    "app/main/Main.cpp": ["app/window/WindowApp.h", "app/Options.h"],
}
# The types the tree's headers define, after their includes.
TYPES = {
    "platform/core/Log.h": "namespace platform {\nclass Log {};\n}",
    "platform/scene/Scene.h": "namespace platform {\nclass Scene {\n    struct Slot {};\n};\n}",
    "platform/runtime/Engine.h": "namespace platform {\nclass Engine : public Base {};\n}",
    "game/course/Level.h":
        "namespace game {\nclass Level final {};\nenum class Mode : int { Story };\n}",
    "game/shot/Ball.h": "namespace game {\nstruct Ball {\n};\n}",
    "app/Options.h": "namespace app {\nusing Options = int;\n}",
}


def run_on(tree, code=None):
    code = {**TYPES, **(code or {})}
    with tempfile.TemporaryDirectory() as src:
        for path, includes in tree.items():
            full = os.path.join(src, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write("#pragma once\n" + "".join(f'#include "{i}"\n' for i in includes))
                f.write(code.get(path, "") + "\n")
        done = subprocess.run([sys.executable, SCRIPT, src], capture_output=True, text=True)
        return done.returncode, done.stderr


def planted(path, include):
    tree = {k: list(v) for k, v in GOOD.items()}
    tree.setdefault(path, []).append(include)
    return tree


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_floors_passes(self):
        code, err = run_on(GOOD)
        self.assertEqual(code, 0, err)

    def test_an_include_up_or_across_a_floor_fails_naming_its_line(self):
        cases = [
            # (file, planted include, words the report must hold)
            ("platform/physics/PhysicsSpace.h", "platform/scene/Scene.h",
             "src/platform/physics/PhysicsSpace.h:3"),
            ("platform/core/Ref.h", "platform/tween/TweenRunner.h", "src/platform/core/Ref.h:3"),
            ("platform/scene/Scene.h", "platform/runtime/Engine.cpp", "src/platform/scene/Scene.h:4"),
            ("platform/scene/Scene.h", "platform/ui/Canvas.h", "lies above it"),
            ("platform/runtime/Engine.cpp", "game/common/Keys.h", "src/platform/runtime/Engine.cpp:4"),
            ("game/common/Keys.h", "game/shot/Ball.h", "src/game/common/Keys.h:3"),
            ("content/Loader.cpp", "app/Options.h", "src/content/Loader.cpp:3"),
            ("app/Options.h", "app/window/WindowApp.h", "src/app/Options.h:3"),
            ("app/window/WindowApp.h", "app/main/Main.cpp", "src/app/window/WindowApp.h:3"),
        ]
        for path, include, words in cases:
            with self.subTest(path=path, include=include):
                code, err = run_on(planted(path, include))
                self.assertEqual(code, 1)
                self.assertIn(words, err)

    def test_a_cycle_between_folders_of_one_floor_fails(self):
        cases = [
            ("platform/tween/TweenRunner.h", "platform/physics/PhysicsSpace.h",
             "platform/physics/PhysicsSpace.h", "platform/tween/TweenRunner.h"),
            ("platform/render/Camera.h", "platform/ui/Canvas.h",
             None, None),  # ui already includes render
            ("game/course/Level.h", "game/shot/Ball.h", None, None),
        ]
        for path, include, second_path, second_include in cases:
            with self.subTest(path=path, include=include):
                tree = planted(path, include)
                if second_path:
                    tree[second_path].append(second_include)
                code, err = run_on(tree)
                self.assertEqual(code, 1)
                self.assertIn("in a cycle", err)

    def test_a_type_of_a_floor_above_named_below_fails_naming_its_line(self):
        cases = [
            # (file, code planted in place of its types, the line named, the type)
            ("platform/scene/Scene.h", "class Engine;", 4, "Engine"),
            ("platform/scene/Scene.h", "platform::Engine& engine();", 4, "Engine"),
            ("platform/ui/Canvas.h", "void Bind(\n    Engine& engine);", 4, "Engine"),
            ("platform/core/Log.h", "Scene* scene = nullptr;", 2, "Scene"),
            ("platform/runtime/Engine.cpp", "game::Ball* ball = nullptr;", 4, "Ball"),
            ("game/common/Keys.h", "class Level;", 3, "Level"),
            ("game/common/Keys.h", "int story = int(game::Mode::Story);", 3, "Mode"),
            ("content/Loader.cpp", "app::Options options;", 3, "Options"),
            # A quote in a character literal opens no string that would hide the rest.
            ("platform/scene/Scene.h", "char q = '\"'; Engine* e; const char* s = \"\";", 4,
             "Engine"),
        ]
        for path, code, line, name in cases:
            with self.subTest(path=path, code=code):
                returned, err = run_on(GOOD, {path: code})
                self.assertEqual(returned, 1, err)
                self.assertIn(f"src/{path}:{line}: ", err)
                self.assertIn(f"names {name}, a type of", err)

    def test_a_name_that_is_no_use_of_a_type_above_passes(self):
        cases = [
            ("platform/scene/Scene.h", "// Engine::Frame drives it"),
            ("platform/scene/Scene.h", "/* an Engine\n   of sorts */ int n;"),
            ("platform/scene/Scene.h", 'const char* kName = "Engine& \\" Level";'),
            ("platform/scene/Scene.h", 'const char* kRaw = R"x(" class Engine; ")x";'),
            ("platform/scene/Scene.h", "int n = state.Level + handle->Engine;"),
            # The floor's own type of that name, however deep it is defined.
            ("platform/scene/Scene.h", "namespace detail {\n    struct Level {};\n}"),
            # Down the floors and sideways on the game's floor.
            ("game/course/Level.h", "platform::Engine& engine();"),
            ("game/shot/Ball.h", "game::Level* level = nullptr;"),
            ("app/window/WindowApp.h", "app::Options options;"),
        ]
        for path, code in cases:
            with self.subTest(path=path, code=code):
                returned, err = run_on(GOOD, {path: code})
                self.assertEqual(returned, 0, err)

    def test_a_platform_folder_of_no_floor_fails(self):
        code, err = run_on(planted("platform/Loose.h", "platform/core/Log.h"))
        self.assertEqual(code, 1)
        self.assertIn("no known floor", err)

    def test_the_repository_passes(self):
        done = subprocess.run([sys.executable, SCRIPT], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)


if __name__ == "__main__":
    unittest.main()
