#!/usr/bin/env python3
"""Runs tools/make_level_files.py into a temporary folder and compares its
output, the level files and their review, with the committed files byte
for byte.  Needs the Debian packages
kanjidic-xml and edict, in the versions data/README.md names: when they
differ, a mismatch says the dictionaries changed, not the rules.

usage: test_generator_output.py SOURCE_DIR
"""

import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile

SOURCES = {"kanjidic-xml": "/usr/share/edict/kanjidic2.xml.gz", "edict": "/usr/share/edict/edict"}


def recorded_versions(source_dir):
    """{package: version} from the table of data/README.md."""
    with open(os.path.join(source_dir, "data", "README.md"), encoding="utf-8") as f:
        return dict(re.findall(r"^\| `([a-z-]+)` \| `([^`]+)` \|", f.read(), re.M))


def installed_version(package):
    if not shutil.which("dpkg-query"):
        return None
    run = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package],
                         capture_output=True, text=True)
    return run.stdout.strip() if run.returncode == 0 else None


def main(source_dir):
    missing = [path for path in SOURCES.values() if not os.path.exists(path)]
    if missing:
        print("missing %s: install the Debian packages kanjidic-xml and edict" % ", ".join(missing))
        return 1
    recorded = recorded_versions(source_dir)
    if set(recorded) != set(SOURCES):
        print("data/README.md names the versions of %s, not of %s"
              % (", ".join(sorted(recorded)) or "nothing", ", ".join(sorted(SOURCES))))
        return 1
    changed = []
    for package, version in sorted(recorded.items()):
        now = installed_version(package)
        if now is not None and now != version:
            changed.append("%s %s is installed, the files were built from %s" % (package, now, version))

    names = ["%dgkanji.dat" % level for level in range(1, 7)] + ["review.ja.md", "review.en.md"]
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(source_dir, "tools", "make_level_files.py"),
                        "--out", out], check=True)
        _, differ, errors = filecmp.cmpfiles(os.path.join(source_dir, "data"), out, names,
                                             shallow=False)
    for name in differ + errors:
        print("data/%s differs from the generator's output" % name)
    if (differ or errors) and changed:
        print("the dictionaries changed, not necessarily the rules: " + "; ".join(changed))
        print("rebuild with tools/make_level_files.py --out data, review with --report, and "
              "record the new versions in data/README.md")
    elif changed:
        print("note: " + "; ".join(changed) + "; the output is the same")
    return 1 if differ or errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
