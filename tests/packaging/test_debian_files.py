"""The Debian files kept in packaging/: the copyright file in the
machine-readable format, covering the code under Expat and the level data
under CC-BY-SA-3.0, and the changelog naming the project's version.

Usage: test_debian_files.py SOURCE_DIR VERSION"""

import fnmatch
import subprocess
import sys
import unittest
from pathlib import Path

SOURCE_DIR, VERSION = Path(sys.argv[1]), sys.argv[2]
FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def paragraphs(text):
    """deb822 paragraphs as dicts; a field's continuation lines are joined
    to its value with newlines, a lone "." standing for an empty line."""
    result = []
    for block in text.strip("\n").split("\n\n"):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t"):
                fields[name] += "\n" + ("" if line.strip() == "." else line.strip())
            else:
                name, _, value = line.partition(":")
                if name in fields:
                    raise ValueError(f"field {name} twice in a paragraph")
                fields[name] = value.strip()
        result.append(fields)
    return result


def source_files():
    listed = subprocess.run(["git", "-C", str(SOURCE_DIR), "ls-files"], capture_output=True, text=True)
    if listed.returncode == 0 and listed.stdout:
        return listed.stdout.splitlines()
    # Not a clone: every file but the build folders'.
    return [str(p.relative_to(SOURCE_DIR)) for p in SOURCE_DIR.rglob("*")
            if p.is_file() and not p.relative_to(SOURCE_DIR).parts[0].startswith(("build", "."))]


class CopyrightTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.header, *rest = paragraphs((SOURCE_DIR / "packaging/copyright").read_text(encoding="utf-8"))
        cls.files = [p for p in rest if "Files" in p]
        cls.licenses = {p["License"].split("\n")[0]: p["License"] for p in rest if "Files" not in p}

    def license_of(self, path):
        # The last Files paragraph that matches a file is the one that counts.
        found = None
        for paragraph in self.files:
            if any(fnmatch.fnmatchcase(path, pattern) for pattern in paragraph["Files"].split()):
                found = paragraph["License"].split("\n")[0]
        return found

    def test_header(self):
        self.assertEqual(self.header["Format"], FORMAT)
        self.assertEqual(self.header["Upstream-Name"], "mojinomori")

    def test_files_paragraphs_are_complete(self):
        for paragraph in self.files:
            with self.subTest(files=paragraph["Files"]):
                self.assertTrue(paragraph.get("Copyright"))
                # A short name only: the text stands in its own paragraph.
                self.assertNotIn("\n", paragraph["License"])

    def test_every_license_has_its_text(self):
        named = {name for p in self.files
                 for name in p["License"].replace(" and ", " or ").split(" or ")}
        self.assertEqual(named, set(self.licenses))
        for name, text in self.licenses.items():
            with self.subTest(license=name):
                self.assertGreater(len(text.split("\n")), 10, "the licence's full text")

    def test_every_pattern_names_files(self):
        files = source_files()
        for paragraph in self.files:
            for pattern in paragraph["Files"].split():
                with self.subTest(pattern=pattern):
                    self.assertTrue(any(fnmatch.fnmatchcase(f, pattern) for f in files))

    def test_licence_of_each_part(self):
        cases = {
            "src/app/main.cpp": "Expat",
            "src/assets/pictures/correct.svg": "Expat",
            "src/editorset/MenuEntry.cpp": "Expat",
            "packaging/editor-badge.svg": "Expat",
            "packaging/copyright": "Expat",
            "data/1gkanji.dat": "CC-BY-SA-3.0",
            "data/6gkanji.dat": "CC-BY-SA-3.0",
            "data/LICENSE": "CC-BY-SA-3.0",
            "tools/make_level_files.py": "Expat and CC-BY-SA-3.0",
            "tools/levelgen/rules.py": "Expat and CC-BY-SA-3.0",
            "tools/primary_school_readings.txt": "CC-BY-SA-3.0",
            "tools/answer_overrides.txt": "CC-BY-SA-3.0",
        }
        for path, expected in cases.items():
            with self.subTest(path=path):
                self.assertTrue((SOURCE_DIR / path).is_file())
                self.assertEqual(self.license_of(path), expected)


class ChangelogTest(unittest.TestCase):
    def test_latest_entry_is_this_version(self):
        result = subprocess.run(["dpkg-parsechangelog", "-l", str(SOURCE_DIR / "packaging/changelog")],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        fields = paragraphs(result.stdout)[0]
        self.assertEqual(fields["Source"], "mojinomori")
        self.assertEqual(fields["Version"], VERSION)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
