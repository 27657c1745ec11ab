#!/usr/bin/env python3
"""check-layers.py [SRC]: reads the #include lines under src/ and fails, naming the
file and line, when an include points up the layers or the game folders form a cycle.

The layers, lowest first: platform, game/common, game/<subsystem>, content and
autoplay, app. A layer includes itself and what lies below it; the game
subsystems may include each other sideways, as long as no cycle appears.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

# What each layer may include, besides itself.
ALLOWED = {
    "platform": set(),
    "game/common": {"platform"},
    "game": {"platform", "game/common"},  # and other game subsystems, checked for cycles
    "content": {"platform", "game/common", "game"},
    "autoplay": {"platform", "game/common", "game"},
    "app": {"platform", "game/common", "game", "content", "autoplay"},
}


def folder_of(path):
    """The folder unit of a path relative to src/: 'game/course', 'platform', ..."""
    parts = path.split("/")
    if parts[0] == "game" and len(parts) > 2:
        return "game/" + parts[1]
    return parts[0]


def layer_of(unit):
    if unit == "game/common":
        return "game/common"
    if unit.startswith("game/"):
        return "game"
    return unit


def find_cycle(graph):
    """One cycle of the folder graph as a list of folders, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    src = os.path.normpath(src)
    errors = []
    graph = {}
    witness = {}
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            unit = folder_of(rel)
            layer = layer_of(unit)
            with open(full, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if not os.path.exists(os.path.join(src, target)):
                        continue  # a header of the folder itself, or a library's
                    tunit = folder_of(target)
                    tlayer = layer_of(tunit)
                    where = f"src/{rel}:{number}"
                    if tunit == unit:
                        continue
                    if layer not in ALLOWED:
                        errors.append(f"{where}: src/{unit}/ is no known layer")
                        continue
                    if tlayer == layer == "game":
                        graph.setdefault(unit, set()).add(tunit)
                        witness.setdefault((unit, tunit), where)
                        continue
                    if tlayer == layer and layer != "game":
                        continue
                    if tlayer not in ALLOWED[layer]:
                        errors.append(f"{where}: {unit}/ includes \"{target}\" from {tlayer}/, "
                                      f"which lies above it (or beside it)")
    cycle = find_cycle(graph)
    if cycle:
        steps = [f"  {a} -> {b} ({witness[(a, b)]})" for a, b in zip(cycle, cycle[1:])]
        errors.append("the game folders include each other in a cycle:\n" + "\n".join(steps))
    if errors:
        print("Layer check failed:", file=sys.stderr)
        for e in errors:
            print("  " + e, file=sys.stderr)
        return 1
    print(f"Layer check: {len(graph)} game folders, no upward include, no cycle.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
