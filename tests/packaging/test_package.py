"""The Debian package: built by CPack from the build tree, its control
fields and contents, and the installed program started from its desktop
entry's folder.

Usage: test_package.py CPACK BUILD_DIR SOURCE_DIR"""

import os
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from installed_tree import (DESKTOP_ENTRY, EDITOR_DESKTOP_ENTRY, LEVEL_FILES, WITH_EDITOR, check_tree,
                            expected_files, read_desktop_entry)

CPACK, BUILD_DIR, SOURCE_DIR = sys.argv[1:4]
PREFIX = "/usr"
# The window shows about 3.5 s after start; a missing or broken level file
# ends the program well before 2 s.
SETTLE_SECONDS = 2.0


def field(deb, name):
    return subprocess.run(["dpkg-deb", "-f", str(deb), name],
                          capture_output=True, text=True, check=True).stdout.strip()


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        out = Path(cls.scratch.name) / "out"
        result = subprocess.run([CPACK, "-G", "DEB", "--config", "CPackConfig.cmake", "-B", str(out)],
                                cwd=BUILD_DIR, capture_output=True, text=True)
        if result.returncode != 0:
            raise AssertionError("cpack failed:\n" + result.stdout + result.stderr)
        debs = list(out.glob("*.deb"))
        if len(debs) != 1:
            raise AssertionError(f"expected one package in {out}, found {debs}")
        cls.deb = debs[0]
        cls.root = Path(cls.scratch.name) / "root"
        subprocess.run(["dpkg", "-x", str(cls.deb), str(cls.root)], check=True)
        cls.entry = read_desktop_entry(cls.root / PREFIX.lstrip("/") / DESKTOP_ENTRY)
        cls.level_dir = cls.root / cls.entry["Path"].lstrip("/")

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_control_fields(self):
        self.assertEqual(field(self.deb, "Package"), "mojinomori")
        self.assertEqual(self.deb.name, f"mojinomori_{field(self.deb, 'Version')}_{field(self.deb, 'Architecture')}.deb")
        depends = {item.split("(")[0].strip() for item in field(self.deb, "Depends").split(",")}
        # The Qt libraries come from dpkg-shlibdeps reading the binaries;
        # the fonts and Qt's translations are named by hand.
        for package in ("fonts-ipafont-gothic", "qt6-translations-l10n", "libc6", "libqt6core6", "libqt6gui6",
                        "libqt6widgets6", "libqt6svg6", "libqt6printsupport6"):
            with self.subTest(depends=package):
                self.assertIn(package, depends)
        recommends = {item.strip() for item in field(self.deb, "Recommends").split(",")}
        self.assertIn("sound-theme-freedesktop", recommends)

    def test_contents(self):
        listing = subprocess.run(["dpkg-deb", "-c", str(self.deb)],
                                 capture_output=True, text=True, check=True).stdout
        files = set()
        for line in listing.splitlines():
            mode, path = line.split()[0], line.split()[-1]
            if not mode.startswith("d"):
                self.assertTrue(path.startswith(f".{PREFIX}/"), path)
                files.add(path[len(PREFIX) + 2:])
        self.assertEqual(files, expected_files())

    def test_unpacked_tree(self):
        check_tree(self, self.root, PREFIX, Path(SOURCE_DIR) / "data")

    def test_lintian_accepts_it(self):
        # Overridden tags are listed ("O:") each after its reason ("N:");
        # any error or warning left fails.
        result = subprocess.run(["lintian", "--fail-on", "none", "--show-overrides", str(self.deb)],
                                capture_output=True, text=True)
        complaints = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual((result.returncode, complaints), (0, []), result.stdout + result.stderr)
        # Each override comes with its reason.
        lines = result.stdout.splitlines()
        overrides = [i for i, line in enumerate(lines) if line.startswith("O:")]
        self.assertTrue(overrides, "the level files' encoding is overridden")
        for i in overrides:
            self.assertTrue(i > 0 and lines[i - 1].startswith("N:"), f"no reason for {lines[i]}")

    def test_checker_accepts_the_packaged_levels(self):
        result = subprocess.run([str(self.root / PREFIX.lstrip("/") / "bin/mojinomori-check")]
                                + [str(self.level_dir / name) for name in LEVEL_FILES],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def start(self, folder, command=None, **env):
        return subprocess.Popen([str(self.root / PREFIX.lstrip("/") / "bin" / (command or self.entry["Exec"]))],
                                cwd=folder, env=dict(os.environ, QT_QPA_PLATFORM="offscreen", **env),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def assert_stays_running(self, program):
        try:
            program.wait(timeout=SETTLE_SECONDS)
            _, err = program.communicate()
            self.fail(f"the program ended with status {program.returncode}:\n{err}")
        except subprocess.TimeoutExpired:
            pass  # still in its event loop
        finally:
            if program.poll() is None:
                program.send_signal(signal.SIGTERM)
                program.communicate(timeout=10)

    def test_starts_from_the_desktop_entry_folder(self):
        self.assert_stays_running(self.start(self.level_dir))

    @unittest.skipUnless(WITH_EDITOR, "the level editor is not built")
    def test_editor_starts_from_its_desktop_entry(self):
        # A home of its own, so that nothing it saves reaches the user's.
        entry = read_desktop_entry(self.root / PREFIX.lstrip("/") / EDITOR_DESKTOP_ENTRY)
        with tempfile.TemporaryDirectory() as home:
            self.assert_stays_running(self.start(home, entry["Exec"], HOME=home,
                                                 XDG_CONFIG_HOME=f"{home}/.config",
                                                 XDG_DATA_HOME=f"{home}/.local/share"))

    def test_without_level_files_it_says_so_and_ends(self):
        # The other half of the check above: from a folder without level
        # files the same binary ends at once, naming the first file.
        with tempfile.TemporaryDirectory() as empty:
            program = self.start(empty)
            try:
                _, err = program.communicate(timeout=10)
            finally:
                if program.poll() is None:
                    program.kill()
                    program.communicate()
        self.assertEqual(program.returncode, 1)
        self.assertIn("1gkanji.dat", err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
