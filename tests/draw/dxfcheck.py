"""Reads DXF files back with ezdxf and checks them.

Usage: dxfcheck.py MANIFEST
       dxfcheck.py --texts FILE
Each line of MANIFEST is a file path, a tab, and the entity types expected in model space, in drawing order,
separated by blanks. A file fails when ezdxf cannot read it, when its audit reports an error or a fix, or when the
entities read back differ from the expected ones. Exit status 0 when every file passes, 1 otherwise.
With --texts the one file is read and audited alike (its problems go to the error output), and every TEXT and MTEXT
of its model space is printed as a line of its insertion point's x and y and its text, tab-separated (UTF-8).
"""
import sys

import ezdxf


def read(path):
    """The document and the problems of reading and auditing it; no document when it cannot be read."""
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # every kind of read failure counts against the file
        return None, [f"not readable: {error!r}"]
    problems = []
    auditor = doc.audit()
    for entry in auditor.errors:
        problems.append(f"audit error: {entry.message}")
    for entry in auditor.fixes:
        problems.append(f"audit fix: {entry.message}")
    return doc, problems


def check(path, expected):
    doc, problems = read(path)
    if doc is None:
        return problems
    found = [entity.dxftype() for entity in doc.modelspace()]
    if found != expected:
        problems.append(f"entities read back {found}, drawn {expected}")
    return problems


def texts(path):
    doc, problems = read(path)
    for problem in problems:
        print(f"{path}: {problem}", file=sys.stderr)
    if doc is None:
        return 1
    out = open(sys.stdout.fileno(), "w", encoding="utf-8", closefd=False)
    for entity in doc.modelspace().query("TEXT MTEXT"):
        x, y = entity.dxf.insert.x, entity.dxf.insert.y
        out.write(f"{x:g}\t{y:g}\t{entity.plain_text() if entity.dxftype() == 'MTEXT' else entity.dxf.text}\n")
    out.flush()
    return 1 if problems else 0


def main():
    if sys.argv[1] == "--texts":
        return texts(sys.argv[2])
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
