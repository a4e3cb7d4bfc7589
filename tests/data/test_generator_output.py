#!/usr/bin/env python3
"""Runs tools/make_level_files.py into a temporary folder and compares its
output with the committed files byte for byte.  Needs the Debian packages
kanjidic-xml and edict.

usage: test_generator_output.py SOURCE_DIR
"""

import filecmp
import os
import subprocess
import sys
import tempfile

SOURCES = ["/usr/share/edict/kanjidic2.xml.gz", "/usr/share/edict/edict"]


def main(source_dir):
    missing = [path for path in SOURCES if not os.path.exists(path)]
    if missing:
        print("missing %s: install the Debian packages kanjidic-xml and edict" % ", ".join(missing))
        return 1
    names = ["%dgkanji.dat" % level for level in range(1, 7)]
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(source_dir, "tools", "make_level_files.py"),
                        "--out", out], check=True)
        _, differ, errors = filecmp.cmpfiles(os.path.join(source_dir, "data"), out, names,
                                             shallow=False)
    for name in differ + errors:
        print("data/%s differs from the generator's output" % name)
    return 1 if differ or errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
