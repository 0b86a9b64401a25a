#!/usr/bin/env python3
"""Fails when two test files of one test program define the same symbol of their own.

The test files of an area share one program. A helper that a test file defines outside an anonymous
namespace (a `struct Fixture`, a function, an instantiation of a template over them) has external
or vague linkage: when a second file defines one of the same name, the linker keeps one definition
for both files, without a word, and one file's tests run the other's code.

    check_test_symbols.py OBJECT_DIR

reads the symbols that every *_test.cpp.o below OBJECT_DIR (a program's CMakeFiles/NAME.dir)
defines, with the source line of each (nm -l; the objects carry line tables). A unit of a unity
build (Unity/unity_N_cxx.cxx.o) stands for the test files it includes: two of them defining the same
symbol do not compile, so the clashes left are between units. A symbol is a file's
own when its code lies in that file, when it is the vtable, type information or a static local of
something whose code lies there, or when its name names a class or function of that file.
"""

import concurrent.futures
import json
import os
import re
import subprocess
import sys

DATA_PREFIXES = ("vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ",
                 "guard variable for ", "construction vtable for ")


OPERATOR = re.compile(r"operator(?:<=>|<<=|>>=|<<|>>|<=|>=|->\*?|<|>|\(\))")


def strip_parameters(name):
    """'a::B<int>::f(int) const' -> 'a::B<int>::f' (an operator's name keeps no brackets)"""
    name = OPERATOR.sub("operator@", name)
    depth = 0
    for i, c in enumerate(name):
        if c in "<(":
            if c == "(" and depth == 0 and i > 0:
                return name[:i]
            depth += 1
        elif c in ">)":
            depth -= 1
    return name


def scope_of(name):
    """'a::B<int>::f' -> 'a::B<int>', 'f' -> ''"""
    depth = 0
    last = -1
    for i, c in enumerate(name):
        if c in "<(":
            depth += 1
        elif c in ">)":
            depth -= 1
        elif c == ":" and depth == 0 and name[i:i + 2] == "::":
            last = i
    return name[:last] if last >= 0 else ""


def special_member(function):
    """A constructor, destructor or assignment: code the compiler writes where a file first needs
    it, so its line names that file even for a class of a header."""
    last = function[len(scope_of(function)):].lstrip(":")
    scope = scope_of(function)
    base = re.sub(r"<.*", "", scope[len(scope_of(scope)):].lstrip(":"))
    return last in (base, "~" + base, "operator=")


def read_symbols(obj):
    """[(name, file or ''), ...] of the global symbols obj defines; cached beside obj."""
    cache = obj + ".symbols.json"
    try:
        if os.path.getmtime(cache) >= os.path.getmtime(obj):
            with open(cache, encoding="utf-8") as f:
                return json.load(f)
    except (OSError, ValueError):
        pass
    out = subprocess.run(["nm", "-C", "-l", "-g", "--defined-only", obj], check=True,
                         capture_output=True, text=True).stdout
    symbols = []
    for line in out.splitlines():
        parts = line.split(" ", 2)
        if len(parts) < 3:
            continue
        name, _, where = parts[2].partition("\t")
        symbols.append((name, where.rsplit(":", 1)[0] if where else ""))
    with open(cache + ".new", "w", encoding="utf-8") as f:
        json.dump(symbols, f)
    os.replace(cache + ".new", cache)
    return symbols


UNITY_INCLUDE = re.compile(r'^#include "(.*_test\.cpp)"$', re.M)


def test_sources(obj, object_dir):
    """The test files obj was compiled from: its own, or those its unity unit includes."""
    if obj.endswith("_test.cpp.o"):
        return (os.path.relpath(obj, object_dir)[:-2],)
    with open(obj[:-2], encoding="utf-8") as f:
        return tuple(UNITY_INCLUDE.findall(f.read()))


def main():
    object_dir = sys.argv[1]
    objects = []
    for root, _, files in os.walk(object_dir):
        objects += [os.path.join(root, f) for f in files
                    if f.endswith("_test.cpp.o") or re.fullmatch(r"unity_\d+_cxx\.cxx\.o", f)]
    objects.sort()
    sources = {obj: test_sources(obj, object_dir) for obj in objects}
    objects = [obj for obj in objects if sources[obj]]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        tables = dict(zip(objects, pool.map(read_symbols, objects)))

    def source_of(obj, where):
        """The test file of obj in which where lies, or None."""
        return next((s for s in sources[obj] if where.endswith(s)), None) if where else None

    # The scopes of code that lies in headers (namespaces and classes many files share).
    shared_scopes = set()
    for obj, symbols in tables.items():
        for name, where in symbols:
            if where and not source_of(obj, where) and not name.startswith(DATA_PREFIXES):
                shared_scopes.add(scope_of(strip_parameters(name)))

    owners = {}
    for obj, symbols in tables.items():
        unit = " + ".join(sources[obj])
        own_functions = set()
        markers = set()
        for name, where in symbols:
            function = strip_parameters(name)
            if source_of(obj, where) and not special_member(function):
                own_functions.add(name)
                for scope in (function, scope_of(function)):
                    if scope and scope not in shared_scopes:
                        markers.add(scope)
        marker_re = None
        if markers:
            marker_re = re.compile(r"(?<![\w:])(?:" + "|".join(
                re.escape(m) for m in sorted(markers, key=len, reverse=True)) + r")(?![\w])")
        seen = set()
        for name, where in symbols:
            if name in seen:
                continue
            seen.add(name)
            own = name in own_functions
            if not own:
                entity = name
                for prefix in DATA_PREFIXES:
                    if name.startswith(prefix):
                        entity = name[len(prefix):]
                        break
                own = (entity in markers
                       or any(entity.startswith(f + "::") for f in own_functions)
                       or bool(marker_re and marker_re.search(name)))
            owners.setdefault(name, []).append((source_of(obj, where) or unit, own))

    clashes = [(name, files) for name, files in owners.items()
               if len(files) > 1 and any(own for _, own in files)]
    if not clashes:
        return 0
    program = os.path.basename(object_dir.rstrip("/"))[:-len(".dir")]
    print(f"{program}: test files define the same symbol of their own; the program would run one "
          "definition for both. Put each test file's own helpers in an anonymous namespace "
          "(namespace { ... }), or rename them:", file=sys.stderr)
    for name, files in sorted(clashes):
        print(f"  {name}", file=sys.stderr)
        for source, own in files:
            print(f"      {source}{' (its own)' if own else ''}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
