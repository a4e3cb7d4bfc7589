"""What an installed もじのもり looks like; shared by the install and package tests."""

import configparser
import gzip
import os
import struct
import subprocess
from pathlib import Path

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
LEVEL_FILES = tuple(f"{year}gkanji.dat" for year in range(1, 7))
DESKTOP_ENTRY = "share/applications/mojinomori.desktop"
EDITOR_DESKTOP_ENTRY = "share/applications/mojinomori-editor.desktop"
# The level editor is installed when it is built; CMake says whether it is.
WITH_EDITOR = os.environ.get("MOJINOMORI_WITH_EDITOR") == "1"
COMMANDS = ("mojinomori", "mojinomori-check") + (("mojinomori-editor",) if WITH_EDITOR else ())
# Each program with a menu entry: its entry and its metainfo.
APPLICATIONS = ((DESKTOP_ENTRY, "share/metainfo/io.github.mojinomori.metainfo.xml"),) + (
    ((EDITOR_DESKTOP_ENTRY, "share/metainfo/io.github.mojinomori.editor.metainfo.xml"),) if WITH_EDITOR else ())


def expected_files():
    """Every file an install puts under its prefix, relative to the prefix."""
    files = {
        "share/doc/mojinomori/LICENSE",
        "share/doc/mojinomori/copyright",
        "share/doc/mojinomori/changelog.gz",
        "share/lintian/overrides/mojinomori",
    }
    files.update(f"bin/{command}" for command in COMMANDS)
    files.update(f"share/man/man1/{command}.1.gz" for command in COMMANDS)
    for entry, metainfo in APPLICATIONS:
        icon = Path(entry).stem
        files.update({entry, metainfo, f"share/icons/hicolor/scalable/apps/{icon}.svg"})
        files.update(f"share/icons/hicolor/{size}x{size}/apps/{icon}.png" for size in ICON_SIZES)
    files.update(f"share/mojinomori/{name}" for name in LEVEL_FILES + ("README.md", "LICENSE"))
    return files


def files_under(folder: Path):
    return {str(path.relative_to(folder)) for path in folder.rglob("*") if not path.is_dir()}


def read_desktop_entry(path: Path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # keys are case-sensitive: Name, Name[ja]
    parser.read(path, encoding="utf-8")
    return dict(parser["Desktop Entry"])


def png_size(path: Path):
    """Width and height from a PNG's IHDR chunk."""
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


def check_tree(test, root: Path, prefix: str, data_dir: Path):
    """Checks an installed tree: the files, the desktop entry's commands and
    folder, the icons' sizes, and the verdicts of the desktop validators.
    `root` is where the tree was unpacked, `prefix` the prefix it was built for."""
    installed = root / prefix.lstrip("/")
    test.assertEqual(files_under(installed), expected_files())

    entry = read_desktop_entry(installed / DESKTOP_ENTRY)
    test.assertEqual(entry["Path"], f"{prefix}/share/mojinomori")
    level_dir = root / entry["Path"].lstrip("/")
    for name in LEVEL_FILES + ("README.md", "LICENSE"):
        with test.subTest(file=name):
            test.assertEqual((level_dir / name).read_bytes(), (data_dir / name).read_bytes())

    for path, _ in APPLICATIONS:
        with test.subTest(entry=path):
            entry = read_desktop_entry(installed / path)
            test.assertTrue((installed / "bin" / entry["Exec"]).is_file())
            icons = installed / "share/icons/hicolor"
            test.assertTrue((icons / "scalable/apps" / f"{entry['Icon']}.svg").is_file())
            for size in ICON_SIZES:
                test.assertEqual(png_size(icons / f"{size}x{size}/apps" / f"{entry['Icon']}.png"), (size, size))

            # Hints are advice (the quiz's entry is both in Education and
            # Game on purpose); warnings and errors fail.
            result = subprocess.run(["desktop-file-validate", str(installed / path)], capture_output=True, text=True)
            complaints = [line for line in result.stdout.splitlines() if ": hint: " not in line]
            test.assertEqual((result.returncode, complaints), (0, []), result.stdout + result.stderr)

    check_documents(test, installed)

    # Also checks that each metainfo's launchable desktop entry is installed.
    result = subprocess.run(["appstreamcli", "validate-tree", "--no-net", "--strict", str(installed)],
                            capture_output=True, text=True)
    test.assertEqual(result.returncode, 0, result.stdout + result.stderr)


def check_documents(test, installed: Path):
    """The manual pages and the changelog: compressed as Debian wants, and
    the pages readable by man without a complaint."""
    pages = [installed / f"share/man/man1/{command}.1.gz" for command in COMMANDS]
    for path in pages + [installed / "share/doc/mojinomori/changelog.gz"]:
        with test.subTest(compressed=path.name):
            header = path.read_bytes()[:10]
            # gzip -9n: no file name, no time stamp, best compression.
            test.assertEqual(header[:3], b"\x1f\x8b\x08")
            test.assertEqual(header[3] & 0x08, 0, "a file name is stored")
            test.assertEqual(header[4:8], b"\0\0\0\0", "a time stamp is stored")
            test.assertEqual(header[8], 2, "not compressed with -9")
    for command, page in zip(COMMANDS, pages):
        with test.subTest(page=command):
            result = subprocess.run(["man", "--warnings", "-l", str(page)], capture_output=True, text=True,
                                    env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
            test.assertEqual((result.returncode, result.stderr), (0, ""), result.stderr)
            test.assertIn(f"{command} - ", result.stdout)  # its NAME line
    changelog = gzip.decompress((installed / "share/doc/mojinomori/changelog.gz").read_bytes()).decode()
    test.assertTrue(changelog.startswith("mojinomori ("), changelog[:80])
