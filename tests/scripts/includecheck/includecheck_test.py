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
        unity = os.path.join(self.root, "build", "CMakeFiles", "made.dir", "Unity")
        os.makedirs(unity)
        batch = os.path.join(unity, "unity_0_cxx.cxx")
        with open(batch, "w", encoding="utf-8") as text:
            for name in ("first", "second", "third"):
                text.write(f'#include "{self.root}/src/{name}.cpp"\n')
        # The build's own flags: the sanitizers and -g are left out by the check, the rest each source needs.
        command = (f"/usr/bin/ccache {COMPILER} -DCELL_LIMIT=4 -I{self.root}/include -fsanitize=address,undefined "
                   f"-fno-omit-frame-pointer -g -std=c++20 -o CMakeFiles/made.dir/Unity/unity_0_cxx.cxx.o "
                   f"-c {batch}")
        with open(os.path.join(self.root, "build", "compile_commands.json"), "w", encoding="utf-8") as database:
            json.dump([{"directory": os.path.join(self.root, "build"), "command": command, "file": batch}], database)

    def tearDown(self):
        if not os.environ.get("GRUNDORA_TEST_OUT_DIR"):
            shutil.rmtree(self.root)

    def check(self):
        done = subprocess.run([sys.executable, SCRIPT, "build", "2"], cwd=self.root, capture_output=True,
                              text=True)
        return done.returncode, done.stdout, done.stderr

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


if __name__ == "__main__":
    SCRIPT, COMPILER = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
