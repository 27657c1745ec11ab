#!/usr/bin/env python3
"""check-layers.py [SRC]: reads the sources under src/ and fails, naming the file and
line, when an include points up the floors, when a file names a type of a floor above
its own (a forward declaration `class Engine;` or a use `Engine&`, `platform::Engine`),
or when folders of one floor include each other in a cycle.

The floors, lowest first:
  platform/core                                  log, random, time, guard, events, references
  platform/<service>                             physics, tween, sequence, store, input, audio, haptics, ads,
                                                 share
  platform/scene                                 objects, components, the scene; components
                                                 that wrap a service
  platform/render, platform/ui                   the render and UI components
  platform/runtime                               the Engine that builds everything
  game/common
  game/<subsystem>
  content, autoplay
  app                                            command line, runs, report, author tool
  app/window, app/web                            the hosts (web drives the window's frame)
  app/main                                       the program
A folder includes itself and what lies below it. On the floors of the services, the
components and the game subsystems, folders may include each other sideways as long
as no cycle appears; elsewhere a sideways include is an error. A type belongs to the
folder whose headers define it at the top of a namespace (a class, struct, union, enum
or alias starting a line); a folder that defines a type of that name itself, at any
depth, means its own. Comments, strings and members reached with . or -> are not read.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# Comments, string and character literals (raw strings too), blanked before names are read.
NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s"]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"'
                   r"|'(?:\\.|[^'\\\n])'", re.S)
# A type defined (not only declared): its name, then a base, a body or the line's end.
KIND = r"(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?"
DEFINED = r"(\w+)(?:\s+final)?\s*(?:[:{]|$)"
TOP_TYPE = re.compile(r"^(?:" + KIND + DEFINED + r"|using\s+(\w+)\s*=)", re.M)
ANY_TYPE = re.compile(r"\b(?:" + KIND + DEFINED + r"|using\s+(\w+)\s*=)", re.M)
# A name that is not a member reached through an object.
NAME = re.compile(r"(?<![\w.])(?<!->)[A-Za-z_]\w*")

PLATFORM_SERVICES = {"physics", "tween", "sequence", "store", "input", "audio", "haptics", "ads",
                     "share"}
PLATFORM_COMPONENTS = {"render", "ui"}

# Floor name -> (height, whether its folders may include each other sideways).
FLOORS = {
    "platform/core": (0, False),
    "platform services": (1, True),
    "platform/scene": (2, False),
    "platform components": (3, True),
    "platform/runtime": (4, False),
    "game/common": (5, False),
    "game": (6, True),
    "content": (7, False),
    "autoplay": (7, False),
    "app": (8, False),
    "app/window": (9, False),
    "app/web": (10, False),
    "app/main": (11, False),
}


def folder_of(path):
    """The folder unit of a path relative to src/: 'game/course', 'platform/scene', ..."""
    parts = path.split("/")
    if parts[0] in ("game", "platform") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    if parts[0] == "app" and len(parts) > 2 and parts[1] in ("window", "web", "main"):
        return "app/" + parts[1]
    return parts[0]


def floor_of(unit):
    """The floor a folder stands on, or None for a folder of no known floor."""
    if unit in FLOORS:
        return unit
    top, _, sub = unit.partition("/")
    if top == "platform":
        if sub in PLATFORM_SERVICES:
            return "platform services"
        if sub in PLATFORM_COMPONENTS:
            return "platform components"
        return None
    if top == "game" and sub:
        return "game"
    return None


def may_reach(unit, tunit):
    """Whether a file of `unit` may include or name what `tunit` holds: its own folder,
    a lower floor, or a folder beside it on a floor whose folders may (cycles aside)."""
    if tunit == unit:
        return True
    floor, tfloor = floor_of(unit), floor_of(tunit)
    height, sideways = FLOORS[floor]
    theight = FLOORS[tfloor][0]
    return theight < height or (tfloor == floor and sideways)


def code_of(text):
    """The text with comments and literals blanked out, lines kept where they were."""
    return NOISE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def names_defined(pattern, code):
    return {a or b for a, b in pattern.findall(code)}


def type_owners(codes):
    """Type name -> the folders on a known floor whose headers define it at the top."""
    owners = {}
    for rel, code in codes.items():
        unit = folder_of(rel)
        if rel.endswith(".h") and floor_of(unit):
            for name in names_defined(TOP_TYPE, code):
                owners.setdefault(name, set()).add(unit)
    return owners


def type_errors(codes):
    """An error for the first line of each file that names a type it may not reach."""
    owners = type_owners(codes)
    own = {}
    for rel, code in codes.items():
        own.setdefault(folder_of(rel), set()).update(names_defined(ANY_TYPE, code))
    errors = []
    for rel, code in codes.items():
        unit = folder_of(rel)
        if floor_of(unit) is None:
            continue  # reported with its includes
        seen = set()
        for m in NAME.finditer(code):
            name = m.group(0)
            if name in seen or name not in owners or name in own[unit]:
                continue
            seen.add(name)
            if any(may_reach(unit, tunit) for tunit in owners[name]):
                continue
            tunit = min(owners[name], key=lambda u: FLOORS[floor_of(u)][0])
            line = code.count("\n", 0, m.start()) + 1
            errors.append(f"src/{rel}:{line}: {unit}/ names {name}, a type of {tunit}/, "
                          "which lies above it (or beside it)")
    return errors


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


def sources(src):
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                full = os.path.join(root, name)
                yield full, os.path.relpath(full, src).replace(os.sep, "/")


def check(src):
    """(errors, sideways graph) of the tree under src."""
    errors = []
    graph = {}
    witness = {}
    codes = {}
    for full, rel in sources(src):
        unit = folder_of(rel)
        floor = floor_of(unit)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        codes[rel] = code_of(text)
        for number, line in enumerate(text.splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            if not os.path.exists(os.path.join(src, target)):
                continue  # a header of the folder itself, or a library's
            tunit = folder_of(target)
            if tunit == unit:
                continue
            where = f"src/{rel}:{number}"
            if floor is None:
                errors.append(f"{where}: src/{unit}/ stands on no known floor")
                break
            tfloor = floor_of(tunit)
            if tfloor is None:
                errors.append(f"{where}: includes \"{target}\" from src/{tunit}/, "
                              "which stands on no known floor")
                continue
            if not may_reach(unit, tunit):
                errors.append(f"{where}: {unit}/ includes \"{target}\" from {tunit}/, "
                              "which lies above it (or beside it)")
            elif tfloor == floor:
                graph.setdefault(unit, set()).add(tunit)
                witness.setdefault((unit, tunit), where)
    errors += type_errors(codes)
    cycle = find_cycle(graph)
    if cycle:
        steps = [f"  {a} -> {b} ({witness[(a, b)]})" for a, b in zip(cycle, cycle[1:])]
        errors.append("folders of one floor include each other in a cycle:\n" + "\n".join(steps))
    return errors, graph


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src")
    src = os.path.normpath(src)
    errors, graph = check(src)
    if errors:
        print("Layer check failed:", file=sys.stderr)
        for e in errors:
            print("  " + e, file=sys.stderr)
        return 1
    folders = {folder_of(rel) for _, rel in sources(src)}
    print(f"Layer check: {len(folders)} folders on {len(FLOORS)} floors, "
          f"{sum(len(v) for v in graph.values())} sideways includes, no upward include or type, "
          "no cycle.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
