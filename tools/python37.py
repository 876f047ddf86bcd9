#!/usr/bin/env python3
"""Finds the real Python 3.7 that judges quorvex's output.

Order: the environment variable QUORVEX_PYTHON37; an installed pyenv 3.7.x (the newest); a
`python3.7` on PATH that answers version 3.7 (pyenv's shim on PATH fails unless a 3.7 is
selected, so the answer is asked for, not assumed). Run as a script, it prints the path found,
or a message on standard error and status 1.

The tools and the test drivers import this file; it is written for every Python 3 from 3.7 on.
"""
import glob
import os
import shutil
import subprocess
import sys

ENVIRONMENT_VARIABLE = "QUORVEX_PYTHON37"

NOT_FOUND = ("no Python 3.7 found: set QUORVEX_PYTHON37 to its path, install one with pyenv "
             "(pyenv install 3.7.16), or put a python3.7 on PATH")


def answers_37(candidate):
    """True when the program at `candidate` runs and says it is Python 3.7."""
    try:
        result = subprocess.run(
            [candidate, "-c", "import sys; print(sys.version_info[:2] == (3, 7))"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=30)
    except (OSError, subprocess.SubprocessError):
        return False
    return result.returncode == 0 and result.stdout.strip() == b"True"


def _version_key(path):
    """Sorts pyenv version folders such as 3.7.9 and 3.7.16 by their numbers."""
    parts = []
    for piece in os.path.basename(path).split("."):
        parts.append(int(piece) if piece.isdigit() else -1)
    return parts


def _pyenv_candidates():
    roots = []
    if os.environ.get("PYENV_ROOT"):
        roots.append(os.environ["PYENV_ROOT"])
    roots.append(os.path.expanduser("~/.pyenv"))
    pyenv = shutil.which("pyenv")
    if pyenv:
        try:
            result = subprocess.run([pyenv, "root"], stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, timeout=30)
            if result.returncode == 0 and result.stdout.strip():
                roots.append(result.stdout.decode().strip())
        except (OSError, subprocess.SubprocessError):
            pass
    seen = set()
    for root in roots:
        versions = [v for v in glob.glob(os.path.join(root, "versions", "3.7.*"))
                    if all(p.isdigit() for p in os.path.basename(v).split("."))]
        for version in sorted(versions, key=_version_key, reverse=True):
            candidate = os.path.join(version, "bin", "python3.7")
            if candidate not in seen:
                seen.add(candidate)
                yield candidate


def find():
    """The path of a real Python 3.7, or None."""
    named = os.environ.get(ENVIRONMENT_VARIABLE)
    if named:
        # A named interpreter that does not answer is an error of the caller, not a reason to
        # look elsewhere and judge with another interpreter than the one asked for.
        return named if answers_37(named) else None
    for candidate in _pyenv_candidates():
        if os.access(candidate, os.X_OK) and answers_37(candidate):
            return candidate
    on_path = shutil.which("python3.7")
    if on_path and answers_37(on_path):
        return on_path
    return None


def not_found_message():
    named = os.environ.get(ENVIRONMENT_VARIABLE)
    if named:
        return "%s=%s does not run as Python 3.7" % (ENVIRONMENT_VARIABLE, named)
    return NOT_FOUND


def run_under_37(program):
    """Re-executes the running script under the real 3.7 unless it already runs under a 3.7.

    Returns the 3.7's path when the script already runs under it; exits with status 2 and a
    message when none is found.
    """
    if sys.version_info[:2] == (3, 7):
        return sys.executable
    python37 = find()
    if python37 is None:
        sys.stderr.write("%s: %s\n" % (program, not_found_message()))
        sys.exit(2)
    os.execv(python37, [python37] + sys.argv)


if __name__ == "__main__":
    found = find()
    if found is None:
        sys.stderr.write("python37: %s\n" % not_found_message())
        sys.exit(1)
    print(found)
