#!/usr/bin/env python3
"""Compiles each test source alone, for syntax only, with its target's flags from a unity build tree.

  scripts/includecheck.py [build-dir] [jobs]     (default build/test, one job a core)

A unity batch compiles several sources as one, so a source that uses a class another file of its batch included
still builds there and fails in a build without batches. This pass takes each unity batch's compile command from
the tree's compile_commands.json and runs it once for every test source the batch includes, alone and with
-fsyntax-only. To keep it cheap, the outside headers (GoogleTest, Qt, the standard library) that any source of a
target includes come first, from one precompiled header a target: what it checks is that a source includes every
header of the project it uses. Prints each failing source with the compiler's first lines; exits 1 when one fails.
"""

import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

UNITY_BATCH = re.compile(r"/Unity/unity_\d+_cxx\.cxx$")
UNITY_INCLUDE = re.compile(r'^#include\s+"([^"]+)"', re.MULTILINE)


ANGLE_INCLUDE = re.compile(r"^\s*#\s*include\s*(<[^>]+>)", re.MULTILINE)


def external_header(sources):
    """The text of a header that includes every outside header the sources include."""
    found = set()
    for source in sources:
        with open(source, encoding="utf-8") as text:
            found.update(ANGLE_INCLUDE.findall(text.read()))
    return "".join(f"#include {name}\n" for name in sorted(found))


def alone_commands(build, root):
    """{target flags: [(source, argv, directory)]} for every test source of every unity batch."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
        entries = json.load(database)
    tests = os.path.join(root, "tests") + os.sep
    commands = {}
    for entry in entries:
        batch = entry["file"]
        if not UNITY_BATCH.search(batch):
            continue
        argv = entry.get("arguments") or shlex.split(entry["command"])
        # The launcher (ccache) would only add a lookup; the output and the batch itself give way to the source.
        argv = [a for a in argv if os.path.basename(a) != "ccache"]
        if "-o" in argv:
            at = argv.index("-o")
            del argv[at:at + 2]
        argv = [a for a in argv if a != "-c"]
        at = argv.index(batch)
        with open(batch, encoding="utf-8") as unity:
            sources = UNITY_INCLUDE.findall(unity.read())
        # The first source of a batch has already been compiled with nothing of another file before it.
        for source in sources[1:]:
            source = os.path.normpath(source)
            if source.startswith(tests):
                flags = (tuple(argv[:at]), tuple(argv[at + 1:]), entry["directory"])
                commands.setdefault(flags, []).append(source)
    return commands


def precompile(build, number, flags, sources):
    """Makes the target's precompiled header; returns its path to include, or an error text."""
    before, after, directory = flags
    folder = os.path.join(os.path.abspath(build), "includecheck")
    os.makedirs(folder, exist_ok=True)
    header = os.path.join(folder, f"external{number}.h")
    with open(header, "w", encoding="utf-8") as out:
        out.write(external_header(sources))
    # Forced includes of the project's own are left out here: they follow the outside libraries in each compile.
    plain = [a for i, a in enumerate(before) if a != "-include" and (i == 0 or before[i - 1] != "-include")]
    done = subprocess.run(plain + list(after) + ["-x", "c++-header", header, "-o", header + ".gch"],
                          cwd=directory, capture_output=True, text=True)
    return (header, None) if done.returncode == 0 else (None, done.stderr)


def main(argv):
    build = argv[1] if len(argv) > 1 else "build/test"
    jobs = int(argv[2]) if len(argv) > 2 else os.cpu_count() or 1
    if not os.path.exists(os.path.join(build, "compile_commands.json")):
        print(f"error: no compile_commands.json in {build}: configure that tree first", file=sys.stderr)
        return 2
    root = os.getcwd()
    commands = alone_commands(build, root)
    if not commands:
        print(f"error: {build} has no unity batch with a test source: configure it with GRUNDORA_UNITY=ON",
              file=sys.stderr)
        return 2

    def run(source, command, directory):
        done = subprocess.run(command, cwd=directory, capture_output=True, text=True)
        return source, done.returncode, done.stderr

    failures = 0
    checked = 0

    def finish(header, futures):
        nonlocal failures, checked
        for future in futures:
            source, code, errors = future.result()
            checked += 1
            if code != 0:
                failures += 1
                print(f"{os.path.relpath(source, root)} does not compile alone:")
                print("\n".join(errors.splitlines()[:12]))
        # A precompiled header takes 100 to 250 MB: only those of the targets being checked are kept.
        os.remove(header + ".gch")

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        running = []
        for number, (flags, sources) in enumerate(commands.items()):
            header, errors = precompile(build, number, flags, sources)
            if errors:
                print("error: a precompiled header of the outside libraries does not build:", file=sys.stderr)
                print("\n".join(errors.splitlines()[:12]), file=sys.stderr)
                return 2
            before, after, directory = flags
            # The outside libraries' header comes before any other forced include, so that its precompiled form
            # is used.
            running.append((header, [pool.submit(run, source,
                                                 [before[0], "-include", header, "-Winvalid-pch"] + list(before[1:])
                                                 + [source] + list(after) + ["-fsyntax-only"], directory)
                                     for source in sources]))
            while len(running) > jobs:
                finish(*running.pop(0))
        for header, futures in running:
            finish(header, futures)
    print(f"{checked} test sources compiled alone, {failures} failed", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
