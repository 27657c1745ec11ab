#!/usr/bin/env python3
"""start-profile.py: the start profile, the names of the wasm's functions a player's start
meets (src/app/web/start-profile.txt), between the build's wasm and wasm-split.

  start-profile.py record WASM SYMBOLS PROFILE... > LIST
        the functions that ran in any of PROFILE (written by a wasm that
        `wasm-split --instrument` made of WASM), by name, sorted, one a line.
  start-profile.py keep WASM SYMBOLS LIST OUT
        writes OUT, the same functions as wasm-split names them in WASM (a wasm
        without names), for `wasm-split --keep-funcs @OUT`. A listed name this wasm
        lacks is left out; a function of it the list lacks goes to the rest.

SYMBOLS is the link's symbol map (em++ --emit-symbol-map: "INDEX:NAME" a line, imports
first). Names, not indices: the list stays right for every function that keeps its name
when the code around it changes. LIST lines starting with '#' are comments."""
import re
import struct
import sys

HEADER = b"\0asm\1\0\0\0"
IMPORT_SECTION = 2
FUNCTION_IMPORT = 0


def leb(data, at):
    """An unsigned LEB128 number at `at`, and where the next field starts."""
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def imported_functions(wasm):
    """How many of the wasm's functions are imports: they come first in its index space."""
    with open(wasm, "rb") as f:
        data = f.read()
    if not data.startswith(HEADER):
        sys.exit(f"start-profile.py: {wasm} is not a wasm module")
    at = len(HEADER)
    while at < len(data):
        section, at = data[at], at + 1
        size, at = leb(data, at)
        if section == IMPORT_SECTION:
            return count_function_imports(data, at)
        at += size
    return 0


def count_function_imports(data, at):
    count, at = leb(data, at)
    functions = 0
    for _ in range(count):
        for _name in ("module", "field"):
            length, at = leb(data, at)
            at += length
        kind, at = data[at], at + 1
        if kind == FUNCTION_IMPORT:
            functions += 1
            _, at = leb(data, at)  # its type
        elif kind == 1:  # a table: its element type, then its limits
            at = limits(data, at + 1)
        elif kind == 2:  # a memory: its limits
            at = limits(data, at)
        elif kind == 3:  # a global: its type and mutability
            at += 2
        elif kind == 4:  # a tag: its attribute and type
            _, at = leb(data, at + 1)
        else:
            sys.exit(f"start-profile.py: an import of unknown kind {kind}")
    return functions


def limits(data, at):
    flags, at = data[at], at + 1
    _, at = leb(data, at)
    if flags & 1:
        _, at = leb(data, at)
    return at


def unescaped(name):
    """The symbol map writes a name's spaces and brackets as \\XX (hex)."""
    return re.sub(r"\\([0-9a-fA-F]{2})", lambda m: chr(int(m.group(1), 16)), name)


def symbols(path):
    """Each function's index and name, from the symbol map."""
    found = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            index, sep, name = line.rstrip("\n").partition(":")
            if sep and index.isdigit():
                found.append((int(index), unescaped(name)))
    return found


def listed(path):
    with open(path, encoding="utf-8") as f:
        return {line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")}


def record(wasm, symbol_map, profiles):
    imports = imported_functions(wasm)
    functions = symbols(symbol_map)
    ran = set()
    for path in profiles:
        with open(path, "rb") as f:
            profile = f.read()
        # wasm-split's profile: the module's hash, then a time for each defined function
        # (0: it never ran).
        stamps = struct.unpack("<%dI" % ((len(profile) - 8) // 4), profile[8:])
        if len(stamps) != len(functions) - imports:
            sys.exit(f"start-profile.py: {path} has {len(stamps)} functions, {wasm} "
                     f"{len(functions) - imports}: a profile of another wasm")
        ran.update(i for i, stamp in enumerate(stamps) if stamp)
    names = {name for index, name in functions if index - imports in ran}
    return sorted(names)


def keep(wasm, symbol_map, list_path, out):
    imports = imported_functions(wasm)
    wanted = listed(list_path)
    kept, present = [], set()
    for index, name in symbols(symbol_map):
        present.add(name)
        if index >= imports and name in wanted:
            kept.append(str(index - imports))  # wasm-split's name for an unnamed function
    with open(out, "w", encoding="utf-8") as f:
        f.write("".join(k + "\n" for k in kept))
    missing = len(wanted - present)
    if missing:
        print(f"start-profile.py: {missing} of the {len(wanted)} functions in {list_path} are not "
              f"in this wasm (scripts/site/refresh-start-profile.sh records the start again)",
              file=sys.stderr)
    return kept


def main(argv):
    if len(argv) >= 5 and argv[1] == "record":
        sys.stdout.write("".join(name + "\n" for name in record(argv[2], argv[3], argv[4:])))
    elif len(argv) == 6 and argv[1] == "keep":
        keep(*argv[2:])
    else:
        sys.exit(__doc__)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
