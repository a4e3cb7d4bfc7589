"""scripts/install-deps while another package manager holds apt's locks:
it waits for them instead of failing, and still fails on other errors.
A stand-in apt-get and dpkg-query on PATH record what the script asks.

Usage: test_install_deps.py SOURCE_DIR"""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

SOURCE_DIR = sys.argv[1]
SCRIPT = Path(SOURCE_DIR) / "scripts/install-deps"

# Answers `apt-get update` from a queue of outcomes, one a line ("lock",
# "fail" or "ok"; the last repeats), and logs each call's arguments.
FAKE_APT_GET = textwrap.dedent("""\
    #!/bin/sh
    printf '%s LC_ALL=%s\\n' "$*" "$LC_ALL" >> "$FAKE_DIR/calls"
    case " $* " in
    *" update "*)
        outcome=$(head -n 1 "$FAKE_DIR/update")
        [ "$(wc -l < "$FAKE_DIR/update")" -gt 1 ] && sed -i 1d "$FAKE_DIR/update"
        case $outcome in
        lock) echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
              echo "E: Unable to lock directory /var/lib/apt/lists/" >&2; exit 100 ;;
        fail) echo "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease" >&2; exit 100 ;;
        esac ;;
    esac
    exit 0
    """)


class InstallDepsTest(unittest.TestCase):
    def run_script(self, update_outcomes, wait_seconds=None):
        with tempfile.TemporaryDirectory() as fake:
            fake_dir = Path(fake)
            for name, text in (("apt-get", FAKE_APT_GET),
                               # Nothing is installed, so everything is asked for.
                               ("dpkg-query", "#!/bin/sh\nexit 1\n"),
                               ("sudo", '#!/bin/sh\nexec "$@"\n')):
                (fake_dir / name).write_text(text)
                (fake_dir / name).chmod(0o755)
            (fake_dir / "update").write_text("\n".join(update_outcomes) + "\n")
            env = dict(os.environ, FAKE_DIR=fake, PATH=f"{fake}:{os.environ['PATH']}")
            if wait_seconds is not None:
                env["MOJINOMORI_APT_LOCK_WAIT"] = str(wait_seconds)
            result = subprocess.run([str(SCRIPT), "run"], env=env, capture_output=True, text=True, timeout=60)
            calls = (fake_dir / "calls").read_text().splitlines()
        return result, calls

    def test_waits_for_the_lists_lock_then_installs(self):
        result, calls = self.run_script(["lock", "ok"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Waiting for another package manager", result.stderr)
        updates = [call for call in calls if " update " in f" {call} "]
        installs = [call for call in calls if " install " in f" {call} "]
        self.assertEqual(len(updates), 2, calls)
        # The lock message is matched in English whatever the user's locale.
        for call in updates:
            self.assertTrue(call.endswith("LC_ALL=C"), call)
        self.assertEqual(len(installs), 1, calls)
        # apt-get itself waits for dpkg's lock.
        self.assertRegex(installs[0], r"-o DPkg::Lock::Timeout=[1-9][0-9]* install -y --no-install-recommends ")
        self.assertIn(" qt6-base-dev ", installs[0])

    def test_other_failures_end_it_at_once(self):
        result, calls = self.run_script(["fail", "ok"])
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("Failed to fetch", result.stderr)
        self.assertEqual(len(calls), 1, calls)

    def test_gives_up_when_the_lock_outlasts_the_wait(self):
        result, calls = self.run_script(["lock"], wait_seconds=0)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("Could not get lock", result.stderr)
        self.assertEqual(len(calls), 1, calls)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
