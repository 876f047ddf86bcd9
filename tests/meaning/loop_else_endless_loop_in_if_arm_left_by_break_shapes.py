# A for or while loop whose else clause holds an inner loop (while 1, while True, while TEST,
# for) left by break or by return, then an if/elif/else, if/elif, if/else or if, a try or a
# with (all of it bare in the clause or in an if arm there); the outer loop left by break, by
# continue in its body or neither; nothing, a statement or a return after it.
# Here: the inner loop is a while 1 / while True in an if arm of the else clause, the
# outer loop is left by break, and a statement or a return follows it; in functions,
# and at module level in a try.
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


# for_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by break, then stmt (function)
def c001(ws, s, g):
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
    t('after')

check('c001', c001, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 after -> ret None'),
    (([3], 1, 1), 'w3 after -> ret None'),
    (([2, 1], 1, 1), 'w2 w1 s0 g1 g1 after -> ret None'),
    (([], 0, 1), 'after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by break, then return (function)
def c002(ws, s, g):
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
    return t('ret', s)

check('c002', c002, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([], 3, 1), 's2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([3], 0, 1), 'w3 ret0 -> ret 0'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then stmt (function)
def c003(ws, s, g):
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
    t('after')

check('c003', c003, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 g2 after -> ret None'),
    (([3, 1], 0, 0), 'w3 after -> ret None'),
    (([2, 1], 1, 1), 'w2 w1 s0 g1 g1 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then return (function)
def c004(ws, s, g):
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
    return t('ret', s)

check('c004', c004, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([], 3, 1), 's2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([1, 3, 2], 1, 0), 'w1 w3 ret1 -> ret 1'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then if_else; outer left by break, then stmt (function)
def c005(ws, s, g):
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
    t('after')

check('c005', c005, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g3 after -> ret None'),
    (([3, 1], 0, 0), 'w3 after -> ret None'),
    (([], 1, 1), 's0 g1 g1 after -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_else; outer left by break, then return (function)
def c006(ws, s, g):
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
    return t('ret', s)

check('c006', c006, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([3, 1], 0, 0), 'w3 ret0 -> ret 0'),
    (([], 3, 0), 's2 s1 s0 s-1 g0 g3 ret-1 -> ret -1'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then if_only; outer left by break, then stmt (function)
def c007(ws, s, g):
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
    t('after')

check('c007', c007, [
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([3, 1], 1, 1), 'w3 after -> ret None'),
    (([], 3, 0), 's2 s1 s0 s-1 g0 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then if_only; outer left by break, then return (function)
def c008(ws, s, g):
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
    return t('ret', s)

check('c008', c008, [
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([3, 1], 3, 1), 'w3 ret3 -> ret 3'),
    (([], 0, 1), 'ret0 -> ret 0'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 ret-1 -> ret -1'),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then stmt (function)
def c009(ws, s, g):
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
    t('after')

check('c009', c009, [
    (([1], 3, 1), 'w1 s2 s1 s0 tz after -> ret None'),
    (([1, 3, 2], 3, 1), 'w1 w3 after -> ret None'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ty-10 after -> ret None'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then return (function)
def c010(ws, s, g):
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
    return t('ret', s)

check('c010', c010, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 tz ret0 -> ret 0'),
    (([3, 1], 0, 0), 'w3 ret0 -> ret 0'),
    (([1], 1, 0), 'w1 s0 s-1 ty-10 ret-1 -> ret -1'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then stmt (function)
def c011(ws, s, g):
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
    t('after')

check('c011', c011, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ce wb0 cx after -> ret None'),
    (([1, 3, 2], 0, 0), 'w1 w3 after -> ret None'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then return (function)
def c012(ws, s, g):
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
    return t('ret', s)

check('c012', c012, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ce wb-1 cx ret-1 -> ret -1'),
    (([3, 1], 1, 1), 'w3 ret1 -> ret 1'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by break, then stmt (function)
def c013(ws, s, g):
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
    t('after')

check('c013', c013, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 1, 0), 'w3 after -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by break, then return (function)
def c014(ws, s, g):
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
    return t('ret', s)

check('c014', c014, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 0), 'w3 ret0 -> ret 0'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then stmt (function)
def c015(ws, s, g):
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
    t('after')

check('c015', c015, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 0), 'w3 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then return (function)
def c016(ws, s, g):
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
    return t('ret', s)

check('c016', c016, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3], 1, 0), 'w3 ret1 -> ret 1'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then if_else; outer left by break, then stmt (function)
def c017(ws, s, g):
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
    t('after')

check('c017', c017, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 3, 1), 'w3 after -> ret None'),
    (([], 0, 1), 'after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_else; outer left by break, then return (function)
def c018(ws, s, g):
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
    return t('ret', s)

check('c018', c018, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 1), 'w1 w3 ret0 -> ret 0'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then if_only; outer left by break, then stmt (function)
def c019(ws, s, g):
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
    t('after')

check('c019', c019, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 3, 1), 'w3 after -> ret None'),
    (([], 0, 1), 'after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then if_only; outer left by break, then return (function)
def c020(ws, s, g):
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
    return t('ret', s)

check('c020', c020, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 3, 0), 'w3 ret3 -> ret 3'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then stmt (function)
def c021(ws, s, g):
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
    t('after')

check('c021', c021, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w3 after -> ret None'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then return (function)
def c022(ws, s, g):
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
    return t('ret', s)

check('c022', c022, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 1, 0), 'w3 ret1 -> ret 1'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then stmt (function)
def c023(ws, s, g):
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
    t('after')

check('c023', c023, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w3 after -> ret None'),
    (([], 0, 1), 'after -> ret None'),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then return (function)
def c024(ws, s, g):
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
    return t('ret', s)

check('c024', c024, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), 'w3 ret0 -> ret 0'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by break, then stmt (function)
def c025(ws, s, g):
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
    t('after')

check('c025', c025, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 g2 after -> ret None'),
    (([3], 0, 0), 'w3 after -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 after -> ret None'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by break, then return (function)
def c026(ws, s, g):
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
    return t('ret', s)

check('c026', c026, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([3, 1], 3, 0), 'w3 ret3 -> ret 3'),
    (([1], 1, 1), 'w1 s0 g1 g1 ret0 -> ret 0'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then stmt (function)
def c027(ws, s, g):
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
    t('after')

check('c027', c027, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g2 after -> ret None'),
    (([3, 1], 3, 1), 'w3 after -> ret None'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then return (function)
def c028(ws, s, g):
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
    return t('ret', s)

check('c028', c028, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([3], 1, 1), 'w3 ret1 -> ret 1'),
    (([1], 1, 1), 'w1 s0 g1 g1 ret0 -> ret 0'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then if_else; outer left by break, then stmt (function)
def c029(ws, s, g):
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
    t('after')

check('c029', c029, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g3 after -> ret None'),
    (([3, 1], 0, 0), 'w3 after -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_else; outer left by break, then return (function)
def c030(ws, s, g):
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
    return t('ret', s)

check('c030', c030, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g3 ret-1 -> ret -1'),
    (([3, 1], 0, 0), 'w3 ret0 -> ret 0'),
    (([1], 1, 1), 'w1 s0 g1 g1 ret0 -> ret 0'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then if_only; outer left by break, then stmt (function)
def c031(ws, s, g):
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
    t('after')

check('c031', c031, [
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([3], 1, 0), 'w3 after -> ret None'),
    (([], 3, 0), 's2 s1 s0 s-1 g0 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then if_only; outer left by break, then return (function)
def c032(ws, s, g):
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
    return t('ret', s)

check('c032', c032, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([1, 3, 2], 3, 1), 'w1 w3 ret3 -> ret 3'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 ret-1 -> ret -1'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then stmt (function)
def c033(ws, s, g):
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
    t('after')

check('c033', c033, [
    (([1], 3, 1), 'w1 s2 s1 s0 tz after -> ret None'),
    (([3, 1], 1, 1), 'w3 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ty-10 after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then return (function)
def c034(ws, s, g):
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
    return t('ret', s)

check('c034', c034, [
    (([1], 3, 1), 'w1 s2 s1 s0 tz ret0 -> ret 0'),
    (([1, 3, 2], 0, 1), 'w1 w3 ret0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
    (([], 1, 0), 's0 s-1 ty-10 ret-1 -> ret -1'),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then stmt (function)
def c035(ws, s, g):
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
    t('after')

check('c035', c035, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ce wb-1 cx after -> ret None'),
    (([3, 1], 1, 0), 'w3 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then return (function)
def c036(ws, s, g):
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
    return t('ret', s)

check('c036', c036, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ce wb-1 cx ret-1 -> ret -1'),
    (([3, 1], 3, 1), 'w3 ret3 -> ret 3'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by break, then stmt (function)
def c037(ws, s, g):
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
    t('after')

check('c037', c037, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 3, 1), 'w3 after -> ret None'),
    (([], 0, 1), 'after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by break, then return (function)
def c038(ws, s, g):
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
    return t('ret', s)

check('c038', c038, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w3 ret0 -> ret 0'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then stmt (function)
def c039(ws, s, g):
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
    t('after')

check('c039', c039, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 0, 0), 'w3 after -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then return (function)
def c040(ws, s, g):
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
    return t('ret', s)

check('c040', c040, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), 'w3 ret0 -> ret 0'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then if_else; outer left by break, then stmt (function)
def c041(ws, s, g):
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
    t('after')

check('c041', c041, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 0), 'w3 after -> ret None'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_else; outer left by break, then return (function)
def c042(ws, s, g):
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
    return t('ret', s)

check('c042', c042, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 3, 0), 'w3 ret3 -> ret 3'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then if_only; outer left by break, then stmt (function)
def c043(ws, s, g):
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
    t('after')

check('c043', c043, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 0, 1), 'w1 w3 after -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_only; outer left by break, then return (function)
def c044(ws, s, g):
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
    return t('ret', s)

check('c044', c044, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 3, 1), 'w3 ret3 -> ret 3'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then stmt (function)
def c045(ws, s, g):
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
    t('after')

check('c045', c045, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 1, 0), 'w3 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then return (function)
def c046(ws, s, g):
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
    return t('ret', s)

check('c046', c046, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 3, 1), 'w1 w3 ret3 -> ret 3'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then stmt (function)
def c047(ws, s, g):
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
    t('after')

check('c047', c047, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 1), 'w3 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then return (function)
def c048(ws, s, g):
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
    return t('ret', s)

check('c048', c048, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 3, 0), 'w3 ret3 -> ret 3'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by break, then stmt (function)
def c049(ws, s, g):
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
    t('after')

check('c049', c049, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g2 after -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 w3 after -> ret None'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by break, then return (function)
def c050(ws, s, g):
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
    return t('ret', s)

check('c050', c050, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([3], 3, 0), 'w3 ret3 -> ret 3'),
    (([1], 1, 1), 'w1 s0 g1 g1 ret0 -> ret 0'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then stmt (function)
def c051(ws, s, g):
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
    t('after')

check('c051', c051, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g2 after -> ret None'),
    (([1, 3, 2], 0, 0), 'w1 w3 after -> ret None'),
    (([2, 1], 1, 1), 'w2 w1 s0 g1 g1 after -> ret None'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then return (function)
def c052(ws, s, g):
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
    return t('ret', s)

check('c052', c052, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([1, 3, 2], 0, 1), 'w1 w3 ret0 -> ret 0'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then if_else; outer left by break, then stmt (function)
def c053(ws, s, g):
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
    t('after')

check('c053', c053, [
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([3, 1], 3, 0), 'w3 after -> ret None'),
    (([], 1, 0), 's0 s-1 g0 g3 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_else; outer left by break, then return (function)
def c054(ws, s, g):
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
    return t('ret', s)

check('c054', c054, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 g3 ret-1 -> ret -1'),
    (([3, 1], 0, 0), 'w3 ret0 -> ret 0'),
    (([], 1, 1), 's0 g1 g1 ret0 -> ret 0'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then if_only; outer left by break, then stmt (function)
def c055(ws, s, g):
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
    t('after')

check('c055', c055, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([3, 1], 3, 0), 'w3 after -> ret None'),
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 after -> ret None'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then if_only; outer left by break, then return (function)
def c056(ws, s, g):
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
    return t('ret', s)

check('c056', c056, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([3, 1], 0, 1), 'w3 ret0 -> ret 0'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 ret-1 -> ret -1'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by break in an if arm, then try; outer left by break, then stmt (function)
def c057(ws, s, g):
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
    t('after')

check('c057', c057, [
    (([1], 3, 1), 'w1 s2 s1 s0 tz after -> ret None'),
    (([3, 1], 3, 1), 'w3 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ty-10 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then try; outer left by break, then return (function)
def c058(ws, s, g):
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
    return t('ret', s)

check('c058', c058, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 tz ret0 -> ret 0'),
    (([3, 1], 1, 1), 'w3 ret1 -> ret 1'),
    (([], 0, 0), 'ret0 -> ret 0'),
    (([], 1, 0), 's0 s-1 ty-10 ret-1 -> ret -1'),
])


# while_else, else clause: w1 left by break in an if arm, then with; outer left by break, then stmt (function)
def c059(ws, s, g):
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
    t('after')

check('c059', c059, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ce wb-1 cx after -> ret None'),
    (([3, 1], 0, 1), 'w3 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# while_else, else clause: w1 left by break in an if arm, then with; outer left by break, then return (function)
def c060(ws, s, g):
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
    return t('ret', s)

check('c060', c060, [
    (([1], 1, 0), 'w1 s0 s-1 ce wb-1 cx ret-1 -> ret -1'),
    (([1, 3, 2], 0, 1), 'w1 w3 ret0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by break, then stmt (function)
def c061(ws, s, g):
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
    t('after')

check('c061', c061, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 3, 1), 'w1 w3 after -> ret None'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif_else; outer left by break, then return (function)
def c062(ws, s, g):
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
    return t('ret', s)

check('c062', c062, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 1, 0), 'w3 ret1 -> ret 1'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then stmt (function)
def c063(ws, s, g):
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
    t('after')

check('c063', c063, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 3, 0), 'w3 after -> ret None'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then return (function)
def c064(ws, s, g):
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
    return t('ret', s)

check('c064', c064, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 0), 'w3 ret0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then if_else; outer left by break, then stmt (function)
def c065(ws, s, g):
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
    t('after')

check('c065', c065, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 3, 1), 'w3 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_else; outer left by break, then return (function)
def c066(ws, s, g):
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
    return t('ret', s)

check('c066', c066, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 3, 1), 'w3 ret3 -> ret 3'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then if_only; outer left by break, then stmt (function)
def c067(ws, s, g):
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
    t('after')

check('c067', c067, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 3, 0), 'w3 after -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then if_only; outer left by break, then return (function)
def c068(ws, s, g):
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
    return t('ret', s)

check('c068', c068, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 0, 0), 'w1 w3 ret0 -> ret 0'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then try; outer left by break, then stmt (function)
def c069(ws, s, g):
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
    t('after')

check('c069', c069, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 1, 1), 'w1 w3 after -> ret None'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then try; outer left by break, then return (function)
def c070(ws, s, g):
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
    return t('ret', s)

check('c070', c070, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 3, 1), 'w3 ret3 -> ret 3'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# while_else, else clause: w1 left by return in an if arm, then with; outer left by break, then stmt (function)
def c071(ws, s, g):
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
    t('after')

check('c071', c071, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w3 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# while_else, else clause: w1 left by return in an if arm, then with; outer left by break, then return (function)
def c072(ws, s, g):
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
    return t('ret', s)

check('c072', c072, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 3, 1), 'w3 ret3 -> ret 3'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by break, then stmt (function)
def c073(ws, s, g):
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
    t('after')

check('c073', c073, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g2 after -> ret None'),
    (([3], 3, 0), 'w3 after -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by break, then return (function)
def c074(ws, s, g):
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
    return t('ret', s)

check('c074', c074, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([1, 3, 2], 1, 0), 'w1 w3 ret1 -> ret 1'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then stmt (function)
def c075(ws, s, g):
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
    t('after')

check('c075', c075, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g2 after -> ret None'),
    (([1, 3, 2], 1, 0), 'w1 w3 after -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 after -> ret None'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then return (function)
def c076(ws, s, g):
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
    return t('ret', s)

check('c076', c076, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([1], 3, 1), 'w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([1, 3, 2], 0, 0), 'w1 w3 ret0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then if_else; outer left by break, then stmt (function)
def c077(ws, s, g):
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
    t('after')

check('c077', c077, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g3 after -> ret None'),
    (([], 3, 1), 's2 s1 s0 g1 g1 after -> ret None'),
    (([3, 1], 3, 1), 'w3 after -> ret None'),
    (([2, 1], 0, 0), 'w2 w1 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_else; outer left by break, then return (function)
def c078(ws, s, g):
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
    return t('ret', s)

check('c078', c078, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g3 ret-1 -> ret -1'),
    (([3], 3, 0), 'w3 ret3 -> ret 3'),
    (([1], 1, 1), 'w1 s0 g1 g1 ret0 -> ret 0'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then if_only; outer left by break, then stmt (function)
def c079(ws, s, g):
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
    t('after')

check('c079', c079, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 after -> ret None'),
    (([3, 1], 0, 1), 'w3 after -> ret None'),
    (([], 0, 1), 'after -> ret None'),
    (([1], 1, 0), 'w1 s0 s-1 g0 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then if_only; outer left by break, then return (function)
def c080(ws, s, g):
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
    return t('ret', s)

check('c080', c080, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([3, 1], 1, 1), 'w3 ret1 -> ret 1'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
    (([], 1, 0), 's0 s-1 g0 ret-1 -> ret -1'),
])


# while_else, else clause: wT left by break in an if arm, then try; outer left by break, then stmt (function)
def c081(ws, s, g):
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
    t('after')

check('c081', c081, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 tz after -> ret None'),
    (([3], 1, 0), 'w3 after -> ret None'),
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ty-10 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then try; outer left by break, then return (function)
def c082(ws, s, g):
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
    return t('ret', s)

check('c082', c082, [
    (([1], 3, 1), 'w1 s2 s1 s0 tz ret0 -> ret 0'),
    (([3, 1], 1, 1), 'w3 ret1 -> ret 1'),
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ty-10 ret-1 -> ret -1'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then with; outer left by break, then stmt (function)
def c083(ws, s, g):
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
    t('after')

check('c083', c083, [
    (([1], 1, 0), 'w1 s0 s-1 ce wb-1 cx after -> ret None'),
    (([3, 1], 0, 0), 'w3 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# while_else, else clause: wT left by break in an if arm, then with; outer left by break, then return (function)
def c084(ws, s, g):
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
    return t('ret', s)

check('c084', c084, [
    (([1], 1, 0), 'w1 s0 s-1 ce wb-1 cx ret-1 -> ret -1'),
    (([3], 1, 0), 'w3 ret1 -> ret 1'),
    (([1], 0, 1), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by break, then stmt (function)
def c085(ws, s, g):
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
    t('after')

check('c085', c085, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 1, 0), 'w1 w3 after -> ret None'),
    (([1], 0, 0), 'w1 after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif_else; outer left by break, then return (function)
def c086(ws, s, g):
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
    return t('ret', s)

check('c086', c086, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 3, 0), 'w1 w3 ret3 -> ret 3'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then stmt (function)
def c087(ws, s, g):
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
    t('after')

check('c087', c087, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), 'w3 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then return (function)
def c088(ws, s, g):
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
    return t('ret', s)

check('c088', c088, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([1, 3, 2], 3, 1), 'w1 w3 ret3 -> ret 3'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then if_else; outer left by break, then stmt (function)
def c089(ws, s, g):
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
    t('after')

check('c089', c089, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 1), 'w3 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_else; outer left by break, then return (function)
def c090(ws, s, g):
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
    return t('ret', s)

check('c090', c090, [
    (([1], 1, 0), 'w1 s0 s-1 ir-1 -> ret -1'),
    (([3], 1, 0), 'w3 ret1 -> ret 1'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then if_only; outer left by break, then stmt (function)
def c091(ws, s, g):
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
    t('after')

check('c091', c091, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([1, 3, 2], 3, 1), 'w1 w3 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then if_only; outer left by break, then return (function)
def c092(ws, s, g):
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
    return t('ret', s)

check('c092', c092, [
    (([1], 3, 1), 'w1 s2 s1 s0 ir0 -> ret 0'),
    (([3, 1], 1, 1), 'w3 ret1 -> ret 1'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then try; outer left by break, then stmt (function)
def c093(ws, s, g):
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
    t('after')

check('c093', c093, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 1), 'w3 after -> ret None'),
    (([2, 1], 0, 1), 'w2 w1 after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then try; outer left by break, then return (function)
def c094(ws, s, g):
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
    return t('ret', s)

check('c094', c094, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 3, 1), 'w3 ret3 -> ret 3'),
    (([], 0, 0), 'ret0 -> ret 0'),
])


# while_else, else clause: wT left by return in an if arm, then with; outer left by break, then stmt (function)
def c095(ws, s, g):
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
    t('after')

check('c095', c095, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 ir-1 -> ret -1'),
    (([3], 0, 0), 'w3 after -> ret None'),
    (([1], 0, 1), 'w1 after -> ret None'),
])


# while_else, else clause: wT left by return in an if arm, then with; outer left by break, then return (function)
def c096(ws, s, g):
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
    return t('ret', s)

check('c096', c096, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([3], 1, 0), 'w3 ret1 -> ret 1'),
    (([], 0, 1), 'ret0 -> ret 0'),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then stmt (module)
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
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c097', ([2, 1], 1, 0), 'w2 w1 s0 s-1 g0 g2 after')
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
    t('after')
except Exception as e:
    left(e)
expect('c097', ([1, 3, 2], 0, 1), 'w1 w3 after')
ws, s, g = begin([], 3, 1)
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
    t('after')
except Exception as e:
    left(e)
expect('c097', ([], 3, 1), 's2 s1 s0 g1 g1 after')
ws, s, g = begin([], 0, 1)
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
    t('after')
except Exception as e:
    left(e)
expect('c097', ([], 0, 1), 'after')


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then stmt (module)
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
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c098', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 tz after')
ws, s, g = begin([3], 1, 0)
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
    t('after')
except Exception as e:
    left(e)
expect('c098', ([3], 1, 0), 'w3 after')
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
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c098', ([1], 1, 0), 'w1 s0 s-1 ty-10 after')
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
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c098', ([2, 1], 0, 1), 'w2 w1 after')


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then stmt (module)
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
                    break
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c099', ([2, 1], 1, 0), 'w2 w1 s0 s-1 ce wb-1 cx after')
ws, s, g = begin([1, 3, 2], 1, 0)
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
    t('after')
except Exception as e:
    left(e)
expect('c099', ([1, 3, 2], 1, 0), 'w1 w3 after')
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
                    break
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c099', ([], 0, 0), 'after')


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then stmt (module)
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
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c100', ([2, 1], 1, 0), 'w2 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 3, 1)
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
    t('after')
except Exception as e:
    left(e)
expect('c100', ([3], 3, 1), 'w3 after')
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
    t('after')
except Exception as e:
    left(e)
expect('c100', ([1], 0, 0), 'w1 after')


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then stmt (module)
ws, s, g = begin([1], 3, 0)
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
    t('after')
except Exception as e:
    left(e)
expect('c101', ([1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 3, 1)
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
    t('after')
except Exception as e:
    left(e)
expect('c101', ([1, 3, 2], 3, 1), 'w1 w3 after')
ws, s, g = begin([2, 1], 0, 0)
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
    t('after')
except Exception as e:
    left(e)
expect('c101', ([2, 1], 0, 0), 'w2 w1 after')


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then stmt (module)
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
                    raise Out(s)
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c102', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 left Out(0,)')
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
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c102', ([1, 3, 2], 0, 1), 'w1 w3 after')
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
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c102', ([], 0, 0), 'after')


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then stmt (module)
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
    t('after')
except Exception as e:
    left(e)
expect('c103', ([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 after')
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
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c103', ([3, 1], 3, 1), 'w3 after')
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
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c103', ([1], 3, 1), 'w1 s2 s1 s0 g1 g1 after')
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
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c103', ([2, 1], 0, 1), 'w2 w1 after')


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then stmt (module)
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
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c104', ([1], 3, 1), 'w1 s2 s1 s0 tz after')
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
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c104', ([1, 3, 2], 0, 1), 'w1 w3 after')
ws, s, g = begin([], 0, 1)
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
    t('after')
except Exception as e:
    left(e)
expect('c104', ([], 0, 1), 'after')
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
    t('after')
except Exception as e:
    left(e)
expect('c104', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ty-10 after')


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then stmt (module)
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
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c105', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 ce wb-1 cx after')
ws, s, g = begin([3], 0, 0)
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
    t('after')
except Exception as e:
    left(e)
expect('c105', ([3], 0, 0), 'w3 after')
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
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c105', ([1], 0, 1), 'w1 after')


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then stmt (module)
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
                    raise Out(s)
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c106', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 left Out(-1,)')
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
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
except Exception as e:
    left(e)
expect('c106', ([3, 1], 0, 1), 'w3 after')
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
    t('after')
except Exception as e:
    left(e)
expect('c106', ([], 0, 0), 'after')


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then stmt (module)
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
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c107', ([1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 1, 1)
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
    t('after')
except Exception as e:
    left(e)
expect('c107', ([1, 3, 2], 1, 1), 'w1 w3 after')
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
                    raise Out(s)
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
except Exception as e:
    left(e)
expect('c107', ([1], 0, 0), 'w1 after')


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then stmt (module)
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
    t('after')
except Exception as e:
    left(e)
expect('c108', ([1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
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
                    raise Out(s)
            with Ctx():
                t('wb', s)
    t('after')
except Exception as e:
    left(e)
expect('c108', ([3, 1], 3, 0), 'w3 after')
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
    t('after')
except Exception as e:
    left(e)
expect('c108', ([2, 1], 0, 0), 'w2 w1 after')


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
