"""What the random-program checks share: judging seeds before and after decompiling.

A check (tools/flow-check, tools/program-check, tools/expr-check) is a function from a seed to
the text of a program that prints what it computes. For each seed the program is compiled with
the real Python 3.7, run, decompiled with quorvex, and the decompiled text is run too. Verdicts,
the first that holds:
    failed     quorvex ended with a failure
    mismatch   the decompiled program prints something else (or does not run)
    copies     it prints the same, but holds a logging statement more often than the program
    same       both print the same
    skipped    the original itself did not compile or run (a fault of the generator)
A check whose programs tag every logging statement (see `logging_tag`) counts copies: each tag
is written once, so a tag found twice in the decompiled text is a statement printed twice, as a
decompiler does when it prints code that several arms reach once per arm. Both texts are parsed
with the `ast` module of 3.7 and the statements counted, so no tag is found inside a longer one.
`main` is the command line of a check; `expectation_test` the CTest driver that holds a check's
verdicts over a seed range against an expectations file.

Written for every Python 3 from 3.7 on (the checks re-execute themselves under the real 3.7).
"""
import argparse
import ast
import collections
import concurrent.futures
import fcntl
import os
import py_compile
import re
import shutil
import subprocess
import sys
import tempfile

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)
import python37  # noqa: E402

RUN_TIMEOUT = 20.0
VERDICTS = ("same", "mismatch", "copies", "failed", "skipped")


def run(command, timeout=RUN_TIMEOUT):
    """(status, standard output, standard error) of a command; status None after a timeout."""
    try:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, b"", b"timed out\n"
    return done.returncode, done.stdout, done.stderr


def first_line(data):
    for line in data.decode("utf-8", "replace").splitlines():
        if line.strip():
            return line.strip()
    return "(no report)"


def dotted(node):
    """`log.append` for a name or a chain of attributes over a name; None for anything else."""
    if isinstance(node, ast.Name):
        return node.id
    if isinstance(node, ast.Attribute):
        owner = dotted(node.value)
        return None if owner is None else "%s.%s" % (owner, node.attr)
    return None


def logging_tag(statement):
    """The tag of a logging statement, else None. A logging statement is an expression statement
    that calls a name or an attribute (`print(...)`, `log.append(...)`) with a first argument
    that is a number or string constant, or a tuple display whose first item is one
    (`log.append((17, i))`); its tag is the callee with that constant, `log.append(17)`."""
    if not isinstance(statement, ast.Expr) or not isinstance(statement.value, ast.Call):
        return None
    call = statement.value
    callee = dotted(call.func)
    if callee is None or not call.args:
        return None
    first = call.args[0]
    if isinstance(first, ast.Tuple) and first.elts:
        first = first.elts[0]
    if isinstance(first, ast.Num) and type(first.n) is int:
        return "%s(%d)" % (callee, first.n)
    if isinstance(first, ast.Str):
        return "%s(%r)" % (callee, first.s)
    return None


def tag_counts(text):
    """How often each logging statement's tag stands in the program `text` (None when it does
    not parse)."""
    try:
        tree = ast.parse(text)
    except (SyntaxError, ValueError):
        return None
    return collections.Counter(tag for tag in map(logging_tag, ast.walk(tree)) if tag)


def copied_tags(source, decompiled):
    """The logging statements that the decompiled text holds more often than the source, as
    `TAG xCOUNT`; empty when there are none."""
    before, after = tag_counts(source), tag_counts(decompiled)
    if before is None or after is None:
        return []
    return ["%s x%d" % (tag, after[tag]) for tag in sorted(after) if after[tag] > before[tag]]


def check(name, text, seed, quorvex, interpreter, keep, copies=False):
    """(verdict, detail) for one seed whose program is `text`; `name` prefixes its folder.
    With `copies`, a program that prints the same but whose decompiled text holds a logging
    statement more often than `text` is a copy."""
    folder = tempfile.mkdtemp(prefix="%s-%d-" % (name, seed))
    try:
        source = os.path.join(folder, "p.py")
        compiled = os.path.join(folder, "p.pyc")
        decompiled = os.path.join(folder, "decompiled.py")
        with open(source, "w", encoding="utf-8") as out:
            out.write(text)
        try:
            py_compile.compile(source, cfile=compiled, doraise=True)
        except py_compile.PyCompileError as error:
            return "skipped", "does not compile: %s" % str(error).strip().splitlines()[-1]
        status, original, _ = run([interpreter, source])
        if status != 0:
            return "skipped", "the original ended with status %s" % status
        status, decompiled_text, report = run([quorvex, compiled, interpreter])
        with open(decompiled, "wb") as out:
            out.write(decompiled_text)
        verdict, detail = "same", ""
        if status != 0:
            verdict, detail = "failed", first_line(report)
        else:
            status, output, errors = run([interpreter, decompiled])
            if status != 0 or output != original:
                verdict = "mismatch"
                with open(os.path.join(folder, "decompiled.out"), "wb") as out:
                    out.write(output + errors)
            elif copies:
                copied = copied_tags(text, decompiled_text.decode("utf-8", "replace"))
                if copied:
                    verdict, detail = "copies", " ".join(copied)
        if verdict != "same" and keep:
            with open(os.path.join(folder, "original.out"), "wb") as out:
                out.write(original)
            with open(os.path.join(folder, "report.txt"), "wb") as out:
                out.write(report)
            target = os.path.join(keep, str(seed))
            shutil.rmtree(target, ignore_errors=True)
            shutil.copytree(folder, target)
        return verdict, detail
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def parse_seeds(words):
    seeds = []
    for word in words:
        for piece in word.split(","):
            if not piece:
                continue
            low, dots, high = piece.partition("..")
            if not low.isdigit() or (dots and not high.isdigit()):
                raise ValueError("not a seed or range A..B: %r" % piece)
            seeds.extend(range(int(low), int(high) + 1) if dots else [int(low)])
    return seeds


def default_quorvex():
    built = os.path.join(ROOT, "build", "quorvex")
    return built if os.access(built, os.X_OK) else "quorvex"


def main(name, description, program, copies=False):
    """The command line of the check `name`, whose programs `program(seed)` makes; with
    `copies`, its programs tag every logging statement and copies are counted."""
    interpreter = python37.run_under_37(name)
    parser = argparse.ArgumentParser(
        prog=name, description=description.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("seeds", nargs="+", metavar="SEEDS")
    parser.add_argument("--quorvex", default=default_quorvex(),
                        help="the program to judge (default: build/quorvex, else on PATH)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                        help="seeds judged at once (default: the number of processors)")
    parser.add_argument("--keep", metavar="DIR",
                        help="keep the files of every seed that is not the same here")
    arguments = parser.parse_args()
    try:
        seeds = parse_seeds(arguments.seeds)
    except ValueError as error:
        parser.error(str(error))
    if arguments.keep:
        os.makedirs(arguments.keep, exist_ok=True)
    counts = dict.fromkeys(VERDICTS, 0)

    def judge(seed):
        return check(name, program(seed), seed, arguments.quorvex, interpreter, arguments.keep,
                     copies)

    with concurrent.futures.ThreadPoolExecutor(max(1, arguments.jobs)) as pool:
        for seed, (verdict, detail) in zip(seeds, pool.map(judge, seeds)):
            counts[verdict] += 1
            if verdict == "mismatch":
                print("mismatch %d" % seed, flush=True)
            elif verdict != "same":
                print("%s %d: %s" % (verdict, seed, detail), flush=True)
    summary = "seeds %d same %d mismatch %d" % (len(seeds), counts["same"], counts["mismatch"])
    if copies:
        summary += " copies %d" % counts["copies"]
    summary += " failed %d" % counts["failed"]
    if counts["skipped"]:
        summary += " skipped %d" % counts["skipped"]
    print(summary)
    return 0


# ---------------------------------------------------------------------------------------------
# The CTest driver

SKIP = 77
# From worst to best: a text that means something else, no text, a text that prints a statement
# twice but means the same, the same.
RANK = {"mismatch": 0, "failed": 1, "copies": 2, "same": 3}
HEADER = """\
# Seeds of tools/%(tool)s whose program does not come back the same: SEED VERDICT, where
# `mismatch` means the decompiled program prints something else, `copies` that it prints the
# same but holds a logging statement more than once, and `failed` that quorvex reported a
# failure. Every other seed of the ranges that the CTests %(test)s_A_B judge (see
# CMakeLists.txt) comes back the same. Sorted by seed.
# Rewrite with: QUORVEX_UPDATE_GOLDEN=1 ctest --test-dir build -R %(test)s
"""


def parse_expectations(stream):
    seeds = {}
    for line in stream:
        line = line.strip()
        if line and not line.startswith("#"):
            seed, verdict = line.split()
            seeds[int(seed)] = verdict
    return seeds


def read_expectations(path):
    with open(path, encoding="utf-8") as stream:
        return parse_expectations(stream)


def rewrite_range(path, first, last, actual, header):
    """Puts the verdicts `actual` of seeds first..last in place of the file's lines for that
    range and keeps the lines of other seeds. Under a lock: the CTests of the other ranges of the
    same file may be rewriting it at the same time."""
    descriptor = os.open(path, os.O_RDWR | os.O_CREAT, 0o644)
    with os.fdopen(descriptor, "r+", encoding="utf-8") as stream:
        fcntl.flock(stream, fcntl.LOCK_EX)
        seeds = {s: v for s, v in parse_expectations(stream).items() if not first <= s <= last}
        seeds.update(actual)
        stream.seek(0)
        stream.truncate()
        stream.write(header + "".join("%d %s\n" % (s, seeds[s]) for s in sorted(seeds)))


def seed_range(text):
    """(first, last) of `A..B`, as the CTests pass their seeds."""
    found = re.fullmatch(r"(\d+)\.\.(\d+)", text)
    if not found or int(found.group(1)) > int(found.group(2)):
        raise ValueError("not a seed range A..B: %r" % text)
    return int(found.group(1)), int(found.group(2))


def driver_jobs():
    """Seeds judged at once by one CTest: up to 4, never more than the processors this process
    may run on (ctest -j runs several such tests side by side)."""
    try:
        processors = len(os.sched_getaffinity(0))
    except AttributeError:
        processors = os.cpu_count() or 1
    return max(1, min(4, processors))


def expectation_test(tool, test, title, arguments):
    """Runs tools/`tool` over a seed range and holds its verdicts against an expectations file.

    `arguments` are QUORVEX EXPECTATIONS SEEDS, the seeds a range `A..B`: one of the CTests
    `test`_A_B, which share the file, each holding the lines of its own range. `title` is what
    the messages call the check. A seed that gets worse (same -> copies -> failed -> mismatch)
    fails the test; one that gets better fails too and names the line to change; with
    QUORVEX_UPDATE_GOLDEN=1 the range's lines of the file are rewritten instead. Returns the
    status: 77 (a skip) where no 3.7 is found.
    """
    usage = "usage: %s_test QUORVEX EXPECTATIONS A..B" % test.replace("_", "")
    if len(arguments) != 3:
        sys.exit(usage)
    quorvex, expectations, seeds = arguments
    try:
        first, last = seed_range(seeds)
    except ValueError as error:
        sys.exit("%s\n%s" % (usage, error))
    interpreter = python37.find()
    if interpreter is None:
        print("skipped: the %s needs the real Python 3.7; %s" % (title, python37.not_found_message()))
        return SKIP
    done = subprocess.run(
        [interpreter, os.path.join(TOOLS, tool), "--quorvex", quorvex, "--jobs", str(driver_jobs()),
         seeds],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
    summary = done.stdout.strip().splitlines()[-1:] or [""]
    if done.returncode != 0 or not summary[0].startswith("seeds "):
        print(done.stdout + done.stderr)
        print("FAILED: tools/%s ended with status %d" % (tool, done.returncode))
        return 1
    print(summary[0])
    actual = {}
    for line in done.stdout.splitlines():
        found = re.match(r"(mismatch|copies|failed) (\d+)", line)
        if found:
            actual[int(found.group(2))] = found.group(1)

    if os.environ.get("QUORVEX_UPDATE_GOLDEN") == "1":
        rewrite_range(expectations, first, last, actual, HEADER % {"tool": tool, "test": test})
        print("rewrote seeds %s of %s" % (seeds, expectations))
        return 0

    expected = {s: v for s, v in read_expectations(expectations).items() if first <= s <= last}
    worse, better = [], []
    for seed in sorted(set(expected) | set(actual)):
        old, new = expected.get(seed, "same"), actual.get(seed, "same")
        if RANK[new] < RANK[old]:
            worse.append((seed, old, new))
        elif RANK[new] > RANK[old]:
            better.append((seed, old, new))
    for heading, rows in (("WORSE", worse), ("BETTER (change the line in the file)", better)):
        if rows:
            print("%s:" % heading)
            for seed, old, new in rows:
                print("  seed %d: expected %s, now %s" % (seed, old, new))
    if worse:
        print("to see one: %s tools/%s --keep DIR SEED" % (interpreter, tool))
    if worse or better:
        print("FAILED: the %s differs from %s; where that is progress, rewrite its lines with "
              "QUORVEX_UPDATE_GOLDEN=1 ctest --test-dir build -R '^%s_%d_%d$' and read the git diff"
              % (title, os.path.relpath(expectations, ROOT), test, first, last))
        return 1
    print("the %s holds all %d expectations" % (title, len(actual)))
    return 0
