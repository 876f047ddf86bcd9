# A for or while loop whose else clause holds an inner loop (while 1, while True, while TEST,
# for) left by break or by return, then an if/elif/else, if/elif, if/else or if, a try or a
# with (all of it bare in the clause or in an if arm there); the outer loop left by break, by
# continue in its body or neither; nothing, a statement or a return after it.
# Here: the inner loop is a while 1 / while True in an if arm of the else clause, and
# the outer loop goes round by continue or neither, or is left by break with nothing
# after it; in functions.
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


# for_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by continue, then nothing (function)
def c001(ws, s, g):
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
            else:
                t('g3')

check('c001', c001, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([3], 1, 1), 's0 g1 g1 -> ret None'),
    (([1, 3, 2], 0, 0), 'w1 w2 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by continue, then stmt (function)
def c002(ws, s, g):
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
            else:
                t('g3')
    t('after')

check('c002', c002, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 g2 after -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by continue, then return (function)
def c003(ws, s, g):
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
            else:
                t('g3')
    return t('ret', s)

check('c003', c003, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([2, 1], 1, 1), 'w2 w1 s0 g1 g1 ret0 -> ret 0'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by neither, then nothing (function)
def c004(ws, s, g):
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
            else:
                t('g3')

check('c004', c004, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by neither, then stmt (function)
def c005(ws, s, g):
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
            else:
                t('g3')
    t('after')

check('c005', c005, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 g0 g2 after -> ret None'),
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by neither, then return (function)
def c006(ws, s, g):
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
            else:
                t('g3')
    return t('ret', s)

check('c006', c006, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([3, 1], 0, 0), 'w3 w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then nothing (function)
def c007(ws, s, g):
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

check('c007', c007, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([3, 1], 1, 1), 'w1 s0 g1 g1 -> ret None'),
    (([3, 1], 0, 0), 'w1 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then stmt (function)
def c008(ws, s, g):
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

check('c008', c008, [
    (([3, 1], 1, 0), 'w1 s0 s-1 g0 g2 after -> ret None'),
    (([3, 1], 3, 1), 'w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([], 0, 1), 'after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then return (function)
def c009(ws, s, g):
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
    return t('ret', s)

check('c009', c009, [
    (([3, 1], 1, 0), 'w1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([3], 0, 1), 'ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then nothing (function)
def c010(ws, s, g):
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

check('c010', c010, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 g0 g2 -> ret None'),
    (([1, 3, 2], 1, 1), 'w1 w3 w2 s0 g1 g1 -> ret None'),
    (([3, 1], 0, 0), 'w3 w1 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then stmt (function)
def c011(ws, s, g):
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

check('c011', c011, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 g0 g2 after -> ret None'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then return (function)
def c012(ws, s, g):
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
    return t('ret', s)

check('c012', c012, [
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([3, 1], 1, 1), 'w3 w1 s0 g1 g1 ret0 -> ret 0'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then if_else; outer left by continue, then nothing (function)
def c013(ws, s, g):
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
            else:
                t('g3')

check('c013', c013, [
    (([3, 1], 1, 0), 'w1 s0 s-1 g0 g3 -> ret None'),
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_else; outer left by continue, then stmt (function)
def c014(ws, s, g):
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
            else:
                t('g3')
    t('after')

check('c014', c014, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 g0 g3 after -> ret None'),
    (([1, 3, 2], 1, 1), 'w1 w2 s0 g1 g1 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_else; outer left by continue, then return (function)
def c015(ws, s, g):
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
            else:
                t('g3')
    return t('ret', s)

check('c015', c015, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 g3 ret-1 -> ret -1'),
    (([], 1, 1), 's0 g1 g1 ret0 -> ret 0'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then if_else; outer left by neither, then nothing (function)
def c016(ws, s, g):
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
            else:
                t('g3')

check('c016', c016, [
    (([3], 1, 0), 'w3 s0 s-1 g0 g3 -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 -> ret None'),
    (([], 0, 0), ' -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_else; outer left by neither, then stmt (function)
def c017(ws, s, g):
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
            else:
                t('g3')
    t('after')

check('c017', c017, [
    (([3], 3, 1), 'w3 s2 s1 s0 g1 g1 after -> ret None'),
    (([], 1, 0), 's0 s-1 g0 g3 after -> ret None'),
    (([], 0, 1), 'after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_else; outer left by neither, then return (function)
def c018(ws, s, g):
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
            else:
                t('g3')
    return t('ret', s)

check('c018', c018, [
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 g0 g3 ret-1 -> ret -1'),
    (([1], 1, 1), 'w1 s0 g1 g1 ret0 -> ret 0'),
    (([1, 3, 2], 0, 1), 'w1 w3 w2 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then if_only; outer left by continue, then nothing (function)
def c019(ws, s, g):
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

check('c019', c019, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 -> ret None'),
    (([3], 0, 1), ' -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_only; outer left by continue, then stmt (function)
def c020(ws, s, g):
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
    t('after')

check('c020', c020, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_only; outer left by continue, then return (function)
def c021(ws, s, g):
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
    return t('ret', s)

check('c021', c021, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 ret-1 -> ret -1'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then if_only; outer left by neither, then nothing (function)
def c022(ws, s, g):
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

check('c022', c022, [
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([], 0, 0), ' -> ret None'),
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_only; outer left by neither, then stmt (function)
def c023(ws, s, g):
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
    t('after')

check('c023', c023, [
    (([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 g1 g1 after -> ret None'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 after -> ret None'),
    (([], 1, 0), 's0 s-1 g0 after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_only; outer left by neither, then return (function)
def c024(ws, s, g):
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
    return t('ret', s)

check('c024', c024, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 ret-1 -> ret -1'),
    (([3], 0, 0), 'w3 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then nothing (function)
def c025(ws, s, g):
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

check('c025', c025, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 tz -> ret None'),
    (([3], 0, 0), ' -> ret None'),
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ty-10 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then stmt (function)
def c026(ws, s, g):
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

check('c026', c026, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 tz after -> ret None'),
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ty-10 after -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w2 after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then return (function)
def c027(ws, s, g):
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
    return t('ret', s)

check('c027', c027, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 tz ret0 -> ret 0'),
    (([], 0, 0), 'ret0 -> ret 0'),
    (([], 3, 0), 's2 s1 s0 s-1 ty-10 ret-1 -> ret -1'),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then nothing (function)
def c028(ws, s, g):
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

check('c028', c028, [
    (([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 tz -> ret None'),
    (([1], 0, 0), 'w1 -> ret None'),
    (([], 1, 0), 's0 s-1 ty-10 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then stmt (function)
def c029(ws, s, g):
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

check('c029', c029, [
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 tz after -> ret None'),
    (([3, 1], 0, 0), 'w3 w1 after -> ret None'),
    (([], 3, 0), 's2 s1 s0 s-1 ty-10 after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then return (function)
def c030(ws, s, g):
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
    return t('ret', s)

check('c030', c030, [
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 tz ret0 -> ret 0'),
    (([3, 1], 0, 0), 'w3 w1 ret0 -> ret 0'),
    (([1], 1, 0), 'w1 s0 s-1 ty-10 ret-1 -> ret -1'),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then nothing (function)
def c031(ws, s, g):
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

check('c031', c031, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ce wb-1 cx -> ret None'),
    (([3], 0, 1), ' -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then stmt (function)
def c032(ws, s, g):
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

check('c032', c032, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ce wb0 cx after -> ret None'),
    (([], 0, 1), 'after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then return (function)
def c033(ws, s, g):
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
    return t('ret', s)

check('c033', c033, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ce wb0 cx ret0 -> ret 0'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then nothing (function)
def c034(ws, s, g):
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

check('c034', c034, [
    (([3], 3, 1), 'w3 s2 s1 s0 ce wb0 cx -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w3 w2 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then stmt (function)
def c035(ws, s, g):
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

check('c035', c035, [
    (([3, 1], 1, 0), 'w3 w1 s0 s-1 ce wb-1 cx after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then return (function)
def c036(ws, s, g):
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
    return t('ret', s)

check('c036', c036, [
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 ce wb0 cx ret0 -> ret 0'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by continue, then nothing (function)
def c037(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')

check('c037', c037, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 1), ' -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by continue, then stmt (function)
def c038(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    t('after')

check('c038', c038, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by continue, then return (function)
def c039(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    return t('ret', s)

check('c039', c039, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 0), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by neither, then nothing (function)
def c040(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')

check('c040', c040, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 0), ' -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by neither, then stmt (function)
def c041(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    t('after')

check('c041', c041, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by neither, then return (function)
def c042(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    return t('ret', s)

check('c042', c042, [
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), 'w3 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then nothing (function)
def c043(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')

check('c043', c043, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 1), 'w1 w2 -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then stmt (function)
def c044(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')

check('c044', c044, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then return (function)
def c045(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    return t('ret', s)

check('c045', c045, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then nothing (function)
def c046(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')

check('c046', c046, [
    (([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 ir0 -> ret 0'),
    (([], 0, 0), ' -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then stmt (function)
def c047(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')

check('c047', c047, [
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then return (function)
def c048(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    return t('ret', s)

check('c048', c048, [
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), 'w3 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then if_else; outer left by continue, then nothing (function)
def c049(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c049', c049, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 1), 'w1 w2 -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_else; outer left by continue, then stmt (function)
def c050(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    t('after')

check('c050', c050, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 0, 0), 'w1 w2 after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_else; outer left by continue, then return (function)
def c051(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    return t('ret', s)

check('c051', c051, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w2 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then if_else; outer left by neither, then nothing (function)
def c052(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c052', c052, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 0, 1), 'w1 w3 w2 -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_else; outer left by neither, then stmt (function)
def c053(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    t('after')

check('c053', c053, [
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), 'w3 after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_else; outer left by neither, then return (function)
def c054(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    return t('ret', s)

check('c054', c054, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 0), 'w3 w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then if_only; outer left by continue, then nothing (function)
def c055(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c055', c055, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 1), 'w1 -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_only; outer left by continue, then stmt (function)
def c056(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    t('after')

check('c056', c056, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 1), 'w1 after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_only; outer left by continue, then return (function)
def c057(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    return t('ret', s)

check('c057', c057, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 1), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then if_only; outer left by neither, then nothing (function)
def c058(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c058', c058, [
    (([3], 3, 1), 'w3 s2 s1 s0 ir0 -> ret 0'),
    (([], 0, 0), ' -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_only; outer left by neither, then stmt (function)
def c059(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    t('after')

check('c059', c059, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w3 w1 after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_only; outer left by neither, then return (function)
def c060(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    return t('ret', s)

check('c060', c060, [
    (([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 ir0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then nothing (function)
def c061(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c061', c061, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 1), 'w1 -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then stmt (function)
def c062(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')

check('c062', c062, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then return (function)
def c063(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    return t('ret', s)

check('c063', c063, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w2 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then nothing (function)
def c064(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c064', c064, [
    (([1, 3, 2], 3, 0), 'w1 w3 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 0), 'w3 w1 -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then stmt (function)
def c065(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')

check('c065', c065, [
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 ir0 -> ret 0'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then return (function)
def c066(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    return t('ret', s)

check('c066', c066, [
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 0), 'w3 w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then nothing (function)
def c067(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)

check('c067', c067, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), ' -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then stmt (function)
def c068(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    t('after')

check('c068', c068, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w2 after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then return (function)
def c069(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    return t('ret', s)

check('c069', c069, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 1), 'w1 w2 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then nothing (function)
def c070(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)

check('c070', c070, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([], 0, 0), ' -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then stmt (function)
def c071(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    t('after')

check('c071', c071, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then return (function)
def c072(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    return t('ret', s)

check('c072', c072, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 1), 'w3 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by continue, then nothing (function)
def c073(ws, s, g):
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
            else:
                t('g3')

check('c073', c073, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by continue, then stmt (function)
def c074(ws, s, g):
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
            else:
                t('g3')
    t('after')

check('c074', c074, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 g0 g2 after -> ret None'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by continue, then return (function)
def c075(ws, s, g):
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
            else:
                t('g3')
    return t('ret', s)

check('c075', c075, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by neither, then nothing (function)
def c076(ws, s, g):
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
            else:
                t('g3')

check('c076', c076, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by neither, then stmt (function)
def c077(ws, s, g):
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
            else:
                t('g3')
    t('after')

check('c077', c077, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g2 after -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 after -> ret None'),
    (([3, 1], 0, 1), 'w3 w1 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by neither, then return (function)
def c078(ws, s, g):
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
            else:
                t('g3')
    return t('ret', s)

check('c078', c078, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([1, 3, 2], 1, 1), 'w1 w3 w2 s0 g1 g1 ret0 -> ret 0'),
    (([3, 1], 0, 0), 'w3 w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then nothing (function)
def c079(ws, s, g):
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

check('c079', c079, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 g0 g2 -> ret None'),
    (([3], 1, 1), 's0 g1 g1 -> ret None'),
    (([3, 1], 0, 1), 'w1 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then stmt (function)
def c080(ws, s, g):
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

check('c080', c080, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 after -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 after -> ret None'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then return (function)
def c081(ws, s, g):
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
    return t('ret', s)

check('c081', c081, [
    (([3, 1], 1, 0), 'w1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([3, 1], 0, 1), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then nothing (function)
def c082(ws, s, g):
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

check('c082', c082, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 g2 -> ret None'),
    (([2, 1], 1, 1), 'w2 w1 s0 g1 g1 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then stmt (function)
def c083(ws, s, g):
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

check('c083', c083, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g2 after -> ret None'),
    (([3], 3, 1), 'w3 s2 s1 s0 g1 g1 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then return (function)
def c084(ws, s, g):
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
    return t('ret', s)

check('c084', c084, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then if_else; outer left by continue, then nothing (function)
def c085(ws, s, g):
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
            else:
                t('g3')

check('c085', c085, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 g0 g3 -> ret None'),
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w2 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_else; outer left by continue, then stmt (function)
def c086(ws, s, g):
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
            else:
                t('g3')
    t('after')

check('c086', c086, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 g3 after -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 after -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w2 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_else; outer left by continue, then return (function)
def c087(ws, s, g):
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
            else:
                t('g3')
    return t('ret', s)

check('c087', c087, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g3 ret-1 -> ret -1'),
    (([3], 3, 1), 's2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([3], 0, 0), 'ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then if_else; outer left by neither, then nothing (function)
def c088(ws, s, g):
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
            else:
                t('g3')

check('c088', c088, [
    (([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 g1 g1 -> ret None'),
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 g3 -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_else; outer left by neither, then stmt (function)
def c089(ws, s, g):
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
            else:
                t('g3')
    t('after')

check('c089', c089, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g3 after -> ret None'),
    (([1, 3, 2], 1, 1), 'w1 w3 w2 s0 g1 g1 after -> ret None'),
    (([3, 1], 0, 1), 'w3 w1 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_else; outer left by neither, then return (function)
def c090(ws, s, g):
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
            else:
                t('g3')
    return t('ret', s)

check('c090', c090, [
    (([3], 1, 0), 'w3 s0 s-1 g0 g3 ret-1 -> ret -1'),
    (([1, 3, 2], 1, 1), 'w1 w3 w2 s0 g1 g1 ret0 -> ret 0'),
    (([3], 0, 1), 'w3 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then if_only; outer left by continue, then nothing (function)
def c091(ws, s, g):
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

check('c091', c091, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 g1 g1 -> ret None'),
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 -> ret None'),
    (([], 0, 0), ' -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_only; outer left by continue, then stmt (function)
def c092(ws, s, g):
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
    t('after')

check('c092', c092, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 g1 g1 after -> ret None'),
    (([1], 0, 0), 'w1 after -> ret None'),
    (([], 3, 0), 's2 s1 s0 s-1 g0 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_only; outer left by continue, then return (function)
def c093(ws, s, g):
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
    return t('ret', s)

check('c093', c093, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 ret-1 -> ret -1'),
])


# for_else, else clause: wT left by break in an if arm, then if_only; outer left by neither, then nothing (function)
def c094(ws, s, g):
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

check('c094', c094, [
    (([3], 3, 1), 'w3 s2 s1 s0 g1 g1 -> ret None'),
    (([], 0, 0), ' -> ret None'),
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_only; outer left by neither, then stmt (function)
def c095(ws, s, g):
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
    t('after')

check('c095', c095, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([3], 0, 0), 'w3 after -> ret None'),
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 g0 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_only; outer left by neither, then return (function)
def c096(ws, s, g):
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
    return t('ret', s)

check('c096', c096, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([3], 1, 0), 'w3 s0 s-1 g0 ret-1 -> ret -1'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then nothing (function)
def c097(ws, s, g):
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

check('c097', c097, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 tz -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w2 -> ret None'),
    (([3], 3, 0), 's2 s1 s0 s-1 ty-10 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then stmt (function)
def c098(ws, s, g):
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

check('c098', c098, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 tz after -> ret None'),
    (([3], 1, 0), 's0 s-1 ty-10 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then return (function)
def c099(ws, s, g):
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
    return t('ret', s)

check('c099', c099, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 tz ret0 -> ret 0'),
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ty-10 ret-1 -> ret -1'),
    (([3, 1], 0, 1), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then nothing (function)
def c100(ws, s, g):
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

check('c100', c100, [
    (([3], 3, 1), 'w3 s2 s1 s0 tz -> ret None'),
    (([], 1, 0), 's0 s-1 ty-10 -> ret None'),
    (([1], 0, 0), 'w1 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then stmt (function)
def c101(ws, s, g):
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

check('c101', c101, [
    (([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 tz after -> ret None'),
    (([1, 3, 2], 3, 0), 'w1 w3 w2 s2 s1 s0 s-1 ty-10 after -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then return (function)
def c102(ws, s, g):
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
    return t('ret', s)

check('c102', c102, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 tz ret0 -> ret 0'),
    (([], 0, 0), 'ret0 -> ret 0'),
    (([1], 1, 0), 'w1 s0 s-1 ty-10 ret-1 -> ret -1'),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then nothing (function)
def c103(ws, s, g):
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

check('c103', c103, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 ce wb0 cx -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then stmt (function)
def c104(ws, s, g):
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

check('c104', c104, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ce wb0 cx after -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w2 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then return (function)
def c105(ws, s, g):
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
    return t('ret', s)

check('c105', c105, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ce wb-1 cx ret-1 -> ret -1'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then nothing (function)
def c106(ws, s, g):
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

check('c106', c106, [
    (([3, 1], 1, 0), 'w3 w1 s0 s-1 ce wb-1 cx -> ret None'),
    (([], 0, 0), ' -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then stmt (function)
def c107(ws, s, g):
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

check('c107', c107, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ce wb-1 cx after -> ret None'),
    (([3], 0, 0), 'w3 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then return (function)
def c108(ws, s, g):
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
    return t('ret', s)

check('c108', c108, [
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 ce wb-1 cx ret-1 -> ret -1'),
    (([3], 0, 0), 'w3 ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by continue, then nothing (function)
def c109(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')

check('c109', c109, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), ' -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by continue, then stmt (function)
def c110(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    t('after')

check('c110', c110, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 0), 'w1 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by continue, then return (function)
def c111(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    return t('ret', s)

check('c111', c111, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by neither, then nothing (function)
def c112(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')

check('c112', c112, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 1), ' -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by neither, then stmt (function)
def c113(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    t('after')

check('c113', c113, [
    (([1, 3, 2], 3, 0), 'w1 w3 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 1), 'after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by neither, then return (function)
def c114(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    return t('ret', s)

check('c114', c114, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then nothing (function)
def c115(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')

check('c115', c115, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 1), 'w1 w2 -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then stmt (function)
def c116(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')

check('c116', c116, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 0), 'w1 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then return (function)
def c117(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    return t('ret', s)

check('c117', c117, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 0), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then nothing (function)
def c118(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')

check('c118', c118, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), 'w3 -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then stmt (function)
def c119(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')

check('c119', c119, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then return (function)
def c120(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    return t('ret', s)

check('c120', c120, [
    (([3], 1, 0), 'w3 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), 'w3 ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then if_else; outer left by continue, then nothing (function)
def c121(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c121', c121, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 1), 'w1 w2 -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_else; outer left by continue, then stmt (function)
def c122(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    t('after')

check('c122', c122, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 1), 'after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_else; outer left by continue, then return (function)
def c123(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    return t('ret', s)

check('c123', c123, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), 'ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then if_else; outer left by neither, then nothing (function)
def c124(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c124', c124, [
    (([1, 3, 2], 3, 0), 'w1 w3 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 0), 'w1 -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_else; outer left by neither, then stmt (function)
def c125(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    t('after')

check('c125', c125, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_else; outer left by neither, then return (function)
def c126(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    return t('ret', s)

check('c126', c126, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then if_only; outer left by continue, then nothing (function)
def c127(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c127', c127, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w1 -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_only; outer left by continue, then stmt (function)
def c128(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    t('after')

check('c128', c128, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 0), 'w1 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_only; outer left by continue, then return (function)
def c129(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    return t('ret', s)

check('c129', c129, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w2 ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then if_only; outer left by neither, then nothing (function)
def c130(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c130', c130, [
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_only; outer left by neither, then stmt (function)
def c131(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    t('after')

check('c131', c131, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_only; outer left by neither, then return (function)
def c132(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    return t('ret', s)

check('c132', c132, [
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then nothing (function)
def c133(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c133', c133, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 0), 'w1 -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then stmt (function)
def c134(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')

check('c134', c134, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 0, 0), 'w1 w2 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then return (function)
def c135(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    return t('ret', s)

check('c135', c135, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then nothing (function)
def c136(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c136', c136, [
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 0), 'w1 -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then stmt (function)
def c137(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')

check('c137', c137, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 0), 'w3 w1 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then return (function)
def c138(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    return t('ret', s)

check('c138', c138, [
    (([3], 3, 1), 'w3 s2 s1 s0 ir0 -> ret 0'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then nothing (function)
def c139(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)

check('c139', c139, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 0), ' -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then stmt (function)
def c140(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    t('after')

check('c140', c140, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w2 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then return (function)
def c141(ws, s, g):
    for w in ws:
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    return t('ret', s)

check('c141', c141, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then nothing (function)
def c142(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)

check('c142', c142, [
    (([3], 3, 1), 'w3 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 1), 'w3 -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then stmt (function)
def c143(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    t('after')

check('c143', c143, [
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w3 w1 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then return (function)
def c144(ws, s, g):
    for w in ws:
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    return t('ret', s)

check('c144', c144, [
    (([3], 3, 1), 'w3 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 1), 'w3 w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by continue, then nothing (function)
def c145(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')

check('c145', c145, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([2, 1], 1, 1), 'w2 w1 s0 g1 g1 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by continue, then stmt (function)
def c146(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')
    t('after')

check('c146', c146, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 after -> ret None'),
    (([3, 1], 3, 1), 'w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by continue, then return (function)
def c147(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')
    return t('ret', s)

check('c147', c147, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by neither, then nothing (function)
def c148(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')

check('c148', c148, [
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by neither, then stmt (function)
def c149(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')
    t('after')

check('c149', c149, [
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 g0 g2 after -> ret None'),
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([3], 0, 1), 'w3 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by neither, then return (function)
def c150(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')
    return t('ret', s)

check('c150', c150, [
    (([3, 1], 1, 0), 'w3 w1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([], 1, 1), 's0 g1 g1 ret0 -> ret 0'),
    (([3], 0, 1), 'w3 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then nothing (function)
def c151(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c151', c151, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([3, 1], 1, 1), 'w1 s0 g1 g1 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then stmt (function)
def c152(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c152', c152, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 g2 after -> ret None'),
    (([3], 1, 1), 's0 g1 g1 after -> ret None'),
    (([3], 0, 1), 'after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then return (function)
def c153(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    return t('ret', s)

check('c153', c153, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([3], 1, 1), 's0 g1 g1 ret0 -> ret 0'),
    (([1, 3, 2], 0, 0), 'w1 w2 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then nothing (function)
def c154(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c154', c154, [
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([3], 1, 1), 'w3 s0 g1 g1 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then stmt (function)
def c155(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c155', c155, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 g0 g2 after -> ret None'),
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([], 0, 1), 'after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then return (function)
def c156(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    return t('ret', s)

check('c156', c156, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([1, 3, 2], 1, 1), 'w1 w3 w2 s0 g1 g1 ret0 -> ret 0'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then if_else; outer left by continue, then nothing (function)
def c157(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')

check('c157', c157, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 g0 g3 -> ret None'),
    (([3], 1, 1), 's0 g1 g1 -> ret None'),
    (([3, 1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_else; outer left by continue, then stmt (function)
def c158(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')
    t('after')

check('c158', c158, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 g0 g3 after -> ret None'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_else; outer left by continue, then return (function)
def c159(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')
    return t('ret', s)

check('c159', c159, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([3], 1, 0), 's0 s-1 g0 g3 ret-1 -> ret -1'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then if_else; outer left by neither, then nothing (function)
def c160(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c160', c160, [
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 g0 g3 -> ret None'),
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 g1 g1 -> ret None'),
    (([1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_else; outer left by neither, then stmt (function)
def c161(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            else:
                t('g3')
    t('after')

check('c161', c161, [
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g3 after -> ret None'),
    (([3], 0, 0), 'w3 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_else; outer left by neither, then return (function)
def c162(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            else:
                t('g3')
    return t('ret', s)

check('c162', c162, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 g0 g3 ret-1 -> ret -1'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then if_only; outer left by continue, then nothing (function)
def c163(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c163', c163, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([3, 1], 0, 0), 'w1 -> ret None'),
    (([3, 1], 1, 0), 'w1 s0 s-1 g0 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_only; outer left by continue, then stmt (function)
def c164(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    t('after')

check('c164', c164, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 after -> ret None'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_only; outer left by continue, then return (function)
def c165(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    return t('ret', s)

check('c165', c165, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 ret-1 -> ret -1'),
])


# while_else, else clause: w1 left by break in an if arm, then if_only; outer left by neither, then nothing (function)
def c166(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')

check('c166', c166, [
    (([3], 3, 1), 'w3 s2 s1 s0 g1 g1 -> ret None'),
    (([1], 1, 0), 'w1 s0 s-1 g0 -> ret None'),
    (([], 0, 0), ' -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_only; outer left by neither, then stmt (function)
def c167(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
    t('after')

check('c167', c167, [
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([3, 1], 0, 0), 'w3 w1 after -> ret None'),
    (([], 1, 0), 's0 s-1 g0 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_only; outer left by neither, then return (function)
def c168(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
    return t('ret', s)

check('c168', c168, [
    (([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([1], 1, 0), 'w1 s0 s-1 g0 ret-1 -> ret -1'),
    (([3, 1], 0, 1), 'w3 w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then nothing (function)
def c169(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c169', c169, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 tz -> ret None'),
    (([3, 1], 0, 1), 'w1 -> ret None'),
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ty-10 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then stmt (function)
def c170(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c170', c170, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 tz after -> ret None'),
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ty-10 after -> ret None'),
    (([3], 0, 0), 'after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then return (function)
def c171(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    return t('ret', s)

check('c171', c171, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 tz ret0 -> ret 0'),
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ty-10 ret-1 -> ret -1'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then nothing (function)
def c172(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c172', c172, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 tz -> ret None'),
    (([], 3, 0), 's2 s1 s0 s-1 ty-10 -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w3 w2 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then stmt (function)
def c173(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c173', c173, [
    (([3], 3, 1), 'w3 s2 s1 s0 tz after -> ret None'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 after -> ret None'),
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 ty-10 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then return (function)
def c174(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    return t('ret', s)

check('c174', c174, [
    (([3], 3, 1), 'w3 s2 s1 s0 tz ret0 -> ret 0'),
    (([], 0, 0), 'ret0 -> ret 0'),
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ty-10 ret-1 -> ret -1'),
])


# while_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then nothing (function)
def c175(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c175', c175, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ce wb-1 cx -> ret None'),
    (([], 0, 0), ' -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then stmt (function)
def c176(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c176', c176, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ce wb-1 cx after -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w2 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then return (function)
def c177(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    return t('ret', s)

check('c177', c177, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ce wb-1 cx ret-1 -> ret -1'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then nothing (function)
def c178(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)

check('c178', c178, [
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 ce wb-1 cx -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then stmt (function)
def c179(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c179', c179, [
    (([1, 3, 2], 3, 0), 'w1 w3 w2 s2 s1 s0 s-1 ce wb-1 cx after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then return (function)
def c180(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
    return t('ret', s)

check('c180', c180, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ce wb-1 cx ret-1 -> ret -1'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by continue, then nothing (function)
def c181(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')

check('c181', c181, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by continue, then stmt (function)
def c182(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    t('after')

check('c182', c182, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by continue, then return (function)
def c183(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    return t('ret', s)

check('c183', c183, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by neither, then nothing (function)
def c184(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')

check('c184', c184, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by neither, then stmt (function)
def c185(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    t('after')

check('c185', c185, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by neither, then return (function)
def c186(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    return t('ret', s)

check('c186', c186, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), 'w3 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then nothing (function)
def c187(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')

check('c187', c187, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then stmt (function)
def c188(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')

check('c188', c188, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 0), 'after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then return (function)
def c189(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    return t('ret', s)

check('c189', c189, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then nothing (function)
def c190(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')

check('c190', c190, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 0, 1), 'w1 w3 w2 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then stmt (function)
def c191(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')

check('c191', c191, [
    (([3], 1, 0), 'w3 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 0), 'after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then return (function)
def c192(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    return t('ret', s)

check('c192', c192, [
    (([3], 3, 1), 'w3 s2 s1 s0 ir0 -> ret 0'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then if_else; outer left by continue, then nothing (function)
def c193(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c193', c193, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([], 0, 1), ' -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_else; outer left by continue, then stmt (function)
def c194(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    t('after')

check('c194', c194, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_else; outer left by continue, then return (function)
def c195(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    return t('ret', s)

check('c195', c195, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 1), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then if_else; outer left by neither, then nothing (function)
def c196(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c196', c196, [
    (([3, 1], 1, 0), 'w3 w1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 0), ' -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_else; outer left by neither, then stmt (function)
def c197(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    t('after')

check('c197', c197, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_else; outer left by neither, then return (function)
def c198(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    return t('ret', s)

check('c198', c198, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 0), 'w3 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then if_only; outer left by continue, then nothing (function)
def c199(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c199', c199, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_only; outer left by continue, then stmt (function)
def c200(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    t('after')

check('c200', c200, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w2 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_only; outer left by continue, then return (function)
def c201(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    return t('ret', s)

check('c201', c201, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), 'ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then if_only; outer left by neither, then nothing (function)
def c202(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c202', c202, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w3 w1 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_only; outer left by neither, then stmt (function)
def c203(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    t('after')

check('c203', c203, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 0), 'w3 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_only; outer left by neither, then return (function)
def c204(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    return t('ret', s)

check('c204', c204, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then nothing (function)
def c205(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c205', c205, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then stmt (function)
def c206(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')

check('c206', c206, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 0), 'after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then return (function)
def c207(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    return t('ret', s)

check('c207', c207, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then nothing (function)
def c208(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c208', c208, [
    (([3], 1, 0), 'w3 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w3 w1 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then stmt (function)
def c209(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')

check('c209', c209, [
    (([3, 1], 1, 0), 'w3 w1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then return (function)
def c210(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    return t('ret', s)

check('c210', c210, [
    (([3], 3, 1), 'w3 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 0), 'w3 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then nothing (function)
def c211(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)

check('c211', c211, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then stmt (function)
def c212(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    t('after')

check('c212', c212, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then return (function)
def c213(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    return t('ret', s)

check('c213', c213, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then nothing (function)
def c214(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)

check('c214', c214, [
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 ir0 -> ret 0'),
    (([2, 1], 0, 1), 'w2 w1 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then stmt (function)
def c215(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    t('after')

check('c215', c215, [
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 ir0 -> ret 0'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then return (function)
def c216(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    return t('ret', s)

check('c216', c216, [
    (([1, 3, 2], 3, 0), 'w1 w3 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w3 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by continue, then nothing (function)
def c217(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')

check('c217', c217, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([3, 1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([3], 0, 1), ' -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by continue, then stmt (function)
def c218(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')
    t('after')

check('c218', c218, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 after -> ret None'),
    (([1], 1, 1), 'w1 s0 g1 g1 after -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w2 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by continue, then return (function)
def c219(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')
    return t('ret', s)

check('c219', c219, [
    (([3, 1], 1, 0), 'w1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([], 1, 1), 's0 g1 g1 ret0 -> ret 0'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by neither, then nothing (function)
def c220(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')

check('c220', c220, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 g0 g2 -> ret None'),
    (([], 1, 1), 's0 g1 g1 -> ret None'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by neither, then stmt (function)
def c221(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')
    t('after')

check('c221', c221, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 g0 g2 after -> ret None'),
    (([3, 1], 1, 1), 'w3 w1 s0 g1 g1 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by neither, then return (function)
def c222(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')
    return t('ret', s)

check('c222', c222, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([3], 3, 1), 'w3 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then nothing (function)
def c223(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c223', c223, [
    (([3, 1], 1, 0), 'w1 s0 s-1 g0 g2 -> ret None'),
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w2 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then stmt (function)
def c224(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c224', c224, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 g0 g2 after -> ret None'),
    (([], 1, 1), 's0 g1 g1 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then return (function)
def c225(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    return t('ret', s)

check('c225', c225, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([1, 3, 2], 1, 1), 'w1 w2 s0 g1 g1 ret0 -> ret 0'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then nothing (function)
def c226(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c226', c226, [
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([2, 1], 1, 1), 'w2 w1 s0 g1 g1 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then stmt (function)
def c227(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c227', c227, [
    (([3, 1], 1, 0), 'w3 w1 s0 s-1 g0 g2 after -> ret None'),
    (([1, 3, 2], 1, 1), 'w1 w3 w2 s0 g1 g1 after -> ret None'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then return (function)
def c228(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    return t('ret', s)

check('c228', c228, [
    (([3, 1], 1, 0), 'w3 w1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([1, 3, 2], 1, 1), 'w1 w3 w2 s0 g1 g1 ret0 -> ret 0'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then if_else; outer left by continue, then nothing (function)
def c229(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')

check('c229', c229, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([1], 1, 0), 'w1 s0 s-1 g0 g3 -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_else; outer left by continue, then stmt (function)
def c230(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')
    t('after')

check('c230', c230, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 g3 after -> ret None'),
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 g1 g1 after -> ret None'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_else; outer left by continue, then return (function)
def c231(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')
    return t('ret', s)

check('c231', c231, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g3 ret-1 -> ret -1'),
    (([3, 1], 1, 1), 'w1 s0 g1 g1 ret0 -> ret 0'),
    (([1, 3, 2], 0, 1), 'w1 w2 ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then if_else; outer left by neither, then nothing (function)
def c232(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c232', c232, [
    (([3, 1], 1, 0), 'w3 w1 s0 s-1 g0 g3 -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 -> ret None'),
    (([1], 0, 0), 'w1 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_else; outer left by neither, then stmt (function)
def c233(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            else:
                t('g3')
    t('after')

check('c233', c233, [
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 g0 g3 after -> ret None'),
    (([3], 0, 0), 'w3 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_else; outer left by neither, then return (function)
def c234(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            else:
                t('g3')
    return t('ret', s)

check('c234', c234, [
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 g0 g3 ret-1 -> ret -1'),
    (([], 1, 1), 's0 g1 g1 ret0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then if_only; outer left by continue, then nothing (function)
def c235(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c235', c235, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([3], 0, 1), ' -> ret None'),
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 g0 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_only; outer left by continue, then stmt (function)
def c236(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    t('after')

check('c236', c236, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([1], 1, 0), 'w1 s0 s-1 g0 after -> ret None'),
    (([3, 1], 0, 1), 'w1 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_only; outer left by continue, then return (function)
def c237(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    return t('ret', s)

check('c237', c237, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([], 0, 0), 'ret0 -> ret 0'),
    (([], 3, 0), 's2 s1 s0 s-1 g0 ret-1 -> ret -1'),
])


# while_else, else clause: wT left by break in an if arm, then if_only; outer left by neither, then nothing (function)
def c238(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')

check('c238', c238, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 -> ret None'),
    (([3, 1], 0, 0), 'w3 w1 -> ret None'),
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 g0 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_only; outer left by neither, then stmt (function)
def c239(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
    t('after')

check('c239', c239, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
    (([], 3, 0), 's2 s1 s0 s-1 g0 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_only; outer left by neither, then return (function)
def c240(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
    return t('ret', s)

check('c240', c240, [
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([], 1, 0), 's0 s-1 g0 ret-1 -> ret -1'),
    (([3, 1], 0, 0), 'w3 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then try; outer left by continue, then nothing (function)
def c241(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c241', c241, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 tz -> ret None'),
    (([3, 1], 0, 1), 'w1 -> ret None'),
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ty-10 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then try; outer left by continue, then stmt (function)
def c242(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c242', c242, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 tz after -> ret None'),
    (([1, 3, 2], 0, 0), 'w1 w2 after -> ret None'),
    (([3, 1], 1, 0), 'w1 s0 s-1 ty-10 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then try; outer left by continue, then return (function)
def c243(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    return t('ret', s)

check('c243', c243, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 tz ret0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
    (([], 1, 0), 's0 s-1 ty-10 ret-1 -> ret -1'),
])


# while_else, else clause: wT left by break in an if arm, then try; outer left by neither, then nothing (function)
def c244(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c244', c244, [
    (([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 tz -> ret None'),
    (([], 0, 1), ' -> ret None'),
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ty-10 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then try; outer left by neither, then stmt (function)
def c245(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c245', c245, [
    (([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 tz after -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ty-10 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then try; outer left by neither, then return (function)
def c246(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    return t('ret', s)

check('c246', c246, [
    (([3], 3, 1), 'w3 s2 s1 s0 tz ret0 -> ret 0'),
    (([3, 1], 0, 1), 'w3 w1 ret0 -> ret 0'),
    (([], 1, 0), 's0 s-1 ty-10 ret-1 -> ret -1'),
])


# while_else, else clause: wT left by break in an if arm, then with; outer left by continue, then nothing (function)
def c247(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c247', c247, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ce wb-1 cx -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then with; outer left by continue, then stmt (function)
def c248(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c248', c248, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 ce wb0 cx after -> ret None'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then with; outer left by continue, then return (function)
def c249(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
    return t('ret', s)

check('c249', c249, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ce wb-1 cx ret-1 -> ret -1'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then with; outer left by neither, then nothing (function)
def c250(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)

check('c250', c250, [
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 ce wb0 cx -> ret None'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then with; outer left by neither, then stmt (function)
def c251(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c251', c251, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ce wb-1 cx after -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then with; outer left by neither, then return (function)
def c252(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            with Ctx():
                t('wb', s)
    return t('ret', s)

check('c252', c252, [
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 ce wb0 cx ret0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by continue, then nothing (function)
def c253(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')

check('c253', c253, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by continue, then stmt (function)
def c254(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    t('after')

check('c254', c254, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w2 after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by continue, then return (function)
def c255(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    return t('ret', s)

check('c255', c255, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), 'ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by neither, then nothing (function)
def c256(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')

check('c256', c256, [
    (([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 ir0 -> ret 0'),
    (([1], 0, 0), 'w1 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by neither, then stmt (function)
def c257(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    t('after')

check('c257', c257, [
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by neither, then return (function)
def c258(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    return t('ret', s)

check('c258', c258, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), 'w3 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then nothing (function)
def c259(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')

check('c259', c259, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([2, 1], 0, 1), 'w2 w1 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then stmt (function)
def c260(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')

check('c260', c260, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 1), 'after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then return (function)
def c261(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    return t('ret', s)

check('c261', c261, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then nothing (function)
def c262(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')

check('c262', c262, [
    (([3], 3, 1), 'w3 s2 s1 s0 ir0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then stmt (function)
def c263(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')

check('c263', c263, [
    (([3], 3, 1), 'w3 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 1), 'w3 after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then return (function)
def c264(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    return t('ret', s)

check('c264', c264, [
    (([3, 1], 1, 0), 'w3 w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 1), 'w1 w3 w2 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then if_else; outer left by continue, then nothing (function)
def c265(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c265', c265, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_else; outer left by continue, then stmt (function)
def c266(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    t('after')

check('c266', c266, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), 'after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_else; outer left by continue, then return (function)
def c267(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    return t('ret', s)

check('c267', c267, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then if_else; outer left by neither, then nothing (function)
def c268(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c268', c268, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 1), ' -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_else; outer left by neither, then stmt (function)
def c269(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    t('after')

check('c269', c269, [
    (([3], 3, 1), 'w3 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 0), 'w3 after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_else; outer left by neither, then return (function)
def c270(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')
    return t('ret', s)

check('c270', c270, [
    (([3, 1], 1, 0), 'w3 w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), 'w3 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then if_only; outer left by continue, then nothing (function)
def c271(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c271', c271, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([], 0, 0), ' -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_only; outer left by continue, then stmt (function)
def c272(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    t('after')

check('c272', c272, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w2 after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_only; outer left by continue, then return (function)
def c273(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    return t('ret', s)

check('c273', c273, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then if_only; outer left by neither, then nothing (function)
def c274(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c274', c274, [
    (([3], 3, 1), 'w3 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 1), 'w3 w1 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_only; outer left by neither, then stmt (function)
def c275(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    t('after')

check('c275', c275, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), 'w3 after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_only; outer left by neither, then return (function)
def c276(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
    return t('ret', s)

check('c276', c276, [
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then try; outer left by continue, then nothing (function)
def c277(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c277', c277, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), ' -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then try; outer left by continue, then stmt (function)
def c278(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')

check('c278', c278, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([], 0, 0), 'after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then try; outer left by continue, then return (function)
def c279(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    return t('ret', s)

check('c279', c279, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then try; outer left by neither, then nothing (function)
def c280(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c280', c280, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), 'w3 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then try; outer left by neither, then stmt (function)
def c281(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')

check('c281', c281, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), 'w3 after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then try; outer left by neither, then return (function)
def c282(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    return t('ret', s)

check('c282', c282, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 ir-1 -> ret -1'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then with; outer left by continue, then nothing (function)
def c283(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)

check('c283', c283, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 0, 1), 'w1 w2 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then with; outer left by continue, then stmt (function)
def c284(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    t('after')

check('c284', c284, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), 'after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then with; outer left by continue, then return (function)
def c285(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        if w == 3:
            continue
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    return t('ret', s)

check('c285', c285, [
    (([3, 1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then with; outer left by neither, then nothing (function)
def c286(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)

check('c286', c286, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then with; outer left by neither, then stmt (function)
def c287(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    t('after')

check('c287', c287, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then with; outer left by neither, then return (function)
def c288(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)
    return t('ret', s)

check('c288', c288, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by break, then nothing (function)
def c289(ws, s, g):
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
            else:
                t('g3')

check('c289', c289, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g2 -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w3 -> ret None'),
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then nothing (function)
def c290(ws, s, g):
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

check('c290', c290, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([1, 3, 2], 1, 0), 'w1 w3 -> ret None'),
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([1], 0, 0), 'w1 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_else; outer left by break, then nothing (function)
def c291(ws, s, g):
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
            else:
                t('g3')

check('c291', c291, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 -> ret None'),
    (([3, 1], 3, 0), 'w3 -> ret None'),
    (([1], 1, 0), 'w1 s0 s-1 g0 g3 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_only; outer left by break, then nothing (function)
def c292(ws, s, g):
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

check('c292', c292, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 -> ret None'),
    (([3], 3, 1), 'w3 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then nothing (function)
def c293(ws, s, g):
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

check('c293', c293, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 tz -> ret None'),
    (([3], 3, 1), 'w3 -> ret None'),
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ty-10 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then nothing (function)
def c294(ws, s, g):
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

check('c294', c294, [
    (([1], 3, 1), 'w1 s2 s1 s0 ce wb0 cx -> ret None'),
    (([3], 0, 0), 'w3 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by break, then nothing (function)
def c295(ws, s, g):
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')

check('c295', c295, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 1), 'w3 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then nothing (function)
def c296(ws, s, g):
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')

check('c296', c296, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 1, 0), 'w3 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_else; outer left by break, then nothing (function)
def c297(ws, s, g):
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c297', c297, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 1, 0), 'w1 w3 -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_only; outer left by break, then nothing (function)
def c298(ws, s, g):
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c298', c298, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), 'w3 -> ret None'),
    (([], 0, 0), ' -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then nothing (function)
def c299(ws, s, g):
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c299', c299, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 3, 1), 'w3 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then nothing (function)
def c300(ws, s, g):
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)

check('c300', c300, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3], 3, 0), 'w3 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by break, then nothing (function)
def c301(ws, s, g):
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
            else:
                t('g3')

check('c301', c301, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([3, 1], 3, 0), 'w3 -> ret None'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 -> ret None'),
    (([1], 0, 0), 'w1 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then nothing (function)
def c302(ws, s, g):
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

check('c302', c302, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 g2 -> ret None'),
    (([3, 1], 3, 1), 'w3 -> ret None'),
    (([2, 1], 1, 1), 'w2 w1 s0 g1 g1 -> ret None'),
    (([1], 0, 0), 'w1 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_else; outer left by break, then nothing (function)
def c303(ws, s, g):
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
            else:
                t('g3')

check('c303', c303, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 -> ret None'),
    (([3, 1], 0, 1), 'w3 -> ret None'),
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 g3 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_only; outer left by break, then nothing (function)
def c304(ws, s, g):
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

check('c304', c304, [
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([3], 0, 0), 'w3 -> ret None'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 -> ret None'),
    (([], 0, 0), ' -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then nothing (function)
def c305(ws, s, g):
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

check('c305', c305, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 tz -> ret None'),
    (([3], 0, 0), 'w3 -> ret None'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ty-10 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then nothing (function)
def c306(ws, s, g):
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

check('c306', c306, [
    (([1], 3, 1), 'w1 s2 s1 s0 ce wb0 cx -> ret None'),
    (([3], 0, 0), 'w3 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by break, then nothing (function)
def c307(ws, s, g):
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')

check('c307', c307, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 3, 0), 'w1 w3 -> ret None'),
    (([], 0, 0), ' -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then nothing (function)
def c308(ws, s, g):
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')

check('c308', c308, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 3, 1), 'w1 w3 -> ret None'),
    (([], 0, 0), ' -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_else; outer left by break, then nothing (function)
def c309(ws, s, g):
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c309', c309, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 1), 'w1 w3 -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_only; outer left by break, then nothing (function)
def c310(ws, s, g):
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c310', c310, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3], 1, 1), 'w3 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then nothing (function)
def c311(ws, s, g):
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c311', c311, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w3 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then nothing (function)
def c312(ws, s, g):
    for w in ws:
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)

check('c312', c312, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 1), 'w3 -> ret None'),
    (([1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by break, then nothing (function)
def c313(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')

check('c313', c313, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 g2 -> ret None'),
    (([], 1, 1), 's0 g1 g1 -> ret None'),
    (([3, 1], 0, 0), 'w3 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then nothing (function)
def c314(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c314', c314, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([3, 1], 0, 0), 'w3 -> ret None'),
    (([1], 1, 1), 'w1 s0 g1 g1 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_else; outer left by break, then nothing (function)
def c315(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')

check('c315', c315, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g3 -> ret None'),
    (([1, 3, 2], 3, 0), 'w1 w3 -> ret None'),
    (([2, 1], 1, 1), 'w2 w1 s0 g1 g1 -> ret None'),
    (([1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_only; outer left by break, then nothing (function)
def c316(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c316', c316, [
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 -> ret None'),
    (([1, 3, 2], 3, 1), 'w1 w3 -> ret None'),
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then try; outer left by break, then nothing (function)
def c317(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c317', c317, [
    (([1], 3, 1), 'w1 s2 s1 s0 tz -> ret None'),
    (([1, 3, 2], 3, 1), 'w1 w3 -> ret None'),
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ty-10 -> ret None'),
    (([1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then with; outer left by break, then nothing (function)
def c318(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c318', c318, [
    (([1], 1, 0), 'w1 s0 s-1 ce wb-1 cx -> ret None'),
    (([3, 1], 1, 1), 'w3 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by break, then nothing (function)
def c319(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')

check('c319', c319, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), 'w3 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then nothing (function)
def c320(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')

check('c320', c320, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 0), 'w3 -> ret None'),
    (([1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_else; outer left by break, then nothing (function)
def c321(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c321', c321, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 3, 1), 'w3 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_only; outer left by break, then nothing (function)
def c322(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c322', c322, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 1, 0), 'w1 w3 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then try; outer left by break, then nothing (function)
def c323(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c323', c323, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 3, 0), 'w3 -> ret None'),
    (([1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then with; outer left by break, then nothing (function)
def c324(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while 1:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)

check('c324', c324, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 1, 0), 'w3 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by break, then nothing (function)
def c325(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')

check('c325', c325, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 -> ret None'),
    (([3], 1, 0), 'w3 -> ret None'),
    (([], 1, 1), 's0 g1 g1 -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then nothing (function)
def c326(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c326', c326, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 g2 -> ret None'),
    (([1, 3, 2], 3, 1), 'w1 w3 -> ret None'),
    (([1], 1, 1), 'w1 s0 g1 g1 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_else; outer left by break, then nothing (function)
def c327(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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
            else:
                t('g3')

check('c327', c327, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g3 -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w3 -> ret None'),
    (([1], 1, 1), 'w1 s0 g1 g1 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_only; outer left by break, then nothing (function)
def c328(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c328', c328, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 -> ret None'),
    (([3], 1, 1), 'w3 -> ret None'),
    (([1], 1, 0), 'w1 s0 s-1 g0 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then try; outer left by break, then nothing (function)
def c329(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c329', c329, [
    (([1], 3, 1), 'w1 s2 s1 s0 tz -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w3 -> ret None'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ty-10 -> ret None'),
    (([], 0, 0), ' -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then with; outer left by break, then nothing (function)
def c330(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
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

check('c330', c330, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ce wb0 cx -> ret None'),
    (([1, 3, 2], 1, 1), 'w1 w3 -> ret None'),
    (([1], 0, 0), 'w1 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by break, then nothing (function)
def c331(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')

check('c331', c331, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 3, 0), 'w3 -> ret None'),
    (([], 0, 0), ' -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then nothing (function)
def c332(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')

check('c332', c332, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 1, 0), 'w3 -> ret None'),
    (([], 0, 0), ' -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_else; outer left by break, then nothing (function)
def c333(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')
            else:
                t('g3')

check('c333', c333, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 3, 0), 'w3 -> ret None'),
    (([1], 0, 1), 'w1 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_only; outer left by break, then nothing (function)
def c334(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c334', c334, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 0), 'w3 -> ret None'),
    (([1], 0, 0), 'w1 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then try; outer left by break, then nothing (function)
def c335(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c335', c335, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 1), 'w1 w3 -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then with; outer left by break, then nothing (function)
def c336(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while True:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            with Ctx():
                t('wb', s)

check('c336', c336, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 1, 0), 'w3 -> ret None'),
    (([], 0, 1), ' -> ret None'),
])


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
