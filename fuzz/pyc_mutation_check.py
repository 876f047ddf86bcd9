#!/usr/bin/env python3
"""Mutates the corpus .pyc files and checks what becomes of them.

1. In this process, the stand-in's Python 3.7 reader (tools/python37-standin, its marshal.loads)
   reads every mutated file's body. It must return a value or raise what 3.7's marshal raises
   for bad data (EOFError, ValueError with its subclasses, TypeError, SystemError, a fatal
   error, or the RecursionError of a constant that contains itself), within a time limit;
   a code object it returns must dump (the dump script's own functions) without an error
   that 3.7's code objects could not give.
2. With --quorvex, every Nth mutated file also goes through the whole program with the
   stand-in as its interpreter: it must end with a text (exit 0, nothing on standard error)
   or with exit 1, standard output empty and a report as the last line of standard error;
   never a signal, a sanitizer report or a time-out.

The run is bounded (--count files or --seconds, whichever ends first) and seeded (--seed), so a
failure comes back with the same seed; the failing file is written to --keep-dir.
"""

import argparse
import glob
import importlib.machinery
import importlib.util
import io
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STANDIN = os.path.join(ROOT, 'tools', 'python37-standin')

# The printing half of the dump script (what the interpreter runs to print a code object).
DUMP_FUNCTIONS = '''
def showValue(v):
  if hasattr(v, 'co_code'):
    print('code')
    showCode(v)
  elif v == None:
    print('none')
  elif v == Ellipsis:
    print('ellipsis')
  elif isinstance(v, bool):
    print('bool')
    print(v)
  elif isinstance(v, int):
    print('int')
    print(v)
  elif isinstance(v, float):
    print('float')
    print(v)
  elif isinstance(v, complex):
    print('complex')
    print(v)
  elif isinstance(v, str):
    print('str')
    print(repr(v))
  elif isinstance(v, bytes):
    print('bytes')
    print(repr(v))
  elif isinstance(v, tuple):
    print('tuple')
    print(len(v))
    for x in v:
      showValue(x)
  elif isinstance(v, frozenset):
    print('frozenset')
    print(len(v))
    for x in v:
      showValue(x)
  else:
    raise Exception('Unhandled type: ' + str(type(v)))
def showCode(c):
  print(c.co_flags)
  print(c.co_argcount)
  print(c.co_kwonlyargcount)
  print(len(c.co_names))
  print(len(c.co_varnames))
  print(len(c.co_cellvars))
  print(len(c.co_freevars))
  print(len(c.co_consts))
  print(len(c.co_code))
  for n in c.co_names:
    print(n)
  for n in c.co_varnames:
    print(n)
  for n in c.co_cellvars:
    print(n)
  for n in c.co_freevars:
    print(n)
  for v in c.co_consts:
    showValue(v)
  for b in c.co_code:
    print(b)
'''

# Bytes that mean something to the reader: type codes (with and without the reference flag),
# small and boundary sizes.
INTERESTING = [0x00, 0x01, 0x02, 0x7F, 0x80, 0xFF] + [ord(c) for c in '0NS.FTilfgxystuaAzZ()[{<>rc'] + \
              [ord(c) | 0x80 for c in '()[{<>rcazZu']
SIZES = [b'\x00\x00\x00\x00', b'\xff\xff\xff\xff', b'\xff\xff\xff\x7f', b'\x00\x00\x00\x80', b'\x01\x00\x00\x00',
         b'\x10\x27\x00\x00', b'\xd0\x07\x00\x00']


class Fatal(Exception):
    """The stand-in's Py_FatalError, which would end the process."""


class TimeLimit(BaseException):
    pass


def load_standin():
    loader = importlib.machinery.SourceFileLoader('python37_standin', STANDIN)
    spec = importlib.util.spec_from_loader('python37_standin', loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)

    def fatal(message):
        raise Fatal(message)
    module._fatal_error = fatal
    return module


def mutate(data, rng):
    data = bytearray(data)
    for _ in range(rng.randint(1, 4)):
        kind = rng.randrange(7)
        at = rng.randrange(16, len(data)) if len(data) > 16 else 16
        if kind == 0 and len(data) > 16:
            data[at] ^= 1 << rng.randrange(8)
        elif kind == 1 and len(data) > 16:
            data[at] = rng.choice(INTERESTING)
        elif kind == 2:
            data[at:at] = bytes(rng.choice(INTERESTING) for _ in range(rng.randint(1, 8)))
        elif kind == 3:
            del data[at:at + rng.randint(1, 64)]
        elif kind == 4:
            del data[at:]
        elif kind == 5:
            data[at:at + 4] = rng.choice(SIZES)
        elif kind == 6 and len(data) > 16:
            start = rng.randrange(16, len(data))
            data[at:at] = data[start:start + rng.randint(1, 256)]
    return bytes(data)


def expected_read_error(error):
    if isinstance(error, Fatal):
        return True
    if isinstance(error, RecursionError):
        return 'interning constants' in str(error)
    return isinstance(error, (EOFError, ValueError, TypeError, SystemError))


def with_time_limit(seconds, work):
    def alarm(signum, frame):
        raise TimeLimit()
    previous = signal.signal(signal.SIGALRM, alarm)
    signal.setitimer(signal.ITIMER_REAL, seconds)
    try:
        return work()
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, previous)


def check_in_process(standin, namespace, body, seconds):
    """None when the reader and the dump behave as 3.7's would, else what went wrong."""
    try:
        value = with_time_limit(seconds, lambda: standin.loads(body))
    except TimeLimit:
        return 'the reader took more than %ds' % seconds
    except BaseException as error:
        if expected_read_error(error):
            return None
        return 'the reader raised %s: %s' % (type(error).__name__, error)
    if not hasattr(value, 'co_code'):
        return None  # the dump script fails on it as 3.7's does (no co_flags)
    out = io.StringIO()
    stdout = sys.stdout
    sys.stdout = out
    try:
        with_time_limit(seconds, lambda: namespace['showCode'](value))
    except TimeLimit:
        sys.stdout = stdout
        return 'the dump took more than %ds' % seconds
    except (RecursionError, UnicodeEncodeError):
        pass  # constants nested past the dump's recursion limit; a name with a lone surrogate
    except Exception as error:
        if not str(error).startswith('Unhandled type: '):
            sys.stdout = stdout
            return 'the dump raised %s: %s' % (type(error).__name__, error)
    finally:
        sys.stdout = stdout
    return None


def check_program(quorvex, interpreter, path, seconds):
    """None when the whole program ends with a text or one report, else what went wrong."""
    env = dict(os.environ, PYTHONHASHSEED='0')
    try:
        run = subprocess.run([quorvex, path, interpreter], stdin=subprocess.DEVNULL, capture_output=True,
                             timeout=seconds, env=env)
    except subprocess.TimeoutExpired:
        return 'quorvex took more than %ds' % seconds
    err = run.stderr.decode('utf-8', 'replace')
    if run.returncode == 0:
        if err or not run.stdout.endswith(b'\n'):
            return 'exit 0 with standard error %r' % err[-2000:]
        return None
    if run.returncode != 1:
        return 'exit status %d; standard error %r' % (run.returncode, err[-2000:])
    if run.stdout:
        # A text that holds forms that are not Python is written, then reported.
        marked = re.escape(os.path.basename(quorvex)) + r': the output holds \d+ forms that are not Python, the first at line \d+\n'
        if run.stdout.endswith(b'\n') and re.fullmatch(marked, err):
            return None
        return 'exit 1 with standard output %r' % run.stdout[:200]
    for marker in ('Sanitizer', 'runtime error:'):
        if marker in err:
            return 'sanitizer report %r' % err[-3000:]
    lines = err.splitlines()
    reports = [i for i, line in enumerate(lines) if line.startswith(os.path.basename(quorvex) + ': ')]
    if not reports:
        return 'exit 1 without a report: %r' % err[-2000:]
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--count', type=int, default=2000, help='mutated files at most')
    parser.add_argument('--seconds', type=float, default=60, help='time for the run at most')
    parser.add_argument('--quorvex', help='the built program, to run every Nth file through')
    parser.add_argument('--every', type=int, default=20, help='N for --quorvex')
    parser.add_argument('--limit', type=int, default=60, help='seconds one file may take')
    parser.add_argument('--keep-dir', default=None, help='where failing files are written')
    args = parser.parse_args()

    sys.setrecursionlimit(4000)
    standin = load_standin()
    namespace = {}
    exec(compile(DUMP_FUNCTIONS, 'dump script', 'exec'), namespace)

    pycs = sorted(glob.glob(os.path.join(ROOT, 'tests', 'corpus', 'pyc', '*', '*.pyc')))
    originals = [open(p, 'rb').read() for p in pycs]
    rng = random.Random(args.seed)
    keep = args.keep_dir or os.path.join(tempfile.gettempdir(), 'pyc-mutation-failures')
    work = tempfile.mkdtemp(prefix='pyc-mutation-work-')
    # The stand-in under this very Python: a launcher in front of python3 (pyenv's shim) would
    # add a second to every run.
    interpreter = os.path.join(work, 'python')
    with open(interpreter, 'w') as f:
        f.write('#!/bin/sh\nexec "%s" "%s" "$@"\n' % (sys.executable, STANDIN))
    os.chmod(interpreter, 0o755)
    deadline = time.monotonic() + args.seconds
    failures = 0
    done = 0
    whole = 0
    while done < args.count and time.monotonic() < deadline:
        pick = rng.randrange(len(pycs))
        data = mutate(originals[pick], rng)
        problem = check_in_process(standin, namespace, data[16:], args.limit)
        if problem is None and args.quorvex and done % args.every == 0:
            path = os.path.join(work, 'm.pyc')
            with open(path, 'wb') as f:
                f.write(data)
            problem = check_program(args.quorvex, interpreter, path, args.limit)
            whole += 1
        if problem is not None:
            failures += 1
            os.makedirs(keep, exist_ok=True)
            name = os.path.join(keep, 'seed%d-%d-%s' % (args.seed, done, os.path.basename(pycs[pick])))
            with open(name, 'wb') as f:
                f.write(data)
            print('FAIL %s: %s' % (name, problem))
        done += 1
    shutil.rmtree(work, ignore_errors=True)
    print('pyc mutations: %d checked (%d through quorvex), %d failed' % (done, whole, failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
