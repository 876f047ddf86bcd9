# A for or while loop whose else clause holds an inner loop (while 1, while True, while TEST,
# for) left by break or by return, then an if/elif/else, if/elif, if/else or if, a try or a
# with (all of it bare in the clause or in an if arm there); the outer loop left by break, by
# continue in its body or neither; nothing, a statement or a return after it.
# Here: a for loop whose else clause holds a while 1 / while True in an if arm, and the
# outer loop goes round by continue or neither, or is left by break with nothing after
# it; at module level in a try.
# At module level and in class bodies raise Out(...) stands for return; module-level cases
# (and classes at module level) are written out for each of their inputs, in a try whose
# handler logs what left them where some input leaves by an exception.
# Each case is run over several inputs; every call logs itself, so the order of evaluation
# shows, and every loop draws from a finite sequence or a call budget, so a loop that the
# decompiled text no longer leaves fails instead of hanging. Written by tools/meaning-tables.

log = []
budget = [0]
runs = [0]
failures = []


class E(Exception):
    pass


class Out(Exception):
    pass


class Exhausted(Exception):
    pass


class Runaway(Exception):
    pass


class Done(Exception):
    pass


def t(tag, v=None):
    budget[0] += 1
    if budget[0] > 300:
        raise Runaway(tag)
    log.append(tag if v is None else tag + repr(v))
    return v


class Src:
    """The values a case's loops draw, each logged; Exhausted past the last."""

    def __init__(self, seq):
        self.seq = list(seq)
        self.i = 0

    def more(self):
        return t('mo', self.i < len(self.seq))

    def get(self):
        if self.i >= len(self.seq):
            t('none')
            raise Exhausted()
        self.i += 1
        return t('x', self.seq[self.i - 1])

    def __iter__(self):
        while self.i < len(self.seq):
            yield self.get()


def chk(v):
    t('k', v)
    if v:
        raise E(v)


def down(m):
    if m <= 0:
        t('done')
        raise Done()
    return t('dn', m - 1)


class Ctx:
    def __enter__(self):
        t('ce')

    def __exit__(self, kind, value, trace):
        t('cx')
        return False


class Base:
    def tag(self):
        return t('tag', 'base')


def names(k):
    return sorted(n for n in vars(k) if not n.startswith('_'))


def drive(g, sends):
    """Runs a generator: drained to its end (a runaway past 50 values), or sent SENDS after its
    first value and then closed. What it yields goes to the log."""
    try:
        log.append('<%r' % (g.send(None),))
        if sends is None:
            for n in range(50):
                log.append('<%r' % (next(g),))
            raise Runaway('yields')
        for v in sends:
            log.append('<%r' % (g.send(v),))
        g.close()
        log.append('closed')
    except StopIteration as e:
        return e.value


def run(fn, args, sends):
    del log[:]
    budget[0] = 0
    try:
        r = fn(*args)
        if hasattr(r, 'gi_frame'):
            r = drive(r, sends)
        out = 'ret %r' % (r,)
    except Exception as e:
        out = 'exc %s%r' % (type(e).__name__, e.args)
    return ' '.join(log) + ' -> ' + out


def check(name, fn, table, sends=None):
    for args, want in table:
        runs[0] += 1
        got = run(fn, args, sends)
        if got != want:
            failures.append((name, args, got, want))


def begin(*args):
    del log[:]
    budget[0] = 0
    return args


def left(e):
    t('left %s%r' % (type(e).__name__, e.args))


def expect(name, args, want):
    runs[0] += 1
    got = ' '.join(log)
    if got != want:
        failures.append((name, args, got, want))


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then nothing (module)
ws, s, g = begin([3, 1], 3, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c001', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2')
ws, s, g = begin([3], 1, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c001', ([3], 1, 1), 's0 g1 g1')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c001', ([1, 3, 2], 0, 0), 'w1 w2')


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then stmt (module)
ws, s, g = begin([1, 3, 2], 3, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c002', ([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 g2 after')
ws, s, g = begin([], 3, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c002', ([], 3, 1), 's2 s1 s0 g1 g1 after')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c002', ([], 0, 0), 'after')


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then nothing (module)
ws, s, g = begin([2, 1], 1, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c003', ([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 g2')
ws, s, g = begin([2, 1], 1, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c003', ([2, 1], 1, 1), 'w2 w1 s0 g1 g1')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c003', ([], 0, 0), '')


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then stmt (module)
ws, s, g = begin([2, 1], 3, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c004', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g2 after')
ws, s, g = begin([], 3, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c004', ([], 3, 1), 's2 s1 s0 g1 g1 after')
ws, s, g = begin([2, 1], 0, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c004', ([2, 1], 0, 1), 'w2 w1 after')


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then nothing (module)
ws, s, g = begin([3, 1], 3, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c005', ([3, 1], 3, 1), 'w1 s2 s1 s0 tz')
ws, s, g = begin([2, 1], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c005', ([2, 1], 0, 0), 'w2 w1')
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c005', ([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ty-10')


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then stmt (module)
ws, s, g = begin([3, 1], 3, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c006', ([3, 1], 3, 1), 'w1 s2 s1 s0 tz after')
ws, s, g = begin([3, 1], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c006', ([3, 1], 0, 0), 'w1 after')
ws, s, g = begin([], 3, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c006', ([], 3, 0), 's2 s1 s0 s-1 ty-10 after')


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then nothing (module)
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c007', ([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 tz')
ws, s, g = begin([], 3, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c007', ([], 3, 0), 's2 s1 s0 s-1 ty-10')
ws, s, g = begin([3, 1], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c007', ([3, 1], 0, 0), 'w3 w1')


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then stmt (module)
ws, s, g = begin([3, 1], 3, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c008', ([3, 1], 3, 1), 'w3 w1 s2 s1 s0 tz after')
ws, s, g = begin([], 0, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c008', ([], 0, 1), 'after')
ws, s, g = begin([3, 1], 1, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c008', ([3, 1], 1, 0), 'w3 w1 s0 s-1 ty-10 after')


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then nothing (module)
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c009', ([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ce wb0 cx')
ws, s, g = begin([3], 0, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c009', ([3], 0, 1), '')


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then stmt (module)
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c010', ([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ce wb-1 cx after')
ws, s, g = begin([3, 1], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c010', ([3, 1], 0, 0), 'w1 after')


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then nothing (module)
ws, s, g = begin([2, 1], 3, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c011', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ce wb0 cx')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c011', ([1, 3, 2], 0, 0), 'w1 w3 w2')


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then stmt (module)
ws, s, g = begin([3], 3, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c012', ([3], 3, 1), 'w3 s2 s1 s0 ce wb0 cx after')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c012', ([1, 3, 2], 0, 0), 'w1 w3 w2 after')


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then nothing (module)
ws, s, g = begin([3, 1], 1, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c013', ([3, 1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([2, 1], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c013', ([2, 1], 0, 0), 'w2 w1')


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then stmt (module)
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c014', ([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 left Out(-1,)')
ws, s, g = begin([2, 1], 0, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c014', ([2, 1], 0, 1), 'w2 w1 after')


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then nothing (module)
ws, s, g = begin([1], 3, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c015', ([1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c015', ([], 0, 0), '')


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then stmt (module)
ws, s, g = begin([3], 1, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c016', ([3], 1, 0), 'w3 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c016', ([], 0, 0), 'after')


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then nothing (module)
ws, s, g = begin([3, 1], 3, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c017', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 0, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c017', ([], 0, 1), '')


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then stmt (module)
ws, s, g = begin([3, 1], 3, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c018', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c018', ([1, 3, 2], 0, 1), 'w1 w2 after')


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then nothing (module)
ws, s, g = begin([2, 1], 3, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c019', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c019', ([3], 0, 1), 'w3')


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then stmt (module)
ws, s, g = begin([2, 1], 3, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c020', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([2, 1], 0, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c020', ([2, 1], 0, 1), 'w2 w1 after')


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then nothing (module)
ws, s, g = begin([3, 1], 3, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c021', ([3, 1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1], 0, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c021', ([1], 0, 1), 'w1')


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then stmt (module)
ws, s, g = begin([3, 1], 1, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c022', ([3, 1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c022', ([], 0, 0), 'after')


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then nothing (module)
ws, s, g = begin([1], 3, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c023', ([1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c023', ([1, 3, 2], 0, 0), 'w1 w3 w2')


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then stmt (module)
ws, s, g = begin([1], 3, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c024', ([1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c024', ([3], 0, 0), 'w3 after')


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then nothing (module)
ws, s, g = begin([3, 1], 3, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c025', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2')
ws, s, g = begin([], 3, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c025', ([], 3, 1), 's2 s1 s0 g1 g1')
ws, s, g = begin([3], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c025', ([3], 0, 0), '')


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then stmt (module)
ws, s, g = begin([3, 1], 3, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c026', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 after')
ws, s, g = begin([3, 1], 1, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c026', ([3, 1], 1, 1), 'w1 s0 g1 g1 after')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c026', ([1, 3, 2], 0, 1), 'w1 w2 after')


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then nothing (module)
ws, s, g = begin([1], 1, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c027', ([1], 1, 0), 'w1 s0 s-1 g0 g2')
ws, s, g = begin([3, 1], 3, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c027', ([3, 1], 3, 1), 'w3 w1 s2 s1 s0 g1 g1')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c027', ([], 0, 0), '')


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then stmt (module)
ws, s, g = begin([1], 3, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c028', ([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 after')
ws, s, g = begin([3], 1, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c028', ([3], 1, 1), 'w3 s0 g1 g1 after')
ws, s, g = begin([1], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c028', ([1], 0, 0), 'w1 after')


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then nothing (module)
ws, s, g = begin([3, 1], 3, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c029', ([3, 1], 3, 1), 'w1 s2 s1 s0 tz')
ws, s, g = begin([3, 1], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c029', ([3, 1], 0, 0), 'w1')
ws, s, g = begin([], 3, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c029', ([], 3, 0), 's2 s1 s0 s-1 ty-10')


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then stmt (module)
ws, s, g = begin([3, 1], 3, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c030', ([3, 1], 3, 1), 'w1 s2 s1 s0 tz after')
ws, s, g = begin([3, 1], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c030', ([3, 1], 0, 0), 'w1 after')
ws, s, g = begin([1], 1, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c030', ([1], 1, 0), 'w1 s0 s-1 ty-10 after')


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then nothing (module)
ws, s, g = begin([3], 3, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c031', ([3], 3, 1), 'w3 s2 s1 s0 tz')
ws, s, g = begin([3], 1, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c031', ([3], 1, 0), 'w3 s0 s-1 ty-10')
ws, s, g = begin([3], 0, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c031', ([3], 0, 1), 'w3')


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then stmt (module)
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c032', ([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 tz after')
ws, s, g = begin([2, 1], 3, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c032', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ty-10 after')
ws, s, g = begin([], 0, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c032', ([], 0, 1), 'after')


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then nothing (module)
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c033', ([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ce wb0 cx')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c033', ([], 0, 0), '')


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then stmt (module)
ws, s, g = begin([3, 1], 1, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c034', ([3, 1], 1, 0), 'w1 s0 s-1 ce wb-1 cx after')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c034', ([1, 3, 2], 0, 1), 'w1 w2 after')


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then nothing (module)
ws, s, g = begin([3, 1], 1, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c035', ([3, 1], 1, 0), 'w3 w1 s0 s-1 ce wb-1 cx')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c035', ([], 0, 0), '')


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then stmt (module)
ws, s, g = begin([3, 1], 3, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c036', ([3, 1], 3, 1), 'w3 w1 s2 s1 s0 ce wb0 cx after')
ws, s, g = begin([], 0, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c036', ([], 0, 1), 'after')


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then nothing (module)
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c037', ([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 0, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c037', ([], 0, 1), '')


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then stmt (module)
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c038', ([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 left Out(-1,)')
ws, s, g = begin([1], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c038', ([1], 0, 0), 'w1 after')


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then nothing (module)
ws, s, g = begin([3, 1], 1, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c039', ([3, 1], 1, 0), 'w3 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c039', ([3, 1], 0, 0), 'w3 w1')


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then stmt (module)
ws, s, g = begin([1], 3, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c040', ([1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c040', ([], 0, 0), 'after')


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then nothing (module)
ws, s, g = begin([1, 3, 2], 3, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c041', ([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c041', ([1], 0, 0), 'w1')


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then stmt (module)
ws, s, g = begin([3, 1], 3, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c042', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c042', ([3], 0, 1), 'after')


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then nothing (module)
ws, s, g = begin([2, 1], 3, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c043', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c043', ([1, 3, 2], 0, 1), 'w1 w3 w2')


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then stmt (module)
ws, s, g = begin([3], 3, 1)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c044', ([3], 3, 1), 'w3 s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c044', ([], 0, 0), 'after')


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then nothing (module)
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c045', ([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 left Out(-1,)')
ws, s, g = begin([2, 1], 0, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c045', ([2, 1], 0, 1), 'w2 w1')


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then stmt (module)
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c046', ([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c046', ([], 0, 0), 'after')


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then nothing (module)
ws, s, g = begin([3], 3, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c047', ([3], 3, 0), 'w3 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c047', ([], 0, 0), '')


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then stmt (module)
ws, s, g = begin([3, 1], 3, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c048', ([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 0)
try:
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c048', ([3], 0, 0), 'w3 after')


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then nothing (module)
ws, s, g = begin([1], 1, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c049', ([1], 1, 0), 'w1 s0 s-1 g0 g2')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c049', ([1, 3, 2], 0, 1), 'w1 w3')
ws, s, g = begin([2, 1], 3, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c049', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1')
ws, s, g = begin([2, 1], 0, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c049', ([2, 1], 0, 1), 'w2 w1')


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then nothing (module)
ws, s, g = begin([1], 3, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c050', ([1], 3, 1), 'w1 s2 s1 s0 tz')
ws, s, g = begin([3], 3, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c050', ([3], 3, 0), 'w3')
ws, s, g = begin([1], 0, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c050', ([1], 0, 1), 'w1')
ws, s, g = begin([], 1, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c050', ([], 1, 0), 's0 s-1 ty-10')


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then nothing (module)
ws, s, g = begin([1], 3, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c051', ([1], 3, 1), 'w1 s2 s1 s0 ce wb0 cx')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c051', ([1, 3, 2], 0, 0), 'w1 w3')
ws, s, g = begin([1], 0, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c051', ([1], 0, 0), 'w1')


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then nothing (module)
ws, s, g = begin([1], 3, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c052', ([1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c052', ([1, 3, 2], 0, 1), 'w1 w3')
ws, s, g = begin([1], 0, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c052', ([1], 0, 0), 'w1')


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then nothing (module)
ws, s, g = begin([1], 3, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c053', ([1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([3, 1], 3, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c053', ([3, 1], 3, 0), 'w3')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c053', ([], 0, 0), '')


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then nothing (module)
ws, s, g = begin([2, 1], 1, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c054', ([2, 1], 1, 0), 'w2 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 0, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c054', ([3, 1], 0, 0), 'w3')
ws, s, g = begin([1], 0, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c054', ([1], 0, 0), 'w1')


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then nothing (module)
ws, s, g = begin([1], 3, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c055', ([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2')
ws, s, g = begin([3, 1], 3, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c055', ([3, 1], 3, 0), 'w3')
ws, s, g = begin([2, 1], 3, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c055', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1')
ws, s, g = begin([1], 0, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c055', ([1], 0, 1), 'w1')


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then nothing (module)
ws, s, g = begin([2, 1], 3, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c056', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 tz')
ws, s, g = begin([3, 1], 0, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c056', ([3, 1], 0, 1), 'w3')
ws, s, g = begin([2, 1], 3, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c056', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ty-10')
ws, s, g = begin([1], 0, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c056', ([1], 0, 0), 'w1')


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then nothing (module)
ws, s, g = begin([1], 3, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c057', ([1], 3, 1), 'w1 s2 s1 s0 ce wb0 cx')
ws, s, g = begin([3, 1], 3, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c057', ([3, 1], 3, 1), 'w3')
ws, s, g = begin([2, 1], 0, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c057', ([2, 1], 0, 1), 'w2 w1')


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then nothing (module)
ws, s, g = begin([2, 1], 3, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c058', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([3, 1], 1, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c058', ([3, 1], 1, 1), 'w3')
ws, s, g = begin([], 0, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
except Exception as e:
    left(e)
expect('c058', ([], 0, 0), '')


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then nothing (module)
ws, s, g = begin([2, 1], 1, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c059', ([2, 1], 1, 0), 'w2 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 0, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c059', ([3, 1], 0, 1), 'w3')
ws, s, g = begin([2, 1], 0, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
except Exception as e:
    left(e)
expect('c059', ([2, 1], 0, 1), 'w2 w1')


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then nothing (module)
ws, s, g = begin([1], 1, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c060', ([1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c060', ([1, 3, 2], 0, 1), 'w1 w3')
ws, s, g = begin([2, 1], 0, 0)
try:
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            with Ctx():
                t('wb', s)
except Exception as e:
    left(e)
expect('c060', ([2, 1], 0, 0), 'w2 w1')


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
