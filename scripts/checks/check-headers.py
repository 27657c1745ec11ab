#!/usr/bin/env python3
"""check-headers.py [SRC [TESTS]]: fails, naming the file and line, when a header under
src/ defines a Describe body, or when a test source keeps code outside its namespace.

A header declares `static void Describe(...)`; the body goes in the .cpp (or the
folder's *Types.cpp), so the header needs no complete type of the fields it describes
and the field table compiles once.

A test folder compiles as one unit, so each test file keeps everything it declares in
a namespace named after it (FooBarTest.cpp: `namespace foo_bar_test {`) and two files'
helpers never meet. The test folder's other sources (a fixture, a harness) keep theirs
in a named namespace: an anonymous one at the top would be shared with every file of
the unit.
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


# What a test source's code is read without, in one left-to-right pass so that a
# "//" inside a string or a quote inside a comment is taken for what it is: raw and
# plain strings, characters (not a digit separator's '), and comments.
LITERALS_AND_COMMENTS = re.compile("|".join([
    r'R"([^(\s]*)\((?:.|\n)*?\)\1"',
    r'"(?:\\.|[^"\\\n])*"',
    r"(?<![\w'])'(?:\\.|[^'\\\n])+'",
    r"//[^\n]*",
    r"/\*(?:.|\n)*?\*/",
]))


def blank_literals_and_comments(text):
    """The text with its literals and comments blanked, lines kept where they were."""
    return LITERALS_AND_COMMENTS.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def blank_preprocessor(code):
    """The code with its preprocessor lines (continued ones too) blanked."""
    return re.sub(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", lambda m: re.sub(r"[^\n]", " ", m.group(0)),
                  code, flags=re.M)


def namespace_for(name):
    """The namespace a test file keeps its cases and helpers in: FooBarTest.cpp -> foo_bar_test."""
    stem = os.path.splitext(name)[0]
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])", "_", stem).lower()


NAMESPACE_OPEN = re.compile(r"namespace\s+([A-Za-z_][\w:]*)\s*\{")
# A declaration of a global the C library defines (`extern char** environ;`) names the
# one object every file means, so it may stand outside.
EXTERN_GLOBAL = re.compile(r"extern\s+[^;{}\"]*;")


def outside_namespace(text, name):
    """(line, what) of the first code a test source keeps outside its namespace, or None.
    A *Test.cpp file keeps it in the namespace named after the file; another source in a
    named namespace of its own. Preprocessor lines, comments and declarations of the C
    library's globals may stand outside."""
    code = blank_preprocessor(blank_literals_and_comments(text))
    wanted = namespace_for(name) if name.endswith("Test.cpp") else None
    i = 0
    while i < len(code):
        if code[i].isspace():
            i += 1
            continue
        line = code.count("\n", 0, i) + 1
        declared = EXTERN_GLOBAL.match(code, i)
        if declared:
            i = declared.end()
            continue
        opened = NAMESPACE_OPEN.match(code, i)
        if not opened:
            found = code[i:].split("\n", 1)[0].strip()
            return line, f"'{found}' is outside a namespace"
        if wanted and opened.group(1) != wanted:
            return line, f"namespace {opened.group(1)} opens where namespace {wanted} should"
        depth, i = 1, opened.end()
        while i < len(code) and depth:
            depth += {"{": 1, "}": -1}.get(code[i], 0)
            i += 1
    return None


def test_faults(tests):
    """A fault line for each test source that keeps code outside its namespace."""
    faults = []
    for root, dirs, files in os.walk(tests):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(".cpp"):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                found = outside_namespace(f.read(), name)
            if found:
                rel = os.path.relpath(path, os.path.dirname(tests))
                faults.append(f"{rel}:{found[0]}: {found[1]}; a test folder compiles as one "
                              "unit, so keep the file's code inside its own namespace")
    return faults


def main():
    here = os.path.dirname(__file__)
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "src")
    src = os.path.normpath(src)
    tests = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(src), "tests")
    tests = os.path.normpath(tests)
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
    bodies = len(faults)
    strays = test_faults(tests) if os.path.isdir(tests) else []
    faults += strays
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"Header check: {bodies} Describe bodies in headers, {len(strays)} test sources "
              "with code outside their namespace.", file=sys.stderr)
        return 1
    print(f"Header check: {headers} headers, no Describe body in any; every test source "
          "keeps its code in its namespace.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
