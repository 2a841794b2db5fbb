#!/usr/bin/env python3
"""Compiles each source of src/ and tests/ alone, for syntax only, with its target's flags from a unity build tree.

  scripts/includecheck.py [build-dir] [jobs]     (default build/test, one job a core)

A unity batch compiles several sources as one, so a source that uses a class or a standard header another file of
its batch included still builds there and fails in a build without batches. This pass takes each unity batch's
compile command from the tree's compile_commands.json and compiles every source the batch includes once more, alone
and with -fsyntax-only: the same defines, include paths, forced includes and -std as its target, nothing shared with
another source. Left out, because nothing they change is what a source sees: the sanitizers, the debug information
and the warnings (the build itself holds to those). A source compiled alone already proves itself: the first source
of a batch (nothing else precedes it there) and a source a target compiles outside batches. A source of several
targets is checked once.

The front end is clang's where installed (GRUNDORA_INCLUDECHECK_CXX names another), on the same flags and the same
standard library headers as the build; a source it refuses is compiled again by the build's own compiler, whose
verdict counts. Much of a source's time is the files it reads first, mostly the same for the sources of every target
(Qt's strings, the forced include): scripts/includeopening.py finds where each compile may be cut after whole files,
and the cut most sources share is precompiled once for them, so each reads exactly what it would read alone. Targets
that differ only in their defines and search folders share it: it is built with what they all have, and a source
reads from it only where none of its own further defines is named in a file the opening read and none of its further
folders holds a file one of them includes. A source that fails so is compiled again without it, and that result is
the one reported.

A source that passed is not compiled again while its command and every file it read are unchanged: the files it
read are kept from the compiler (-MD) in <build-dir>/includecheck. Prints each failing source with the compiler's
first lines; exits 1 when one fails.
"""

import functools
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import threading
import time
from collections import namedtuple
from concurrent.futures import ThreadPoolExecutor

from includeopening import Opening, split_flags

UNITY_BATCH = re.compile(r"/Unity/unity_\d+_cxx\.cxx$")
UNITY_INCLUDE = re.compile(r'^#include\s+"([^"]+)"', re.MULTILINE)
CHECKED_FOLDERS = ("src", "tests")
# An opening is precompiled for this many sources at least: below that its own compile costs more than it saves.
SHARED_BY = 3
INCLUDED_NAME = re.compile(r'(?:#\s*include(?:_next)?\s*|__has_include(?:_next)?\s*\(\s*)[<"]([^>"]+)[>"]')
WORD = re.compile(r"[A-Za-z_]\w*")
COMPUTED_INCLUDE = re.compile(r"^[ \t]*#[ \t]*include(?:_next)?[ \t]+[A-Za-z_]", re.MULTILINE)


# One source to check: its command (the check's front end first), the folder it runs in, the build's compiler.
Job = namedtuple("Job", "source argv directory compiler")


def kept(argument):
    """Whether a flag of the build changes what a source compiled for syntax sees (sanitizers, -g and the
    warnings do not)."""
    return not (argument.startswith(("-fsanitize", "-fno-sanitize", "-g", "-W"))
                or argument in ("-fno-omit-frame-pointer", "-c"))


def front_end(argv):
    """The compiler the check runs: GRUNDORA_INCLUDECHECK_CXX, else clang++ where installed, else the build's."""
    return os.environ.get("GRUNDORA_INCLUDECHECK_CXX") or shutil.which("clang++") or argv[0]


def syntax_command(argv, batch):
    """The batch's compile command with the batch's place left open: (flags before, flags after)."""
    # The launcher (ccache) would only add a lookup; the output and the batch itself give way to the source.
    argv = [a for a in argv if os.path.basename(a) != "ccache"]
    if "-o" in argv:
        at = argv.index("-o")
        del argv[at:at + 2]
    at = argv.index(batch)
    before = [argv[0]] + [a for a in argv[1:at] if kept(a)]
    return before, [a for a in argv[at + 1:] if kept(a)] + ["-w", "-fsyntax-only"]


def alone_commands(build, root):
    """[Job]: one for each source of src/ or tests/ that nothing has compiled alone yet."""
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
    return [Job(source, [front_end(argv)] + argv[1:], directory, argv[0])
            for source, (argv, directory) in sorted(pending.items()) if source not in proven]


def read_list(depfile):
    """The files a compiler's -MD list names."""
    with open(depfile, encoding="utf-8") as text:
        return text.read().replace("\\\n", " ").split(":", 1)[1].split()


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
            return all(os.stat(path).st_mtime_ns < since for path in read_list(depfile))
        except (OSError, IndexError):
            return False

    def forget(self, argv):
        for path in self.paths(argv):
            if os.path.exists(path):
                os.remove(path)

    def passed(self, argv, started, read):
        depfile, stamp = self.paths(argv)
        with open(depfile, "w", encoding="utf-8") as text:
            text.write("read: " + " ".join(sorted(read)) + "\n")
        with open(stamp, "w", encoding="utf-8"):
            pass
        os.utime(stamp, ns=(started, started))


def most_shared(keys, counts):
    """The cut of keys most sources share, as late as it stays shared by that many; () where none is shared by
    SHARED_BY."""
    most = max((counts[key] for key in keys), default=0)
    return [key[1] for key in keys if counts[key] == most][-1] if most >= SHARED_BY else ()


def openings(commands, root):
    """{source: opening}: for each source, a cut of its compile (scripts/includeopening.py) that at least SHARED_BY
    sources share; none where no cut is shared so."""
    finders = {}
    cuts = {}
    alike, merged = {}, {}
    for source, argv, directory, _ in commands:
        if argv[0] not in finders:
            finders[argv[0]] = Opening(argv[0], root)
        found = finders[argv[0]](source, argv, directory)
        flags = tuple(a for a in argv if a != source)
        # The folder a command runs in too: a relative search folder is found from there.
        other = (directory, *split_flags(argv, source)[0])
        cuts[source] = ([(flags, cut) for cut in found], [(other, cut) for cut in found])
        for keys, counts in zip(cuts[source], (alike, merged)):
            for key in keys:
                counts[key] = counts.get(key, 0) + 1
    # Most of what a source reads first is what the sources of its target read (Qt's strings, the standard library,
    # the forced include), and each further opening costs its own compile: the cut most sources of its command share.
    # A source that shares none with its own target's takes the cut most sources share whose commands differ from its
    # only in defines and search folders.
    return {source: most_shared(own, alike) or most_shared(across, merged) for source, (own, across) in cuts.items()}


@functools.lru_cache(maxsize=None)
def named_in(path):
    """(the words of a file, the names its #include, #include_next and __has_include ask for; None where one is
    computed by a macro)."""
    with open(path, encoding="utf-8", errors="replace") as text:
        content = text.read()
    names = None if COMPUTED_INCLUDE.search(content) else frozenset(INCLUDED_NAME.findall(content))
    return frozenset(WORD.findall(content)), names


class Precompiled:
    """One opening precompiled for the sources that share it; removed once the last is checked. It is built with
    the flags they all have, the defines and search folders too; a source serves itself from it only where none of
    its own further defines is named in the files the opening read, nor its further folders hold a file they
    include, so that it reads exactly what it would read alone."""

    def __init__(self, folder, jobs, opening):
        job = jobs[0]
        other, defines, folders = split_flags(job.argv, job.source)
        self.defines = set(defines.values())
        self.folders = folders
        for member in jobs[1:]:
            _, defines, folders = split_flags(member.argv, member.source)
            self.defines &= set(defines.values())
            self.folders = [place for place in self.folders if place in folders]
        # The sources' flags but not their forced includes: the opening reads those in their place.
        self.flags = []
        forced = False
        for flag in other:
            if forced:
                forced = False
            elif flag == "-include":
                forced = True
            elif flag != "-fsyntax-only":
                self.flags.append(flag)
        self.flags[1:1] = sorted(self.defines) + [flag + place for flag, place in self.folders]
        key = hashlib.sha1("\0".join(self.flags + list(opening)).encode("utf-8")).hexdigest()[:16]
        self.header = os.path.join(folder, key + ".h")
        self.output = self.header + ".pch"
        self.depfile = self.header + ".d"
        self.opening = opening
        self.directory = job.directory
        self.users = len(jobs)
        self.served = 0
        self.verdicts = {}
        self.lock = threading.Lock()
        self.read = None

    def serves(self, job):
        """Whether the source reads the opening's files exactly as the opening did; counts those it serves."""
        _, defines, folders = split_flags(job.argv, job.source)
        further = tuple(sorted(name for name, define in defines.items() if define not in self.defines))
        places = tuple(os.path.join(job.directory, folder) for flag, folder in folders
                       if (flag, folder) not in self.folders)
        key = (further, places, [place for place in folders if place in self.folders] == self.folders)
        with self.lock:
            if key not in self.verdicts:
                self.verdicts[key] = key[2] and self.reads_alike(*key[:2])
            self.served += self.verdicts[key]
            return self.verdicts[key]

    def reads_alike(self, further, places):
        """True when no file the opening read names one of the defines, and none of the folders holds a file one of
        them (or the opening itself) includes."""
        looked = {name for line in self.opening for name in INCLUDED_NAME.findall(line)}
        for path in self.read:
            words, names = named_in(path)
            if names is None and places:
                return False
            if any(name in words for name in further):
                return False
            looked |= names or set()
        # A name written as a full path is found there whatever the folders.
        return not any(os.path.exists(os.path.join(place, name))
                       for place in places for name in looked if not os.path.isabs(name))

    def build(self):
        """Sets read to the files it holds; leaves it None where it cannot serve (the sources then read alone)."""
        with open(self.header, "w", encoding="utf-8") as text:
            text.writelines(line + "\n" for line in self.opening)
        done = subprocess.run(self.flags[:1] + ["-x", "c++-header"] + self.flags[1:]
                              + [self.header, "-o", self.output, "-MD", "-MF", self.depfile],
                              cwd=self.directory, capture_output=True, text=True)
        if done.returncode == 0:
            self.read = [path for path in read_list(self.depfile) if path != self.header]

    def command(self, argv):
        return argv[:1] + ["-include-pch", self.output] + argv[1:]

    def done_with(self):
        with self.lock:
            self.users -= 1
            last = self.users == 0
        if last:
            for path in (self.header, self.output, self.depfile):
                if os.path.exists(path):
                    os.remove(path)


def compile_listing(argv, directory, listed):
    return subprocess.run(argv + ["-MD", "-MF", listed], cwd=directory, capture_output=True, text=True)


def check(proofs, job, shared):
    """(source, exit code, compiler's messages) of one source; a pass is kept in proofs."""
    proofs.forget(job.argv)
    listed = proofs.paths(job.argv)[0] + ".new"
    started = time.time_ns()
    done = None
    if shared is not None and shared.read is not None and shared.serves(job):
        done = compile_listing(shared.command(job.argv), job.directory, listed)
        if done.returncode == 0:
            read = [path for path in read_list(listed) if path not in (shared.header, shared.output)] + shared.read
    if done is None or done.returncode != 0:
        # Alone, with nothing precompiled: what a failure reports is the source's own compile.
        for compiler in dict.fromkeys([job.argv[0], job.compiler]):
            started = time.time_ns()
            done = compile_listing([compiler] + job.argv[1:], job.directory, listed)
            # A source the faster front end refuses is judged by the build's own compiler (clang 14 lacks some
            # C++20 the build's compiler has); a missing include fails both.
            if done.returncode == 0:
                read = read_list(listed)
                break
    if done.returncode == 0:
        proofs.passed(job.argv, started, read)
    if os.path.exists(listed):
        os.remove(listed)
    if shared is not None:
        shared.done_with()
    return job.source, done.returncode, done.stderr


def after(built, *job):
    if built is not None:
        built.result()
    return check(*job)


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
    pending = [job for job in commands if not proofs.holds(job.argv)]
    # Precompiled openings are clang's (-include-pch); another front end reads every source whole.
    chosen = openings(pending, root) if pending and "clang" in os.path.basename(pending[0].argv[0]) else {}
    folder = os.path.join(proofs.folder, "openings")
    os.makedirs(folder, exist_ok=True)

    groups = {}
    for job in pending:
        key = ((job.directory, *split_flags(job.argv, job.source)[0]), chosen.get(job.source, ()))
        groups.setdefault(key, []).append(job)
    groups = sorted(groups.items(), key=lambda item: -len(item[1]))

    failures = 0
    served = []
    futures = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        # The pool takes its work in the order given: each opening is asked for one group ahead of its sources,
        # so it is built (or being built) when they come, and only a few are on disk at once.
        planned = []
        for (_, opening), members in groups:
            shared = built = None
            if opening and len(members) >= SHARED_BY:
                shared = Precompiled(folder, members, opening)
                built = pool.submit(shared.build)
                served.append(shared)
            planned.append((members, shared, built))
            if len(planned) > 1:
                members, shared, built = planned.pop(0)
                futures += [pool.submit(after, built, proofs, job, shared) for job in members]
        for members, shared, built in planned:
            futures += [pool.submit(after, built, proofs, job, shared) for job in members]
        for future in futures:
            source, code, errors = future.result()
            if code != 0:
                failures += 1
                print(f"{os.path.relpath(source, root)} does not compile alone:")
                print("\n".join(errors.splitlines()[:12]), flush=True)
    print(f"{len(commands)} sources checked alone ({len(pending)} compiled, {len(commands) - len(pending)} unchanged "
          f"since they passed), {failures} failed", file=sys.stderr)
    served = [shared for shared in served if shared.served]
    if served:
        print(f"{sum(shared.served for shared in served)} of them read what they open with from {len(served)} "
              "precompiled openings", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
