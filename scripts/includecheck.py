#!/usr/bin/env python3
"""Compiles each source of src/ and tests/ alone, for syntax only, with its target's flags from a unity build tree.

  scripts/includecheck.py [build-dir] [jobs]     (default build/test, one job a core)

A unity batch compiles several sources as one, so a source that uses a class or a standard header another file of
its batch included still builds there and fails in a build without batches. This pass takes each unity batch's
compile command from the tree's compile_commands.json and compiles every source the batch includes once more, alone
and with -fsyntax-only: the same defines, include paths, forced includes and -std as its target, nothing shared with
another source. Left out, because nothing they change is what a source sees: the sanitizers and the debug
information. A source compiled alone already proves itself: the first source of a batch (nothing else precedes it
there) and a source a target compiles outside batches. A source of several targets is checked once.

A source that passed is not compiled again while its command and every file it read are unchanged: the files it
read are kept from the compiler (-MD) in <build-dir>/includecheck. Prints each failing source with the compiler's
first lines; exits 1 when one fails.
"""

import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor, as_completed

UNITY_BATCH = re.compile(r"/Unity/unity_\d+_cxx\.cxx$")
UNITY_INCLUDE = re.compile(r'^#include\s+"([^"]+)"', re.MULTILINE)
CHECKED_FOLDERS = ("src", "tests")


def kept(argument):
    """Whether a flag of the build changes what a source compiled for syntax sees (sanitizers and -g do not)."""
    return not (argument.startswith(("-fsanitize", "-fno-sanitize", "-g"))
                or argument in ("-fno-omit-frame-pointer", "-c"))


def syntax_command(argv, batch):
    """The batch's compile command with the batch's place left open: (flags before, flags after)."""
    # The launcher (ccache) would only add a lookup; the output and the batch itself give way to the source.
    argv = [a for a in argv if os.path.basename(a) != "ccache"]
    if "-o" in argv:
        at = argv.index("-o")
        del argv[at:at + 2]
    at = argv.index(batch)
    before = [argv[0]] + [a for a in argv[1:at] if kept(a)]
    return before, [a for a in argv[at + 1:] if kept(a)] + ["-fsyntax-only"]


def alone_commands(build, root):
    """[(source, argv, directory)]: one command a source of src/ or tests/ that nothing has compiled alone yet."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
        entries = json.load(database)
    folders = tuple(os.path.join(root, folder) + os.sep for folder in CHECKED_FOLDERS)
    proven = set()
    pending = {}
    for entry in entries:
        directory = os.path.join(root, entry["directory"])
        batch = os.path.normpath(os.path.join(directory, entry["file"]))
        if not UNITY_BATCH.search(batch):
            proven.add(batch)
            continue
        argv = entry.get("arguments") or shlex.split(entry["command"])
        before, after = syntax_command(argv, entry["file"])
        with open(batch, encoding="utf-8") as unity:
            # A quoted include is found beside the batch first, as the compiler finds it.
            sources = [os.path.normpath(os.path.join(os.path.dirname(batch), s))
                       for s in UNITY_INCLUDE.findall(unity.read())]
        if sources:
            proven.add(sources[0])
        for source in sources[1:]:
            if source.startswith(folders):
                pending.setdefault(source, (before + [source] + after, directory))
    return [(source, argv, directory) for source, (argv, directory) in sorted(pending.items())
            if source not in proven]


class Proofs:
    """What passed before: for each command, the files the compiler read then. A pass is kept only while none
    of them has changed since."""

    def __init__(self, build):
        self.folder = os.path.join(os.path.abspath(build), "includecheck")
        os.makedirs(self.folder, exist_ok=True)

    def paths(self, argv):
        key = hashlib.sha1("\0".join(argv).encode("utf-8")).hexdigest()
        base = os.path.join(self.folder, key)
        return base + ".d", base + ".passed"

    def holds(self, argv):
        depfile, stamp = self.paths(argv)
        try:
            since = os.stat(stamp).st_mtime_ns
            with open(depfile, encoding="utf-8") as text:
                read = text.read().replace("\\\n", " ").split(":", 1)[1].split()
            return all(os.stat(path).st_mtime_ns < since for path in read)
        except (OSError, IndexError):
            return False

    def command(self, argv):
        """argv with the compiler asked to list what it reads; the stamp is taken before the compile starts."""
        depfile, stamp = self.paths(argv)
        for path in (depfile, stamp):
            if os.path.exists(path):
                os.remove(path)
        return argv + ["-MD", "-MF", depfile]

    def passed(self, argv, started):
        _, stamp = self.paths(argv)
        with open(stamp, "w", encoding="utf-8"):
            pass
        os.utime(stamp, ns=(started, started))


def main(argv):
    build = argv[1] if len(argv) > 1 else "build/test"
    jobs = int(argv[2]) if len(argv) > 2 else os.cpu_count() or 1
    if not os.path.exists(os.path.join(build, "compile_commands.json")):
        print(f"error: no compile_commands.json in {build}: configure that tree first", file=sys.stderr)
        return 2
    root = os.getcwd()
    commands = alone_commands(build, root)
    if not commands:
        print(f"error: {build} has no unity batch with a source of {' or '.join(CHECKED_FOLDERS)}: configure it "
              "with GRUNDORA_UNITY=ON", file=sys.stderr)
        return 2
    proofs = Proofs(build)

    def run(source, command, directory):
        if proofs.holds(command):
            return source, None, ""
        started = time.time_ns()
        done = subprocess.run(proofs.command(command), cwd=directory, capture_output=True, text=True)
        if done.returncode == 0:
            proofs.passed(command, started)
        return source, done.returncode, done.stderr

    failures = 0
    compiled = 0
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for future in as_completed([pool.submit(run, *command) for command in commands]):
            source, code, errors = future.result()
            if code is None:
                continue
            compiled += 1
            if code != 0:
                failures += 1
                print(f"{os.path.relpath(source, root)} does not compile alone:")
                print("\n".join(errors.splitlines()[:12]), flush=True)
    print(f"{len(commands)} sources checked alone ({compiled} compiled, {len(commands) - compiled} unchanged since "
          f"they passed), {failures} failed", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
