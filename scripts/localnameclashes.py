#!/usr/bin/env python3
"""Lists the file-local names that two source files of one build target both define.

  scripts/localnameclashes.py [build-dir]      (default build/test; any configured tree, unity or not)

A unity build compiles a target's sources in batches as one translation unit, so two files' helpers of the same
name in anonymous namespaces (or `static`, or a namespace-scope `const`, or a `#define`) end up side by side:
as overloads one call may quietly take the other file's, otherwise the batch stops compiling once a new file
shifts them into one batch. The targets and their sources come from the tree's compile_commands.json (a unity
batch is read for the sources it includes). Prints each clash with its files and lines; exits 1 when there is one.

The scan reads tokens, not a full parse: it knows namespaces, classes, function bodies, templates and the
GoogleTest macros, which is what the project's sources use at namespace scope.
"""

import json
import os
import re
import sys
from collections import defaultdict

TOKEN = re.compile(r"""
    (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]{0,16})\((?:.|\n)*?\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  | (?P<comment>//[^\n]*|/\*(?:.|\n)*?\*/)
  | (?P<directive>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<number>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<punct>::|->|==|!=|\[\[|\]\]|[{}()\[\];,<>=~&*.:?!+\-/%^|#])
  | (?P<space>\s+)
  | (?P<other>.)
""", re.VERBOSE | re.MULTILINE)

DEFINE = re.compile(r"^[ \t]*#[ \t]*define[ \t]+([A-Za-z_]\w*)")
UNDEF = re.compile(r"^[ \t]*#[ \t]*undef[ \t]+([A-Za-z_]\w*)")
CLASS_KEYS = {"class", "struct", "union", "enum"}
# Words that take a parenthesised argument inside a declaration's type or after its declarator.
PAREN_WORDS = {"decltype", "alignas", "noexcept", "sizeof", "__attribute__", "requires", "explicit", "throw",
               "__declspec", "typeof", "__typeof__"}
TEST_MACROS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P"}
# Names that a library finds by argument-dependent lookup: each file's overload takes a type of that file's own.
ADL_NAMES = {"PrintTo", "swap", "qHash", "begin", "end"}
SPECIFIERS = {"static", "inline", "constexpr", "consteval", "constinit", "const", "volatile", "extern",
              "thread_local", "mutable", "virtual", "friend", "typename", "unsigned", "signed"}


def tokens(text):
    """(kind, value, line) of every token that matters, and the #define names with their lines."""
    out, defines, line = [], [], 1
    for match in TOKEN.finditer(text):
        kind = match.lastgroup if match.lastgroup != "delim" else "raw"
        value = match.group(0)
        if kind == "directive":
            found = DEFINE.match(value)
            if found:
                defines.append((found.group(1), line))
            found = UNDEF.match(value)
            if found:
                defines[:] = [d for d in defines if d[0] != found.group(1)]
        elif kind in ("raw", "string", "char"):
            out.append(("literal", value, line))
        elif kind not in ("comment", "space"):
            out.append((kind, value, line))
        line += value.count("\n")
    return out, defines


def skip_balanced(toks, i):
    """Index after the bracket group opening at toks[i]."""
    pairs = {"(": ")", "[": "]", "{": "}", "[[": "]]"}
    stack = [pairs[toks[i][1]]]
    i += 1
    while i < len(toks) and stack:
        value = toks[i][1]
        if value in pairs:
            stack.append(pairs[value])
        elif value == stack[-1]:
            stack.pop()
        elif value == "]]" and stack[-1] == "]" and len(stack) > 1 and stack[-2] == "]":
            del stack[-2:]  # nested subscripts, a[b[i]], read as one token
        elif value in (")", "]", "}", "]]"):
            return i + 1  # unbalanced source: give up on this group
        i += 1
    return i


def strip_template_heads(stmt):
    """The statement without leading `template <...>` heads and attributes."""
    i = 0
    while i < len(stmt):
        if stmt[i][1] == "template" and i + 1 < len(stmt) and stmt[i + 1][1] == "<":
            depth, i = 0, i + 1
            while i < len(stmt):
                value = stmt[i][1]
                if value == "<":
                    depth += 1
                elif value == ">":
                    depth -= 1
                elif value in ("(", "[", "{"):
                    i = skip_balanced(stmt, i) - 1
                i += 1
                if depth == 0:
                    break
        elif stmt[i][1] == "[[":
            i = skip_balanced(stmt, i)
        else:
            break
    return stmt[i:]


def declarator_name(stmt):
    """(name, line, the token after it) a function or variable declaration declares, or None (qualified names are
    not local)."""
    depth = 0
    previous = None
    i = 0
    while i < len(stmt):
        kind, value, line = stmt[i]
        if value == "<" and previous is not None and previous[0] == "ident":
            depth += 1
        elif value == ">" and depth > 0:
            depth -= 1
        elif depth == 0 and value in ("(", "=", "{", "[", ";", ",", ":"):
            if value == "(" and previous is not None and previous[1] in PAREN_WORDS:
                i = skip_balanced(stmt, i)
                previous = ("punct", ")", line)
                continue
            if value == "(" and previous is not None and previous[1] == ")":
                return None  # a pointer to function: not used at namespace scope here
            if previous is None or previous[0] != "ident" or previous[1] in SPECIFIERS:
                return None
            if i >= 2 and stmt[i - 2][1] == "::":
                return None
            return previous[1], previous[2], value
        elif value == "operator" and depth == 0:
            j = i + 1
            while j < len(stmt) and stmt[j][1] != "(":
                j += 1
            if j + 1 < len(stmt) and stmt[j + 1][1] == ")" and j == i + 1:
                j += 2  # operator()
            if i >= 1 and stmt[i - 1][1] == "::":
                return None
            return "operator" + "".join(t[1] for t in stmt[i + 1:j]), line, "("
        elif value in ("(", "[", "{") and depth > 0:
            i = skip_balanced(stmt, i)
            continue
        previous = stmt[i]
        i += 1
    return None


def enumerators(body):
    """The names an unscoped enum's body puts into the enclosing scope."""
    names, expect = [], True
    i = 1
    while i < len(body) - 1:
        kind, value, line = body[i]
        if value in ("(", "[", "{"):
            i = skip_balanced(body, i)
            continue
        if expect and kind == "ident":
            names.append((value, line))
            expect = False
        elif value == ",":
            expect = True
        i += 1
    return names


def declared_names(stmt, local_scope):
    """The file-local names a namespace-scope statement declares. local_scope: it stands in an anonymous namespace."""
    stmt = strip_template_heads(stmt)
    if not stmt:
        return []
    first = stmt[0]
    if first[1] in TEST_MACROS and len(stmt) > 5 and stmt[1][1] == "(":
        return [(stmt[2][1] + "." + stmt[4][1], first[2])] if local_scope else []
    if first[0] == "ident" and first[1].isupper() and len(stmt) > 1 and stmt[1][1] == "(":
        return []  # a macro such as Q_DECLARE_METATYPE
    # the words of the declaration itself, not of its initializer or body
    head_end = next((i for i, t in enumerate(stmt) if t[1] in ("{", "=")), len(stmt))
    words = {t[1] for t in stmt[:head_end] if t[0] == "ident"}
    if first[1] in ("static_assert", "namespace", "extern", "friend"):
        return []
    if first[1] == "using":
        if len(stmt) > 2 and stmt[2][1] == "=" and local_scope:
            # Aliases of one type are one declaration however often they are repeated: told by the type's text.
            return [(stmt[1][1], stmt[1][2], " ".join(t[1] for t in stmt[3:] if t[1] != ";"))]
        return []
    if first[1] == "typedef":
        named = [t for t in stmt if t[0] == "ident"]
        return [(named[-1][1], named[-1][2])] if local_scope and named else []
    key = next((i for i, t in enumerate(stmt) if t[1] in CLASS_KEYS), None)
    if key is not None and all(t[1] in SPECIFIERS or t[1] in CLASS_KEYS for t in stmt[:key]):
        names = []
        j = key + 1
        scoped = stmt[key][1] == "enum" and j < len(stmt) and stmt[j][1] in ("class", "struct")
        if scoped:
            j += 1
        while j < len(stmt) and stmt[j][1] == "[[":
            j = skip_balanced(stmt, j)
        has_body = any(t[1] == "{" for t in stmt)
        if j < len(stmt) and stmt[j][0] == "ident" and (j + 1 >= len(stmt) or stmt[j + 1][1] != "::"):
            if has_body or local_scope:
                names.append((stmt[j][1], stmt[j][2]))
        if stmt[key][1] == "enum" and not scoped and has_body:
            body_start = next(i for i, t in enumerate(stmt) if t[1] == "{")
            names += enumerators(stmt[body_start:skip_balanced(stmt, body_start)])
        if not local_scope:
            return []
        return names
    internal = local_scope or "static" in words
    if not internal and ("const" in words or "constexpr" in words) and "extern" not in words \
            and "inline" not in words:
        # A namespace-scope const variable has internal linkage; a function returning const does not.
        found = declarator_name(stmt)
        if found is not None and found[2] != "(":
            return [found[:2]]
        return []
    if not internal:
        return []
    found = declarator_name(stmt)
    return [found[:2]] if found is not None else []


def file_local_names(path):
    """{name: (first line, the type an alias names or None)} of the names the source file keeps to itself."""
    with open(path, encoding="utf-8", errors="replace") as source:
        toks, defines = tokens(source.read())
    names = {}
    for name, line in defines:
        names.setdefault("#define " + name, (line, None))
    # scopes: the kinds of the namespace-like scopes open ("anon", "named"); other blocks are skipped whole
    scopes = []
    stmt = []
    i = 0
    while i < len(toks):
        kind, value, line = toks[i]
        if value == "{":
            if stmt and stmt[-1][1] == "namespace":
                scopes.append("anon")
                stmt = []
                i += 1
                continue
            if stmt and stmt[0][1] in ("namespace", "inline") and "namespace" in [t[1] for t in stmt[:2]]:
                scopes.append("named")
                stmt = []
                i += 1
                continue
            if stmt and stmt[0][1] == "extern" and len(stmt) == 2 and stmt[1][0] == "literal":
                scopes.append("named")
                stmt = []
                i += 1
                continue
            end = skip_balanced(toks, i)
            block = toks[i:end]
            stmt += block
            i = end
            head = strip_template_heads(stmt[:len(stmt) - len(block)])
            is_class = bool(head) and any(t[1] in CLASS_KEYS for t in head[:4]) and not any(
                t[1] in ("(", "=") for t in head)
            is_initializer = any(t[1] == "=" for t in head) or (head and head[-1][0] == "ident" and not is_class)
            if not is_class and not is_initializer:
                # a function body (or a test macro's): the declaration ends with it
                for declared in declared_names(stmt, "anon" in scopes):
                    names.setdefault(declared[0], (declared[1], declared[2] if len(declared) > 2 else None))
                stmt = []
            continue
        if value == "}":
            if scopes:
                scopes.pop()
            stmt = []
            i += 1
            continue
        if value == ";":
            for declared in declared_names(stmt + [toks[i]], "anon" in scopes):
                names.setdefault(declared[0], (declared[1], declared[2] if len(declared) > 2 else None))
            stmt = []
            i += 1
            continue
        # A macro call without a semicolon ends where its parentheses close, before a new declaration starts.
        if not stmt and kind == "ident" and value.isupper() and value not in TEST_MACROS \
                and i + 1 < len(toks) and toks[i + 1][1] == "(":
            end = skip_balanced(toks, i + 1)
            if end < len(toks) and toks[end][1] not in ("{", ";", ":", "=", ","):
                i = end
                continue
        stmt.append(toks[i])
        i += 1
    return names


UNITY_INCLUDE = re.compile(r'^#include\s+"([^"]+)"', re.MULTILINE)
TARGET_DIR = re.compile(r"CMakeFiles/([^/]+)\.dir/")


def target_sources(build):
    """{target: [source paths]} from the build tree's compilation database."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
        entries = json.load(database)
    targets = defaultdict(list)
    for entry in entries:
        command = entry.get("command") or " ".join(entry.get("arguments", []))
        output = entry.get("output") or (re.search(r"-o\s+(\S+)", command) or [None, ""])[1]
        found = TARGET_DIR.search(output)
        if not found:
            continue
        path = entry["file"]
        if not os.path.isabs(path):
            path = os.path.join(entry["directory"], path)
        if re.search(r"/Unity/unity_\d+_cxx\.cxx$", path):
            with open(path, encoding="utf-8") as unity:
                sources = UNITY_INCLUDE.findall(unity.read())
        else:
            sources = [path]
        for source in sources:
            # generated sources (moc, tables made at build time) are not ours to name
            if source.startswith(os.path.abspath(build) + os.sep) or "_autogen/" in source:
                continue
            targets[found.group(1)].append(os.path.normpath(source))
    return targets


def main(argv):
    build = argv[1] if len(argv) > 1 else "build/test"
    if not os.path.exists(os.path.join(build, "compile_commands.json")):
        print(f"error: no compile_commands.json in {build}: configure that tree first", file=sys.stderr)
        return 2
    root = os.getcwd()
    per_file = {}
    clashes = 0
    for target, sources in sorted(target_sources(build).items()):
        seen = defaultdict(list)
        for source in sorted(set(sources)):
            if source not in per_file:
                per_file[source] = file_local_names(source)
            for name, (line, alias) in per_file[source].items():
                seen[name].append((f"{os.path.relpath(source, root)}:{line}", alias))
        for name, places in sorted(seen.items()):
            if len(places) < 2 or name in ADL_NAMES or name.startswith("operator"):
                continue
            if len({alias for _, alias in places}) == 1 and places[0][1] is not None:
                continue
            clashes += 1
            print(f"{target}: {name}: {' '.join(place for place, _ in places)}")
    if clashes:
        print(f"{clashes} file-local names defined by more than one file of a target", file=sys.stderr)
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
