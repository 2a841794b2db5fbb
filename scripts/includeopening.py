"""Where a source's compile may be cut: after whole files it reads before anything else.

Up to such a cut a source's compile reads exactly those files, in that order, so sources that share the cut can read
a precompiled copy of them (scripts/includecheck.py) and still see nothing a source does not include itself, nor
anything earlier than it would alone. A cut lies between two `#include` lines of a file, or after a file, wherever
every file still open there has shown nothing but blank lines, comments, `#pragma once` and `#include` lines: a
header included after the first line of a file's own code is never before a cut, so a file that uses it before
including it still fails. Files are read as written (the project's headers all use `#pragma once`); a header the
search cannot find, or finds somewhere `#include <name>` would not, ends the cuts.
"""

import functools
import os
import re
import subprocess

INCLUDE = re.compile(r'#\s*include\s*([<"])([^>"]+)[>"]$')
SEARCH_FLAGS = ("-iquote", "-isystem", "-I")


def default_search_path(compiler):
    """The folders the compiler searches for <name> after those of its flags."""
    done = subprocess.run([compiler, "-E", "-x", "c++", "-v", "-"], stdin=subprocess.DEVNULL,
                          capture_output=True, text=True)
    lines = done.stderr.splitlines()
    try:
        start = lines.index("#include <...> search starts here:") + 1
        end = lines.index("End of search list.")
    except ValueError:
        return []
    return [os.path.normpath(line.strip()) for line in lines[start:end]]


def split_flags(argv, source=None):
    """(other flags, {macro: its -D}, [(flag, folder)] in order) of a command, without the source: where a compile
    searches for headers, and what commands that differ only in defines and search folders have alike."""
    other, defines, folders = [], {}, []
    at = 0
    while at < len(argv):
        flag = argv[at]
        joined = next((f for f in SEARCH_FLAGS + ("-D",) if flag.startswith(f) and flag != f), None)
        if flag in SEARCH_FLAGS + ("-D",) and at + 1 < len(argv):
            joined, flag = flag, flag + argv[at + 1]
            at += 1
        if joined == "-D":
            defines[flag[2:].split("=", 1)[0]] = flag
        elif joined is not None:
            folders.append((joined, flag[len(joined):]))
        elif flag != source:
            other.append(flag)
        at += 1
    return other, defines, folders


def search_flags(argv):
    """(quoted, angled, forced): the folders for "name" after the includer's own, for <name>, and the -include files."""
    folders = split_flags(argv)[2]
    quote, plain, system = ([folder for flag, folder in folders if flag == kind]
                            for kind in ("-iquote", "-I", "-isystem"))
    forced = [argv[at + 1] for at in range(len(argv) - 1) if argv[at] == "-include"]
    return quote + plain + system, plain + system, forced


@functools.lru_cache(maxsize=None)
def directives(path):
    """[(kind, name)] for each line up to the first line of code; then ("code", None) if there is one."""
    return list(read_directives(path))


def read_directives(path):
    with open(path, encoding="utf-8", errors="replace") as text:
        lines = text.read().splitlines()
    in_comment = False
    for line in lines:
        rest = line
        kept = ""
        while rest:
            if in_comment:
                end = rest.find("*/")
                if end < 0:
                    rest = ""
                else:
                    rest, in_comment = rest[end + 2:], False
                continue
            start = min((at for at in (rest.find("//"), rest.find("/*")) if at >= 0), default=-1)
            if start < 0:
                kept, rest = kept + rest, ""
            elif rest.startswith("//", start):
                kept, rest = kept + rest[:start], ""
            else:
                kept, rest, in_comment = kept + rest[:start] + " ", rest[start + 2:], True
        kept = kept.strip()
        if not kept or kept == "#pragma once":
            continue
        include = INCLUDE.match(kept)
        if not include:
            yield "code", None
            return
        yield include.group(1), include.group(2)


@functools.lru_cache(maxsize=None)
def once(path):
    with open(path, encoding="utf-8", errors="replace") as text:
        return "#pragma once" in text.read()


class Opening:
    """Finds where a source's compile may be cut for one compiler: the lists of files whose whole text the compile
    reads first, in order, before anything else."""

    def __init__(self, compiler, project):
        self.system = default_search_path(compiler)
        self.project = os.path.normpath(project) + os.sep

    def outside(self, path):
        return not path.startswith(self.project)

    @staticmethod
    def find(name, folders):
        for folder in folders:
            path = os.path.normpath(os.path.join(folder, name))
            if os.path.isfile(path):
                return path
        return None

    def __call__(self, source, argv, directory):
        """[cut]: each cut a tuple of the lines (`#include <name>` or `#include "path"`) that read the same text the
        source's compile reads up to a point, the later points after the earlier."""
        quoted, angled, forced = search_flags(argv)
        quoted = [os.path.join(directory, f) for f in quoted] + self.system
        angled = [os.path.join(directory, f) for f in angled] + self.system
        cuts, whole, read = [], [], set()

        def line(name, found):
            if self.outside(found):
                # An outside header is named as the compile finds it, so that its own `#include_next` finds the same.
                return f"#include <{name}>" if self.find(name, angled) == found else None
            return f'#include "{found}"'

        def walk(path):
            """True while the file has shown no code: up to there, the compile has read only whole files."""
            for kind, name in directives(path):
                if kind == "code":
                    return False
                found = self.find(name, ([os.path.dirname(path)] + quoted) if kind == '"' else angled)
                if found is None:
                    return False
                if found in read:
                    # Read again only where the file itself says once: anything else would be read twice.
                    if self.outside(found) or once(found):
                        continue
                    return False
                read.add(found)
                text = line(name, found)
                if text is None:
                    return False
                # A cut inside the file, where its own includes so far are whole files too, then after it.
                if not self.outside(found):
                    walk(found)
                whole.append(text)
                cuts.append(tuple(whole))
            return True

        for path in [os.path.join(directory, f) for f in forced] + [source]:
            path = os.path.normpath(path)
            read.add(path)
            if path != os.path.normpath(source):
                walk(path)
                text = line(path, path)
                whole.append(text)
                cuts.append(tuple(whole))
            elif not walk(path):
                break
        return cuts
