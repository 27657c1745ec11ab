#!/usr/bin/env python3
"""scene-mutator.py PROGRAM [--scene FILE] [--jobs N] [--seconds S] [--only TYPE.FIELD]
                  [--memory-limit MB]:
plays the game headless on copies of the scene in which one numeric field of one
component type is set, everywhere it appears, to an extreme value (the ends of a
32-bit integer, -1, 0, 1, and +-1e38 for fractions), under a memory limit and a
time limit. A scene may hold any value that loads: each copy must either be
refused at load (exit 3, naming the file) or play to its end (exit 0). A crash, a
hang, an exhausted memory or any other exit is a finding, printed with the field
and the value; the exit status is the number of findings (at most 100).
--memory-limit 0 leaves the memory unbounded (a sanitizer's build reserves far more
address space than it uses).

    scripts/drivers/scene-mutator.py build/skyputt --jobs 8
"""
import argparse
import concurrent.futures
import copy
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile

INT_VALUES = [-2147483648, -1, 0, 1, 2147483647]
FLOAT_VALUES = [-1e38, -1.0, 0.0, 1e38]
MEMORY_MB = 2048


def components(node):
    """Every component entry of an object tree (objects and prefabs)."""
    if not isinstance(node, dict):
        return
    for c in node.get("components") or []:
        if isinstance(c, dict):
            yield c
    for child in node.get("children") or []:
        yield from components(child)


def all_components(doc):
    for o in doc.get("objects") or []:
        yield from components(o)
    for p in (doc.get("prefabs") or {}).values():
        yield from components(p)


def numeric_fields(doc):
    """(type, field) -> whether every number under it is whole, over the scene."""
    fields = {}

    def numbers(value):
        if isinstance(value, bool):
            return
        if isinstance(value, (int, float)):
            yield value
        elif isinstance(value, list):
            for v in value:
                yield from numbers(v)
        elif isinstance(value, dict):
            for v in value.values():
                yield from numbers(v)

    for c in all_components(doc):
        for key, value in c.items():
            found = list(numbers(value)) if key != "type" else []
            if found:
                whole = all(isinstance(n, int) for n in found)
                fields[(c.get("type"), key)] = fields.get((c.get("type"), key), True) and whole
    return fields


def set_numbers(value, to):
    if isinstance(value, bool):
        return value
    if isinstance(value, (int, float)):
        return to
    if isinstance(value, list):
        return [set_numbers(v, to) for v in value]
    if isinstance(value, dict):
        return {k: set_numbers(v, to) for k, v in value.items()}
    return value


def mutated(doc, type_name, field, to):
    out = copy.deepcopy(doc)
    for c in all_components(out):
        if c.get("type") == type_name and field in c:
            c[field] = set_numbers(c[field], to)
    return out


def limiter(megabytes):
    """What a child runs before the program: its address space capped, or nothing."""
    if not megabytes:
        return None
    size = megabytes << 20
    return lambda: resource.setrlimit(resource.RLIMIT_AS, (size, size))


def play(program, scene_file, seconds, save_dir, megabytes):
    command = [program, "--headless", "--autoplay", "--mode", "endless", "--seconds", str(seconds),
               "--scene", scene_file, "--save-dir", save_dir]
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=120,
                              preexec_fn=limiter(megabytes))
    except subprocess.TimeoutExpired:
        return "hung (120 s of wall time)"
    if done.returncode in (0, 3):
        if done.returncode == 3 and scene_file not in done.stderr:
            return "refused without naming the file: " + done.stderr.strip()[:200]
        return None
    tail = done.stderr.strip().splitlines()[-1:] or [""]
    return f"exit {done.returncode}: {tail[0][:200]}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--scene", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets",
                                                        "scene.json"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--only", default=None)
    parser.add_argument("--memory-limit", type=int, default=MEMORY_MB)
    args = parser.parse_args()
    with open(args.scene, encoding="utf-8") as f:
        doc = json.load(f)
    if "include" in doc:
        print(f"scene mutator: {args.scene} includes parts; give it a whole scene", file=sys.stderr)
        return 2
    cases = []
    for (type_name, field), whole in sorted(numeric_fields(doc).items()):
        if args.only and args.only != f"{type_name}.{field}":
            continue
        for to in (INT_VALUES if whole else FLOAT_VALUES):
            cases.append((type_name, field, to))
    findings = []
    with tempfile.TemporaryDirectory(prefix="skyputt-mutator-") as work:
        def run(case):
            type_name, field, to = case
            # A scene that includes parts would need its copies beside them; the
            # shipped one is whole, so the copies go to the scratch folder.
            fd, path = tempfile.mkstemp(prefix="mutated-", suffix=".json", dir=work)
            with os.fdopen(fd, "w", encoding="utf-8") as f:
                json.dump(mutated(doc, type_name, field, to), f)
            save = tempfile.mkdtemp(dir=work)
            try:
                return case, play(args.program, path, args.seconds, save, args.memory_limit)
            finally:
                os.unlink(path)
                shutil.rmtree(save, ignore_errors=True)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for (type_name, field, to), found in pool.map(run, cases):
                if found:
                    findings.append(f"{type_name}.{field} = {to}: {found}")
    for line in findings:
        print(line)
    print(f"scene mutator: {len(cases)} copies of {args.scene}, {len(findings)} findings")
    return min(len(findings), 100)


if __name__ == "__main__":
    sys.exit(main())
