#!/usr/bin/env python3
"""check-headers.py [SRC]: fails, naming the file and line, when a header under src/
defines a Describe body. A header declares `static void Describe(...)`; the body goes
in the .cpp (or the folder's *Types.cpp), so the header needs no complete type of the
fields it describes and the field table compiles once.
"""
import os
import re
import sys

# A Describe-like declaration up to its closing parenthesis; what follows decides.
DECLARATION = re.compile(r"\bstatic\s+void\s+(Describe\w*)\s*\([^)]*\)\s*([{;])")


def strip_comments(text):
    """The text with // and /* */ comments blanked out, lines kept where they were."""
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def bodies_in(text):
    """(line, name) of every Describe defined in place."""
    code = strip_comments(text)
    return [(code.count("\n", 0, m.start()) + 1, m.group(1))
            for m in DECLARATION.finditer(code) if m.group(2) == "{"]


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src")
    src = os.path.normpath(src)
    faults = []
    headers = 0
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(".h"):
                continue
            headers += 1
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                for line, what in bodies_in(f.read()):
                    rel = os.path.relpath(path, os.path.dirname(src))
                    faults.append(f"{rel}:{line}: {what} is defined in a header; "
                                  "declare it there and move the body into the .cpp")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"Header check: {len(faults)} Describe bodies in headers.", file=sys.stderr)
        return 1
    print(f"Header check: {headers} headers, no Describe body in any.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
