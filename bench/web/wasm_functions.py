#!/usr/bin/env python3
"""The functions of a wasm built with names (--profiling-funcs) and, from a profile
that `wasm-split --instrument` made it write, the ones that ran; grouped by where
their code comes from.
  wasm_functions.py NAMED.wasm [PROFILE]"""
import collections
import struct
import sys


def leb(data, i):
    value, shift = 0, 0
    while True:
        byte = data[i]
        i += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, i


def functions(path):
    """(code bytes, name) of each function the module defines, in index order."""
    data = open(path, "rb").read()
    i, sections = 8, []
    while i < len(data):
        sid = data[i]
        size, i = leb(data, i + 1)
        sections.append((sid, i, size))
        i += size
    imported, sizes, names = 0, [], {}
    for sid, start, size in sections:
        if sid == 2:  # imports: functions among them take the first indices
            count, j = leb(data, start)
            for _ in range(count):
                for _ in range(2):
                    length, j = leb(data, j)
                    j += length
                kind = data[j]
                j += 1
                if kind == 0:
                    _, j = leb(data, j)
                    imported += 1
                elif kind == 1:
                    j += 1
                    flags, j = leb(data, j)
                    _, j = leb(data, j)
                    if flags & 1:
                        _, j = leb(data, j)
                elif kind == 2:
                    flags, j = leb(data, j)
                    _, j = leb(data, j)
                    if flags & 1:
                        _, j = leb(data, j)
                elif kind == 3:
                    j += 2
                elif kind == 4:
                    j += 1
                    _, j = leb(data, j)
        elif sid == 10:
            count, j = leb(data, start)
            for _ in range(count):
                body, k = leb(data, j)
                sizes.append(k - j + body)
                j = k + body
        elif sid == 0:
            length, j = leb(data, start)
            if data[j:j + length] != b"name":
                continue
            j += length
            end = start + size
            while j < end:
                kind = data[j]
                sub, j = leb(data, j + 1)
                stop = j + sub
                if kind == 1:
                    count, j = leb(data, j)
                    for _ in range(count):
                        index, j = leb(data, j)
                        length, j = leb(data, j)
                        names[index] = data[j:j + length].decode("utf8", "replace")
                        j += length
                j = stop
    return [(size, names.get(imported + k, "?")) for k, size in enumerate(sizes)]


# (label, marks found anywhere in the name, marks the name starts with); the first that fits.
GROUPS = [
    ("the type tables (setters, makers, readers)",
     ("type_table::", "FieldReader<", "platform::TypeInfo", "TypeBuilder<"), ()),
    ("std::function", ("std::__2::__function::",), ()),
    ("nlohmann/json", ("nlohmann::",), ()),
    ("Bullet", ("gjkepa2_impl",), ("bt",)),
    ("streams and locales", ("basic_ostream", "basic_istream", "basic_stringbuf", "basic_ios<",
                             "basic_filebuf", "std::__2::locale", "num_put<", "num_get<"), ()),
    ("platform/", (), ("platform::",)),
    ("game/", (), ("game::",)),
    ("content/", (), ("content::",)),
    ("app/", (), ("app::",)),
    ("the rest of the standard library", (), ("std::",)),
]


def group(name):
    # A template function's name starts with its return type.
    bare = name.split(" ", 1)[1] if name.split(" ", 1)[0] in ("void", "bool", "int") else name
    for label, anywhere, starts in GROUPS:
        if any(m in name for m in anywhere) or any(bare.startswith(m) for m in starts):
            return label
    return "libc, malloc and the rest"


def main():
    fs = functions(sys.argv[1])
    ran = [True] * len(fs)
    if len(sys.argv) > 2:
        profile = open(sys.argv[2], "rb").read()
        stamps = struct.unpack("<%dI" % ((len(profile) - 8) // 4), profile[8:])
        if len(stamps) != len(fs):
            sys.exit(f"the profile has {len(stamps)} functions, the wasm {len(fs)}")
        ran = [t != 0 for t in stamps]
    total = sum(size for size, _ in fs)
    run = sum(size for (size, _), r in zip(fs, ran) if r)
    print(f"  functions: {len(fs)}, code {total / 1024:.0f} KB; run before the first frame: "
          f"{sum(ran)} functions, {run / 1024:.0f} KB")
    by_all, by_run = collections.Counter(), collections.Counter()
    count_all, count_run = collections.Counter(), collections.Counter()
    for (size, name), r in zip(fs, ran):
        g = group(name)
        by_all[g] += size
        count_all[g] += 1
        if r:
            by_run[g] += size
            count_run[g] += 1
    print(f"  {'code from':44} {'run (KB, functions)':>20} {'in the wasm':>16}")
    for g, size in by_run.most_common():
        print(f"  {g:44} {size / 1024:9.0f} {count_run[g]:9d} {by_all[g] / 1024:9.0f} {count_all[g]:6d}")
    print("  the largest functions run before the first frame:")
    for size, name in sorted(((s, n) for (s, n), r in zip(fs, ran) if r), reverse=True)[:12]:
        print(f"    {size:7d}  {name[:100]}")


if __name__ == "__main__":
    main()
