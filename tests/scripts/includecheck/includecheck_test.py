#!/usr/bin/env python3
"""scripts/includecheck.py on a made-up target of three sources in one unity batch (ctest include_check_catches).

  includecheck_test.py <includecheck.py> <c++ compiler>

Each case copies src/ and include/ beside this file into a scratch folder, writes the target's compilation database
and batch there as a unity build tree does, and runs the check on it.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = ""
COMPILER = ""


class IncludeCheck(unittest.TestCase):
    def setUp(self):
        out = os.environ.get("GRUNDORA_TEST_OUT_DIR")
        parent = os.path.join(out, "includecheck") if out else None
        if parent:
            os.makedirs(parent, exist_ok=True)
        self.root = tempfile.mkdtemp(dir=parent)
        for folder in ("src", "include"):
            shutil.copytree(os.path.join(HERE, folder), os.path.join(self.root, folder))
        self.batch(("first", "second", "third"))

    def batch(self, names, targets=None):
        """Makes the target's one unity batch of the named sources of src/, as a unity build tree does; targets, a
        list of (names, flags), makes one target of its own flags for each instead."""
        entries = []
        for at, (sources, flags) in enumerate(targets or [(names, f"-DCELL_LIMIT=4 -I{self.root}/include")]):
            unity = os.path.join(self.root, "build", "CMakeFiles", f"made{at}.dir", "Unity")
            os.makedirs(unity, exist_ok=True)
            batch = os.path.join(unity, "unity_0_cxx.cxx")
            with open(batch, "w", encoding="utf-8") as text:
                for name in sources:
                    text.write(f'#include "{self.root}/src/{name}.cpp"\n')
            # The build's own flags: the sanitizers and -g are left out by the check, the rest each source needs.
            command = (f"/usr/bin/ccache {COMPILER} {flags} -fsanitize=address,undefined -fno-omit-frame-pointer -g "
                       f"-std=c++20 -o CMakeFiles/made{at}.dir/Unity/unity_0_cxx.cxx.o -c {batch}")
            entries.append({"directory": os.path.join(self.root, "build"), "command": command, "file": batch})
        with open(os.path.join(self.root, "build", "compile_commands.json"), "w", encoding="utf-8") as database:
            json.dump(entries, database)

    def tearDown(self):
        if not os.environ.get("GRUNDORA_TEST_OUT_DIR"):
            shutil.rmtree(self.root)

    def check(self):
        done = subprocess.run([sys.executable, SCRIPT, "build", "2"], cwd=self.root, capture_output=True,
                              text=True)
        return done.returncode, done.stdout, done.stderr

    def write(self, path, text):
        with open(os.path.join(self.root, path), "w", encoding="utf-8") as file:
            file.write(text)

    def edit(self, path, old, new):
        path = os.path.join(self.root, path)
        with open(path, encoding="utf-8") as text:
            content = text.read()
        self.assertIn(old, content)
        with open(path, "w", encoding="utf-8") as text:
            text.write(content.replace(old, new))

    def test_a_source_that_lacks_an_include_another_source_of_its_batch_has_fails(self):
        code, out, summary = self.check()
        self.assertEqual(code, 1, out + summary)
        self.assertIn("src/second.cpp does not compile alone:", out)
        self.assertIn("map", out)
        # third.cpp compiles with its target's include path, define and -std; first.cpp opens the batch, so the
        # batch's own compile proved it.
        self.assertNotIn("third.cpp", out)
        self.assertNotIn("first.cpp", out)
        self.assertIn("2 sources checked alone (2 compiled, 0 unchanged since they passed), 1 failed", summary)

    def test_a_pass_holds_only_while_every_file_the_source_read_is_unchanged(self):
        self.edit("src/second.cpp", "#include <string>", "#include <map>\n#include <string>")
        code, out, summary = self.check()
        self.assertEqual(code, 0, out + summary)
        self.assertIn("2 sources checked alone (2 compiled, 0 unchanged since they passed), 0 failed", summary)

        code, out, summary = self.check()
        self.assertEqual(code, 0, out + summary)
        self.assertIn("(0 compiled, 2 unchanged since they passed)", summary)

        # A header third.cpp reads loses the include it relied on: third.cpp is compiled again and fails.
        self.edit("include/grid.h", "#include <vector>", "")
        code, out, summary = self.check()
        self.assertEqual(code, 1, out + summary)
        self.assertIn("src/third.cpp does not compile alone:", out)
        self.assertIn("(1 compiled, 1 unchanged since they passed), 1 failed", summary)

    def test_sources_that_open_alike_share_only_what_each_reads_before_its_own_code(self):
        # Three sources open with <map> and <string>, then a header that uses std::vector before including it.
        opening = "#include <map>\n#include <string>\n"
        self.write("include/late.h", "#pragma once\n\nstruct Late\n{\n    std::vector<int> cells;\n};\n\n"
                   "#include <vector>\n")
        self.write("src/a.cpp", opening + '#include "late.h"\n\nstd::map<std::string, Late> byName;\n')
        self.write("src/b.cpp", "// counts by name\n" + opening + '/* kept\n   apart */\n#include "late.h"\n\n'
                   "std::map<std::string, int> counts;\n")
        self.write("src/c.cpp", opening + '#include "late.h"\n\nLate late;\n')
        self.batch(("first", "a", "b", "c"))
        code, out, summary = self.check()
        self.assertEqual(code, 1, out + summary)
        for name in ("a", "b", "c"):
            self.assertIn(f"src/{name}.cpp does not compile alone:", out)
        self.assertIn("vector", out)
        self.assertIn("3 sources checked alone (3 compiled, 0 unchanged since they passed), 3 failed", summary)

        # Included in time, the header passes; the three share one precompiled opening, gone once they are checked,
        # and their passes hold without it.
        self.write("include/late.h", "#pragma once\n\n#include <vector>\n\nstruct Late\n{\n"
                   "    std::vector<int> cells;\n};\n")
        code, out, summary = self.check()
        self.assertEqual(code, 0, out + summary)
        if shutil.which("clang++"):
            self.assertIn("3 of them read what they open with from 1 precompiled openings",
                          summary)
        self.assertEqual(os.listdir(os.path.join(self.root, "build", "includecheck", "openings")), [])
        code, out, summary = self.check()
        self.assertIn("(0 compiled, 3 unchanged since they passed), 0 failed", summary)

    def test_a_longer_opening_shared_by_fewer_sources_lends_nothing_to_the_others(self):
        # Five sources open with base.h; three of them go on to cells.h (<vector>), two to names.h (<map>), and one
        # of those two uses std::vector without including it.
        self.write("include/base.h", "#pragma once\n#include <string>\n")
        self.write("include/cells.h", "#pragma once\n#include <vector>\n")
        self.write("include/names.h", "#pragma once\n#include <map>\n")
        for name in ("a", "b", "c"):
            self.write(f"src/{name}.cpp", '#include "base.h"\n#include "cells.h"\n\n'
                       f"std::vector<std::string> {name}Cells;\n")
        self.write("src/d.cpp", '#include "base.h"\n#include "names.h"\n\nstd::map<int, std::string> dNames;\n')
        self.write("src/e.cpp", '#include "base.h"\n#include "names.h"\n\nstd::map<int, std::vector<int>> eCells;\n')
        self.batch(("first", "a", "b", "c", "d", "e"))
        code, out, summary = self.check()
        self.assertEqual(code, 1, out + summary)
        self.assertIn("src/e.cpp does not compile alone:", out)
        self.assertIn("vector", out)
        self.assertIn("5 sources checked alone (5 compiled, 0 unchanged since they passed), 1 failed", summary)

        # Included, it passes; what all five read first is precompiled once for them.
        self.edit("src/e.cpp", '#include "names.h"\n', '#include "names.h"\n#include <vector>\n')
        shutil.rmtree(os.path.join(self.root, "build", "includecheck"))
        code, out, summary = self.check()
        self.assertEqual(code, 0, out + summary)
        if shutil.which("clang++"):
            self.assertIn("5 of them read what they open with from 1 precompiled openings", summary)

    def targets_opening_with(self, header, uses, first, second):
        """Two targets of two sources each, every source opening with the header and then using uses; the flags of
        each target."""
        for name in ("a1", "a2", "b1", "b2"):
            self.write(f"src/{name}.cpp", f"#include {header}\n\n{uses} {name}Cells;\n")
        self.batch(None, [(("first", "a1", "a2"), first), (("first", "b1", "b2"), second)])

    def assert_only_the_second_target_reads_the_opening(self):
        """The first target's two sources fail alone; the second target's two read the shared opening and pass."""
        code, out, summary = self.check()
        self.assertEqual(code, 1, out + summary)
        for name in ("a1", "a2"):
            self.assertIn(f"src/{name}.cpp does not compile alone:", out)
        self.assertIn("4 sources checked alone (4 compiled, 0 unchanged since they passed), 2 failed", summary)
        if shutil.which("clang++"):
            self.assertIn("2 of them read what they open with from 1 precompiled openings", summary)

    def test_targets_share_an_opening_only_where_their_defines_change_nothing_it_reads(self):
        # A header that includes <map> unless told not to: the target that tells it not to must not read a <map>
        # the other target's sources opened with.
        self.write("include/maybe.h", "#pragma once\n#ifndef WITHOUT_MAP\n#include <map>\n#endif\n#include <string>\n")
        include = f"-I{self.root}/include"
        # The second target searches a folder of its own too, which holds none of the files the opening reads.
        self.targets_opening_with('"maybe.h"', "std::map<int, std::string>", f"-DWITHOUT_MAP {include}",
                                  f"-DOTHER=1 {include} -I{self.root}/src")
        self.assert_only_the_second_target_reads_the_opening()

        # A define no file of the opening names keeps no target from it.
        self.edit("include/maybe.h", "WITHOUT_MAP", "LEAVE_OUT_MAP")
        self.write("src/a1.cpp", '#include "maybe.h"\n#include <map>\n\nstd::map<int, std::string> a1Cells;\n')
        self.write("src/a2.cpp", '#include "maybe.h"\n#include <map>\n\nstd::map<int, std::string> a2Cells;\n')
        shutil.rmtree(os.path.join(self.root, "build", "includecheck"))
        code, out, summary = self.check()
        self.assertEqual(code, 0, out + summary)
        if shutil.which("clang++"):
            self.assertIn("4 of them read what they open with from 1 precompiled openings", summary)

    def test_targets_share_an_opening_only_where_their_folders_find_the_same_files(self):
        # An outside library whose header includes <cells.h>: one target's own folder holds a cells.h of its own
        # without <vector>, so its sources must not read the library's.
        outside = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, outside)
        self.write(os.path.join(outside, "library.h"), "#pragma once\n#include <cells.h>\n")
        self.write(os.path.join(outside, "cells.h"), "#pragma once\n#include <vector>\n")
        os.makedirs(os.path.join(self.root, "own"))
        self.write("own/cells.h", "#pragma once\n")
        self.targets_opening_with("<library.h>", "std::vector<int>", f"-I{self.root}/own -isystem {outside}",
                                  f"-I{self.root}/include -isystem {outside}")
        self.assert_only_the_second_target_reads_the_opening()

    def test_a_source_the_faster_front_end_refuses_is_judged_by_the_build_compiler(self):
        # A lambda capturing a structured binding: C++20 that GCC 12 compiles and clang 14 refuses.
        self.write("src/bound.cpp", "#include <utility>\n\nint sum()\n{\n    auto [a, b] = std::pair{1, 2};\n"
                   "    return [&] { return a + b; }();\n}\n")
        self.batch(("first", "third", "bound"))
        code, out, summary = self.check()
        self.assertEqual(code, 0, out + summary)
        self.assertIn("2 sources checked alone (2 compiled, 0 unchanged since they passed), 0 failed", summary)


if __name__ == "__main__":
    SCRIPT, COMPILER = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
