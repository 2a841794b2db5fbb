"""Reads DXF files back with ezdxf and checks them.

Usage: dxfcheck.py MANIFEST
Each line of MANIFEST is a file path, a tab, and the entity types expected in model space, in drawing order,
separated by blanks. A file fails when ezdxf cannot read it, when its audit reports an error or a fix, or when the
entities read back differ from the expected ones. Exit status 0 when every file passes, 1 otherwise.
"""
import sys

import ezdxf


def check(path, expected):
    problems = []
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # every kind of read failure counts against the file
        return [f"not readable: {error!r}"]
    auditor = doc.audit()
    for entry in auditor.errors:
        problems.append(f"audit error: {entry.message}")
    for entry in auditor.fixes:
        problems.append(f"audit fix: {entry.message}")
    found = [entity.dxftype() for entity in doc.modelspace()]
    if found != expected:
        problems.append(f"entities read back {found}, drawn {expected}")
    return problems


def main():
    failed = 0
    with open(sys.argv[1], encoding="utf-8") as manifest:
        for line in manifest:
            line = line.rstrip("\n")
            if not line:
                continue
            path, _, types = line.partition("\t")
            problems = check(path, types.split())
            for problem in problems:
                print(f"{path}: {problem}")
            failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
