"""`cmake --install` of a built tree: the layout of the installed files and a
desktop entry that starts the program in the folder of its level files,
whatever prefix is chosen when installing.

Usage: test_install.py CMAKE BUILD_DIR SOURCE_DIR"""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from installed_tree import check_tree

CMAKE, BUILD_DIR, SOURCE_DIR = sys.argv[1:4]


class InstallTest(unittest.TestCase):
    def test_prefixes(self):
        for prefix in ("/usr", "/usr/local", "/opt/mojinomori"):
            with self.subTest(prefix=prefix), tempfile.TemporaryDirectory() as root:
                result = subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", prefix],
                                        env=dict(os.environ, DESTDIR=root),
                                        capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                check_tree(self, Path(root), prefix, Path(SOURCE_DIR) / "data")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
