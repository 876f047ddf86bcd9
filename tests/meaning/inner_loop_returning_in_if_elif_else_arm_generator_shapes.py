# Loops inside loops: an inner while True / while 1 loop that goes round by continue and is
# left only by return, standing in an if arm that has an else or an elif and else, inside an
# outer while x / while ... else / while True / while 1 loop (and in generators the
# generator's own `while True: m = yield`), followed there by nothing or continue; in
# functions, methods and generators.
# Here: the if arm has an elif and an else; in generators.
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


# wT cont_if then return in if_elif_else, outer while_x, then nothing (generator)
def c001(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c001', c001, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 x1 ir1 -> ret 1"),
    ((2, 0, [3, 0, 1]), "<'start' p2 pb p2 pb end -> ret None"),
    ((0, 0, [2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_if then return in if_elif_else, outer while_x, then continue (generator)
def c002(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c002', c002, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 x1 ir1 -> ret 1"),
    ((0, 0, [0, 3]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_if then return in if_elif_else, outer while_else, then nothing (generator)
def c003(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c003', c003, [
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 x0 x1 ir1 -> ret 1"),
    ((2, 0, []), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((0, 0, [0, 0, 1, 5]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_if then return in if_elif_else, outer while_else, then continue (generator)
def c004(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c004', c004, [
    ((0, 0, [0, 0, 1, 5]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 0, [0, 3]), "<'start' p1 x0 x3 ir3 -> ret 3"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
    ((2, 0, [0, 0, 1, 5]), "<'start' p2 pb p2 pb oe end -> ret None"),
])


# wT cont_if then return in if_elif_else, outer while_True, then nothing (generator)
def c005(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c005', c005, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 x3 ir3 -> ret 3"),
    ((0, 1, [0, 0, 1, 5]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 0, [0, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# wT cont_if then return in if_elif_else, outer while_True, then continue (generator)
def c006(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c006', c006, [
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 x0 x1 ir1 -> ret 1"),
    ((0, 1, [3, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, []), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_if then return in if_elif_else, outer while_1, then nothing (generator)
def c007(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c007', c007, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 x1 ir1 -> ret 1"),
    ((0, 0, [2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 0, [0, 0, 1, 5]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# wT cont_if then return in if_elif_else, outer while_1, then continue (generator)
def c008(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c008', c008, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 x1 ir1 -> ret 1"),
    ((0, 0, [0, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 1, [0, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# wT cont_if then return in if_elif_else, outer gen_yield, then nothing (generator)
def c009(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c009', c009, [
    ((1, 1, [0, 3]), '<None p1 x0 x3 ir3 -> ret 3'),
    ((2, 0, [0, 3]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
    ((0, 0, [1, 0, 2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
], sends=(1, 0))


# wT cont_if then return in if_elif_else, outer gen_yield, then continue (generator)
def c010(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c010', c010, [
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, []), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
    ((2, 0, [1, 0, 2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
], sends=(1, 0))


# wT cont_if_s then return in if_elif_else, outer while_x, then nothing (generator)
def c011(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c011', c011, [
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 c0 x1 ir1 -> ret 1"),
    ((0, 1, [2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, [2]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_if_s then return in if_elif_else, outer while_x, then continue (generator)
def c012(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c012', c012, [
    ((1, 0, [0, 3]), "<'start' p1 x0 c0 x3 ir3 -> ret 3"),
    ((0, 0, [0, 1, 0, 1]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 0, [1, 1, 2, 0, 2, 3]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_if_s then return in if_elif_else, outer while_else, then nothing (generator)
def c013(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c013', c013, [
    ((1, 0, [0, 3]), "<'start' p1 x0 c0 x3 ir3 -> ret 3"),
    ((0, 0, [3, 0, 1]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 1, [0, 3]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_if_s then return in if_elif_else, outer while_else, then continue (generator)
def c014(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c014', c014, [
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 c0 x1 ir1 -> ret 1"),
    ((0, 0, [0, 1, 0, 1]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [0, 3]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_if_s then return in if_elif_else, outer while_True, then nothing (generator)
def c015(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c015', c015, [
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 c0 x3 ir3 -> ret 3"),
    ((2, 1, [0, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 0, [0, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_if_s then return in if_elif_else, outer while_True, then continue (generator)
def c016(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c016', c016, [
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1"),
    ((0, 0, []), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [0, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_if_s then return in if_elif_else, outer while_1, then nothing (generator)
def c017(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c017', c017, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 c0 x3 ir3 -> ret 3"),
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((0, 1, [1, 0, 2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
])


# wT cont_if_s then return in if_elif_else, outer while_1, then continue (generator)
def c018(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c018', c018, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 c0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_if_s then return in if_elif_else, outer gen_yield, then nothing (generator)
def c019(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c019', c019, [
    ((1, 0, [0, 3]), '<None p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 0, [0, 1, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_if_s then return in if_elif_else, outer gen_yield, then continue (generator)
def c020(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c020', c020, [
    ((1, 0, [0, 0, 1, 5]), '<None p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 3]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
    ((2, 1, [0, 0, 1, 5]), '<None p2 pb <None p2 pb <None closed -> ret None'),
], sends=(1, 0))


# wT cont_and then return in if_elif_else, outer while_x, then nothing (generator)
def c021(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c021', c021, [
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5"),
    ((2, 0, [0, 1, 0, 1]), "<'start' p2 pb p2 pb end -> ret None"),
    ((0, 0, [1, 0, 2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
])


# wT cont_and then return in if_elif_else, outer while_x, then continue (generator)
def c022(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c022', c022, [
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5"),
    ((0, 0, [2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 0, [0, 3]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
])


# wT cont_and then return in if_elif_else, outer while_else, then nothing (generator)
def c023(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c023', c023, [
    ((1, 1, [0, 3]), "<'start' p1 x0 q1 x3 ir3 -> ret 3"),
    ((0, 0, [0, 1, 0, 1]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [0, 0, 1, 5]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_and then return in if_elif_else, outer while_else, then continue (generator)
def c024(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c024', c024, [
    ((0, 1, []), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5"),
    ((2, 0, [0, 1, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_and then return in if_elif_else, outer while_True, then nothing (generator)
def c025(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c025', c025, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((2, 0, [0, 0, 1, 5]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 1, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
])


# wT cont_and then return in if_elif_else, outer while_True, then continue (generator)
def c026(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c026', c026, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 q1 x3 ir3 -> ret 3"),
    ((0, 0, []), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 0, [2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# wT cont_and then return in if_elif_else, outer while_1, then nothing (generator)
def c027(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c027', c027, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((2, 0, [2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 0, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
])


# wT cont_and then return in if_elif_else, outer while_1, then continue (generator)
def c028(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c028', c028, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 q1 x3 ir3 -> ret 3"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_and then return in if_elif_else, outer gen_yield, then nothing (generator)
def c029(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c029', c029, [
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((1, 1, [3, 0, 1]), '<None p1 x3 ir3 -> ret 3'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), '<None p2 pb <None p2 pb <None closed -> ret None'),
], sends=(1, 0))


# wT cont_and then return in if_elif_else, outer gen_yield, then continue (generator)
def c030(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c030', c030, [
    ((1, 1, [0, 0, 1, 5]), '<None p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 1, [1, 0, 2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [3, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_and_s then return in if_elif_else, outer while_x, then nothing (generator)
def c031(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c031', c031, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
    ((2, 1, [2]), "<'start' p2 pb p2 pb end -> ret None"),
    ((0, 1, [2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 0, [0, 3]), "<'start' p1 x0 q0 ir0 -> ret 0"),
])


# wT cont_and_s then return in if_elif_else, outer while_x, then continue (generator)
def c032(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c032', c032, [
    ((1, 1, [1, 0, 2]), "<'start' p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2"),
    ((0, 0, [0, 1, 0, 1]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, [2]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_and_s then return in if_elif_else, outer while_else, then nothing (generator)
def c033(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c033', c033, [
    ((1, 1, [1, 0, 2]), "<'start' p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [1, 1, 2, 0, 2, 3]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_and_s then return in if_elif_else, outer while_else, then continue (generator)
def c034(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c034', c034, [
    ((1, 1, [0, 3]), "<'start' p1 x0 q1 c0 x3 ir3 -> ret 3"),
    ((0, 1, []), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [3, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_and_s then return in if_elif_else, outer while_True, then nothing (generator)
def c035(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c035', c035, [
    ((1, 1, [1, 0, 2]), "<'start' dn1 p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2"),
    ((0, 0, [0, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [3, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_and_s then return in if_elif_else, outer while_True, then continue (generator)
def c036(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c036', c036, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 q1 c0 x3 ir3 -> ret 3"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_and_s then return in if_elif_else, outer while_1, then nothing (generator)
def c037(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c037', c037, [
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5"),
    ((2, 1, [0, 0, 1, 5]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 0, [0, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_and_s then return in if_elif_else, outer while_1, then continue (generator)
def c038(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c038', c038, [
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5"),
    ((0, 0, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 0, [3, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# wT cont_and_s then return in if_elif_else, outer gen_yield, then nothing (generator)
def c039(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c039', c039, [
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((0, 1, [0, 0, 1, 5]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 0, [1, 0, 2]), '<None p1 x1 q0 ir1 -> ret 1'),
], sends=(1, 0))


# wT cont_and_s then return in if_elif_else, outer gen_yield, then continue (generator)
def c040(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c040', c040, [
    ((1, 1, [1, 0, 2]), '<None p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 0, [0, 1, 0, 1]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 0, [0, 0, 1, 5]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_not then return in if_elif_else, outer while_x, then nothing (generator)
def c041(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c041', c041, [
    ((1, 0, [0, 3]), "<'start' p1 x0 x3 ir3 -> ret 3"),
    ((2, 0, [0, 3]), "<'start' p2 pb p2 pb end -> ret None"),
    ((0, 0, [3, 0, 1]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_not then return in if_elif_else, outer while_x, then continue (generator)
def c042(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c042', c042, [
    ((1, 1, [0, 3]), "<'start' p1 x0 x3 ir3 -> ret 3"),
    ((0, 0, [1, 0, 2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, []), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_not then return in if_elif_else, outer while_else, then nothing (generator)
def c043(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c043', c043, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 x1 ir1 -> ret 1"),
    ((0, 1, [3, 0, 1]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [1, 0, 2]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_not then return in if_elif_else, outer while_else, then continue (generator)
def c044(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c044', c044, [
    ((0, 0, [0, 3]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 1, [0, 3]), "<'start' p1 x0 x3 ir3 -> ret 3"),
    ((2, 1, [2]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_not then return in if_elif_else, outer while_True, then nothing (generator)
def c045(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c045', c045, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 x3 ir3 -> ret 3"),
    ((2, 1, []), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 1, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_not then return in if_elif_else, outer while_True, then continue (generator)
def c046(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c046', c046, [
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 x0 x1 ir1 -> ret 1"),
    ((0, 0, [0, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 1, [1, 0, 2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# wT cont_not then return in if_elif_else, outer while_1, then nothing (generator)
def c047(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c047', c047, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 x3 ir3 -> ret 3"),
    ((2, 0, [3, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((0, 0, [3, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
])


# wT cont_not then return in if_elif_else, outer while_1, then continue (generator)
def c048(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c048', c048, [
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 x0 x1 ir1 -> ret 1"),
    ((0, 0, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 1, [0, 0, 1, 5]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# wT cont_not then return in if_elif_else, outer gen_yield, then nothing (generator)
def c049(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c049', c049, [
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 x1 ir1 -> ret 1'),
    ((2, 1, []), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((0, 1, [0, 3]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_not then return in if_elif_else, outer gen_yield, then continue (generator)
def c050(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c050', c050, [
    ((1, 0, [0, 0, 1, 5]), '<None p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 0, 1, 5]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [0, 0, 1, 5]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_not_s then return in if_elif_else, outer while_x, then nothing (generator)
def c051(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c051', c051, [
    ((1, 0, [0, 3]), "<'start' p1 x0 c0 x3 ir3 -> ret 3"),
    ((0, 1, [0, 0, 1, 5]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
    ((2, 0, [2]), "<'start' p2 pb p2 pb end -> ret None"),
])


# wT cont_not_s then return in if_elif_else, outer while_x, then continue (generator)
def c052(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c052', c052, [
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 c0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 0, [2]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_not_s then return in if_elif_else, outer while_else, then nothing (generator)
def c053(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c053', c053, [
    ((1, 1, [0, 3]), "<'start' p1 x0 c0 x3 ir3 -> ret 3"),
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((0, 1, [0, 3]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_not_s then return in if_elif_else, outer while_else, then continue (generator)
def c054(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c054', c054, [
    ((1, 1, [0, 3]), "<'start' p1 x0 c0 x3 ir3 -> ret 3"),
    ((0, 0, [3, 0, 1]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
    ((2, 1, [3, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
])


# wT cont_not_s then return in if_elif_else, outer while_True, then nothing (generator)
def c055(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c055', c055, [
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 c0 x3 ir3 -> ret 3"),
    ((2, 0, [0, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((0, 1, [3, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
])


# wT cont_not_s then return in if_elif_else, outer while_True, then continue (generator)
def c056(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c056', c056, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 c0 x1 ir1 -> ret 1"),
    ((0, 1, []), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 1, [2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# wT cont_not_s then return in if_elif_else, outer while_1, then nothing (generator)
def c057(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c057', c057, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 c0 x1 ir1 -> ret 1"),
    ((2, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_not_s then return in if_elif_else, outer while_1, then continue (generator)
def c058(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c058', c058, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 c0 x3 ir3 -> ret 3"),
    ((0, 0, [2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [0, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_not_s then return in if_elif_else, outer gen_yield, then nothing (generator)
def c059(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c059', c059, [
    ((1, 1, [0, 3]), '<None p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [1, 0, 2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 0, [3, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_not_s then return in if_elif_else, outer gen_yield, then continue (generator)
def c060(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c060', c060, [
    ((1, 1, [0, 3]), '<None p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [1, 0, 2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 0, [0, 1, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_nested then return in if_elif_else, outer while_x, then nothing (generator)
def c061(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c061', c061, [
    ((1, 1, [1, 0, 2]), "<'start' p1 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, [1, 0, 2]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
    ((1, 0, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q0 ir1 -> ret 1"),
])


# wT cont_nested then return in if_elif_else, outer while_x, then continue (generator)
def c062(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c062', c062, [
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5"),
    ((0, 0, []), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((2, 1, [0, 3]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 q0 ir0 -> ret 0"),
])


# wT cont_nested then return in if_elif_else, outer while_else, then nothing (generator)
def c063(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c063', c063, [
    ((1, 1, [0, 3]), "<'start' p1 x0 q1 x3 ir3 -> ret 3"),
    ((0, 0, [0, 0, 1, 5]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [0, 1, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
    ((1, 0, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q0 ir1 -> ret 1"),
])


# wT cont_nested then return in if_elif_else, outer while_else, then continue (generator)
def c064(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c064', c064, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((0, 1, [0, 0, 1, 5]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
    ((1, 0, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q0 ir1 -> ret 1"),
])


# wT cont_nested then return in if_elif_else, outer while_True, then nothing (generator)
def c065(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c065', c065, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((2, 1, [2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 1, [0, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((1, 0, [1, 0, 2]), "<'start' dn1 p1 x1 q0 ir1 -> ret 1"),
])


# wT cont_nested then return in if_elif_else, outer while_True, then continue (generator)
def c066(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c066', c066, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((0, 0, [0, 0, 1, 5]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# wT cont_nested then return in if_elif_else, outer while_1, then nothing (generator)
def c067(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c067', c067, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, [2]), "<'start' dn1 p1 x2 ir2 -> ret 2"),
])


# wT cont_nested then return in if_elif_else, outer while_1, then continue (generator)
def c068(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c068', c068, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((0, 0, [0, 0, 1, 5]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((1, 0, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# wT cont_nested then return in if_elif_else, outer gen_yield, then nothing (generator)
def c069(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c069', c069, [
    ((1, 1, [1, 0, 2]), '<None p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 1, [0, 0, 1, 5]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), '<None p1 x0 q0 ir0 -> ret 0'),
], sends=(1, 0))


# wT cont_nested then return in if_elif_else, outer gen_yield, then continue (generator)
def c070(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c070', c070, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), '<None p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [3, 0, 1]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [0, 1, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), '<None p1 x1 q0 ir1 -> ret 1'),
], sends=(1, 0))


# wT cont_nested_s then return in if_elif_else, outer while_x, then nothing (generator)
def c071(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c071', c071, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2"),
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 pb p2 pb end -> ret None"),
    ((0, 0, [0, 3]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 q0 ir0 -> ret 0"),
])


# wT cont_nested_s then return in if_elif_else, outer while_x, then continue (generator)
def c072(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c072', c072, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
    ((0, 1, [3, 0, 1]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 0, [2]), "<'start' p1 x2 ir2 -> ret 2"),
    ((2, 0, [1, 1, 2, 0, 2, 3]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, [0, 3]), "<'start' p1 x0 q0 ir0 -> ret 0"),
])


# wT cont_nested_s then return in if_elif_else, outer while_else, then nothing (generator)
def c073(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c073', c073, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2"),
    ((0, 0, [1, 0, 2]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 1, []), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 q0 ir0 -> ret 0"),
])


# wT cont_nested_s then return in if_elif_else, outer while_else, then continue (generator)
def c074(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c074', c074, [
    ((1, 1, [1, 0, 2]), "<'start' p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2"),
    ((0, 0, [1, 0, 2]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
    ((2, 0, [3, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 q0 ir0 -> ret 0"),
])


# wT cont_nested_s then return in if_elif_else, outer while_True, then nothing (generator)
def c075(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c075', c075, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 q1 c0 x3 ir3 -> ret 3"),
    ((0, 1, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# wT cont_nested_s then return in if_elif_else, outer while_True, then continue (generator)
def c076(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c076', c076, [
    ((1, 1, [1, 0, 2]), "<'start' dn1 p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2"),
    ((0, 1, [2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [0, 0, 1, 5]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((1, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q0 ir1 -> ret 1"),
])


# wT cont_nested_s then return in if_elif_else, outer while_1, then nothing (generator)
def c077(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c077', c077, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
    ((2, 1, [1, 0, 2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5"),
    ((0, 0, [3, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q0 ir1 -> ret 1"),
])


# wT cont_nested_s then return in if_elif_else, outer while_1, then continue (generator)
def c078(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c078', c078, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2"),
    ((0, 1, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [0, 0, 1, 5]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((1, 0, [1, 0, 2]), "<'start' dn1 p1 x1 q0 ir1 -> ret 1"),
])


# wT cont_nested_s then return in if_elif_else, outer gen_yield, then nothing (generator)
def c079(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c079', c079, [
    ((1, 1, [0, 0, 1, 5]), '<None p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((0, 1, [0, 3]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 0, [1, 0, 2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), '<None p1 x0 q0 ir0 -> ret 0'),
], sends=(1, 0))


# wT cont_nested_s then return in if_elif_else, outer gen_yield, then continue (generator)
def c080(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c080', c080, [
    ((1, 1, [1, 0, 2]), '<None p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 1, [0, 1, 0, 1]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [0, 1, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
    ((1, 0, [1, 0, 2]), '<None p1 x1 q0 ir1 -> ret 1'),
], sends=(1, 0))


# wT cont_except then return in if_elif_else, outer while_x, then nothing (generator)
def c081(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c081', c081, [
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 x1 r10 ir10 -> ret 10"),
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 pb p2 pb end -> ret None"),
    ((0, 1, [0, 0, 1, 5]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_except then return in if_elif_else, outer while_x, then continue (generator)
def c082(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c082', c082, [
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 x1 r10 ir10 -> ret 10"),
    ((0, 1, [3, 0, 1]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 0, [1, 1, 2, 0, 2, 3]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_except then return in if_elif_else, outer while_else, then nothing (generator)
def c083(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c083', c083, [
    ((1, 1, [0, 3]), "<'start' p1 x0 x3 r3 ir3 -> ret 3"),
    ((2, 0, [0, 0, 1, 5]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((0, 0, [0, 0, 1, 5]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_except then return in if_elif_else, outer while_else, then continue (generator)
def c084(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c084', c084, [
    ((1, 0, [0, 3]), "<'start' p1 x0 x3 r3 ir3 -> ret 3"),
    ((0, 1, [0, 0, 1, 5]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_except then return in if_elif_else, outer while_True, then nothing (generator)
def c085(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c085', c085, [
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 x0 x1 r10 ir10 -> ret 10"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# wT cont_except then return in if_elif_else, outer while_True, then continue (generator)
def c086(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c086', c086, [
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 x0 x1 r10 ir10 -> ret 10"),
    ((0, 1, [1, 0, 2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 0, [3, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# wT cont_except then return in if_elif_else, outer while_1, then nothing (generator)
def c087(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c087', c087, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 x3 r3 ir3 -> ret 3"),
    ((0, 1, [2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_except then return in if_elif_else, outer while_1, then continue (generator)
def c088(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c088', c088, [
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 x3 r3 ir3 -> ret 3"),
    ((0, 0, [2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_except then return in if_elif_else, outer gen_yield, then nothing (generator)
def c089(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c089', c089, [
    ((1, 0, [0, 0, 1, 5]), '<None p1 x0 x0 x1 r10 ir10 -> ret 10'),
    ((2, 1, []), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((0, 0, [0, 0, 1, 5]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_except then return in if_elif_else, outer gen_yield, then continue (generator)
def c090(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c090', c090, [
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [1, 0, 2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 0, []), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_except_s then return in if_elif_else, outer while_x, then nothing (generator)
def c091(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c091', c091, [
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 z0 x1 r10 ir10 -> ret 10"),
    ((2, 0, [0, 0, 1, 5]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
    ((0, 1, [0, 0, 1, 5]), "<'start' p0 pc p0 pc end -> ret None"),
])


# wT cont_except_s then return in if_elif_else, outer while_x, then continue (generator)
def c092(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c092', c092, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 z0 x1 r10 ir10 -> ret 10"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, [0, 3]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_except_s then return in if_elif_else, outer while_else, then nothing (generator)
def c093(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c093', c093, [
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10"),
    ((2, 0, [0, 1, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((0, 1, []), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_except_s then return in if_elif_else, outer while_else, then continue (generator)
def c094(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c094', c094, [
    ((1, 1, [0, 3]), "<'start' p1 x0 z0 x3 r3 ir3 -> ret 3"),
    ((0, 0, [0, 3]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_except_s then return in if_elif_else, outer while_True, then nothing (generator)
def c095(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c095', c095, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 z0 x3 r3 ir3 -> ret 3"),
    ((0, 1, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_except_s then return in if_elif_else, outer while_True, then continue (generator)
def c096(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c096', c096, [
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [1, 0, 2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_except_s then return in if_elif_else, outer while_1, then nothing (generator)
def c097(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c097', c097, [
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10"),
    ((0, 1, []), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_except_s then return in if_elif_else, outer while_1, then continue (generator)
def c098(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c098', c098, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 z0 x3 r3 ir3 -> ret 3"),
    ((0, 1, [1, 0, 2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_except_s then return in if_elif_else, outer gen_yield, then nothing (generator)
def c099(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c099', c099, [
    ((1, 0, [0, 0, 1, 5]), '<None p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 1, []), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [0, 0, 1, 5]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_except_s then return in if_elif_else, outer gen_yield, then continue (generator)
def c100(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c100', c100, [
    ((1, 0, [0, 1, 0, 1]), '<None p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 0, []), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, []), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_if then return in if_elif_else, outer while_x, then nothing (generator)
def c101(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c101', c101, [
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 x0 x1 ir1 -> ret 1"),
    ((0, 0, [2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, [2]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_elif_else, outer while_x, then continue (generator)
def c102(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c102', c102, [
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 x0 x1 ir1 -> ret 1"),
    ((0, 0, [0, 3]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, [2]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_elif_else, outer while_else, then nothing (generator)
def c103(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c103', c103, [
    ((1, 1, [0, 3]), "<'start' p1 x0 x3 ir3 -> ret 3"),
    ((0, 1, [2]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [0, 3]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_elif_else, outer while_else, then continue (generator)
def c104(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c104', c104, [
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 x0 x1 ir1 -> ret 1"),
    ((0, 1, [0, 0, 1, 5]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 1, [0, 3]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_elif_else, outer while_True, then nothing (generator)
def c105(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c105', c105, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 x3 ir3 -> ret 3"),
    ((0, 0, [3, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [1, 0, 2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_elif_else, outer while_True, then continue (generator)
def c106(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c106', c106, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 x3 ir3 -> ret 3"),
    ((0, 0, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 1, [1, 0, 2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# w1 cont_if then return in if_elif_else, outer while_1, then nothing (generator)
def c107(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c107', c107, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 x3 ir3 -> ret 3"),
    ((0, 1, [0, 0, 1, 5]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_elif_else, outer while_1, then continue (generator)
def c108(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c108', c108, [
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 x3 ir3 -> ret 3"),
    ((0, 1, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_elif_else, outer gen_yield, then nothing (generator)
def c109(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c109', c109, [
    ((1, 0, [0, 0, 1, 5]), '<None p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [3, 0, 1]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [1, 0, 2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_if then return in if_elif_else, outer gen_yield, then continue (generator)
def c110(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c110', c110, [
    ((1, 0, [0, 1, 0, 1]), '<None p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 0, [3, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_if_s then return in if_elif_else, outer while_x, then nothing (generator)
def c111(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c111', c111, [
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 c0 x0 c0 x1 ir1 -> ret 1"),
    ((2, 0, []), "<'start' p2 pb p2 pb end -> ret None"),
    ((0, 0, [2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_if_s then return in if_elif_else, outer while_x, then continue (generator)
def c112(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c112', c112, [
    ((1, 0, [0, 3]), "<'start' p1 x0 c0 x3 ir3 -> ret 3"),
    ((0, 0, [2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 0, [0, 1, 0, 1]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_if_s then return in if_elif_else, outer while_else, then nothing (generator)
def c113(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c113', c113, [
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 c0 x1 ir1 -> ret 1"),
    ((2, 0, [0, 1, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((0, 1, [2]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_if_s then return in if_elif_else, outer while_else, then continue (generator)
def c114(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c114', c114, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 c0 x1 ir1 -> ret 1"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [2]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_if_s then return in if_elif_else, outer while_True, then nothing (generator)
def c115(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c115', c115, [
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1"),
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 1, [0, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_if_s then return in if_elif_else, outer while_True, then continue (generator)
def c116(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c116', c116, [
    ((1, 0, [0, 1, 0, 1]), "<'start' dn1 p1 x0 c0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 1, [1, 0, 2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# w1 cont_if_s then return in if_elif_else, outer while_1, then nothing (generator)
def c117(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c117', c117, [
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 c0 x3 ir3 -> ret 3"),
    ((0, 1, [2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_if_s then return in if_elif_else, outer while_1, then continue (generator)
def c118(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c118', c118, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 c0 x3 ir3 -> ret 3"),
    ((0, 1, [2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_if_s then return in if_elif_else, outer gen_yield, then nothing (generator)
def c119(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c119', c119, [
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_if_s then return in if_elif_else, outer gen_yield, then continue (generator)
def c120(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c120', c120, [
    ((1, 0, [0, 0, 1, 5]), '<None p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 0, 1, 5]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [1, 0, 2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_and then return in if_elif_else, outer while_x, then nothing (generator)
def c121(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c121', c121, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((0, 1, [0, 1, 0, 1]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 0, [2]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_and then return in if_elif_else, outer while_x, then continue (generator)
def c122(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c122', c122, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((0, 1, [0, 1, 0, 1]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, []), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_and then return in if_elif_else, outer while_else, then nothing (generator)
def c123(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c123', c123, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((0, 1, [0, 0, 1, 5]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_and then return in if_elif_else, outer while_else, then continue (generator)
def c124(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c124', c124, [
    ((0, 0, [0, 3]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 1, [0, 3]), "<'start' p1 x0 q1 x3 ir3 -> ret 3"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
    ((2, 1, [2]), "<'start' p2 pb p2 pb oe end -> ret None"),
])


# w1 cont_and then return in if_elif_else, outer while_True, then nothing (generator)
def c125(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c125', c125, [
    ((1, 1, [1, 0, 2]), "<'start' dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 0, [0, 0, 1, 5]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_and then return in if_elif_else, outer while_True, then continue (generator)
def c126(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c126', c126, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 q1 x3 ir3 -> ret 3"),
    ((0, 1, [3, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 1, [3, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# w1 cont_and then return in if_elif_else, outer while_1, then nothing (generator)
def c127(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c127', c127, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_and then return in if_elif_else, outer while_1, then continue (generator)
def c128(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c128', c128, [
    ((1, 1, [1, 0, 2]), "<'start' dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((0, 0, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_and then return in if_elif_else, outer gen_yield, then nothing (generator)
def c129(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c129', c129, [
    ((1, 1, [1, 0, 2]), '<None p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((2, 1, [1, 0, 2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), '<None p0 pc <None p0 pc <None closed -> ret None'),
], sends=(1, 0))


# w1 cont_and then return in if_elif_else, outer gen_yield, then continue (generator)
def c130(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c130', c130, [
    ((1, 1, [0, 0, 1, 5]), '<None p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 0, []), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [3, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_and_s then return in if_elif_else, outer while_x, then nothing (generator)
def c131(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c131', c131, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2"),
    ((2, 1, [1, 0, 2]), "<'start' p2 pb p2 pb end -> ret None"),
    ((0, 1, []), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
])


# w1 cont_and_s then return in if_elif_else, outer while_x, then continue (generator)
def c132(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c132', c132, [
    ((1, 1, [0, 3]), "<'start' p1 x0 q1 c0 x3 ir3 -> ret 3"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 0, [1, 0, 2]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_and_s then return in if_elif_else, outer while_else, then nothing (generator)
def c133(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c133', c133, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
    ((0, 1, [0, 3]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 1, [2]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, [1, 0, 2]), "<'start' p1 x1 q0 ir1 -> ret 1"),
])


# w1 cont_and_s then return in if_elif_else, outer while_else, then continue (generator)
def c134(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c134', c134, [
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 1, [0, 3]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_and_s then return in if_elif_else, outer while_True, then nothing (generator)
def c135(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c135', c135, [
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5"),
    ((2, 1, []), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((0, 1, [0, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
])


# w1 cont_and_s then return in if_elif_else, outer while_True, then continue (generator)
def c136(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c136', c136, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
    ((0, 0, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_and_s then return in if_elif_else, outer while_1, then nothing (generator)
def c137(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c137', c137, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2"),
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 1, [2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_and_s then return in if_elif_else, outer while_1, then continue (generator)
def c138(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c138', c138, [
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5"),
    ((0, 1, [2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_and_s then return in if_elif_else, outer gen_yield, then nothing (generator)
def c139(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c139', c139, [
    ((1, 1, [0, 0, 1, 5]), '<None p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((0, 1, [0, 1, 0, 1]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 0, [2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_and_s then return in if_elif_else, outer gen_yield, then continue (generator)
def c140(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c140', c140, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), '<None p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((0, 1, [1, 0, 2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
    ((2, 0, [0, 1, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
], sends=(1, 0))


# w1 cont_not then return in if_elif_else, outer while_x, then nothing (generator)
def c141(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c141', c141, [
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 x0 x1 ir1 -> ret 1"),
    ((0, 1, []), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, []), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_elif_else, outer while_x, then continue (generator)
def c142(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c142', c142, [
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 x1 ir1 -> ret 1"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_elif_else, outer while_else, then nothing (generator)
def c143(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c143', c143, [
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 x0 x1 ir1 -> ret 1"),
    ((2, 0, [2]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((0, 0, []), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_elif_else, outer while_else, then continue (generator)
def c144(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c144', c144, [
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 1, [0, 3]), "<'start' p1 x0 x3 ir3 -> ret 3"),
    ((2, 1, []), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_elif_else, outer while_True, then nothing (generator)
def c145(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c145', c145, [
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 x0 x1 ir1 -> ret 1"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [0, 0, 1, 5]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_elif_else, outer while_True, then continue (generator)
def c146(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c146', c146, [
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 x3 ir3 -> ret 3"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [0, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_elif_else, outer while_1, then nothing (generator)
def c147(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c147', c147, [
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 x3 ir3 -> ret 3"),
    ((2, 0, [3, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 0, [3, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_elif_else, outer while_1, then continue (generator)
def c148(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c148', c148, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 x1 ir1 -> ret 1"),
    ((0, 1, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [1, 0, 2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_elif_else, outer gen_yield, then nothing (generator)
def c149(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c149', c149, [
    ((1, 1, [0, 0, 1, 5]), '<None p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 3]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [0, 3]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_not then return in if_elif_else, outer gen_yield, then continue (generator)
def c150(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c150', c150, [
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, [3, 0, 1]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_not_s then return in if_elif_else, outer while_x, then nothing (generator)
def c151(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c151', c151, [
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 c0 x0 c0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 0, 2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
    ((2, 1, [0, 0, 1, 5]), "<'start' p2 pb p2 pb end -> ret None"),
])


# w1 cont_not_s then return in if_elif_else, outer while_x, then continue (generator)
def c152(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c152', c152, [
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 c0 x1 ir1 -> ret 1"),
    ((0, 0, [3, 0, 1]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
    ((2, 1, [1, 0, 2]), "<'start' p2 pb p2 pb end -> ret None"),
])


# w1 cont_not_s then return in if_elif_else, outer while_else, then nothing (generator)
def c153(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c153', c153, [
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 c0 x0 c0 x1 ir1 -> ret 1"),
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((0, 0, [0, 1, 0, 1]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_not_s then return in if_elif_else, outer while_else, then continue (generator)
def c154(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c154', c154, [
    ((1, 1, [0, 3]), "<'start' p1 x0 c0 x3 ir3 -> ret 3"),
    ((0, 1, [0, 0, 1, 5]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [0, 0, 1, 5]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_not_s then return in if_elif_else, outer while_True, then nothing (generator)
def c155(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c155', c155, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 c0 x3 ir3 -> ret 3"),
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 1, [3, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_not_s then return in if_elif_else, outer while_True, then continue (generator)
def c156(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c156', c156, [
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1"),
    ((0, 1, [0, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [0, 0, 1, 5]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_not_s then return in if_elif_else, outer while_1, then nothing (generator)
def c157(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c157', c157, [
    ((1, 0, [0, 1, 0, 1]), "<'start' dn1 p1 x0 c0 x1 ir1 -> ret 1"),
    ((0, 0, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [1, 0, 2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_not_s then return in if_elif_else, outer while_1, then continue (generator)
def c158(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c158', c158, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 c0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_not_s then return in if_elif_else, outer gen_yield, then nothing (generator)
def c159(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c159', c159, [
    ((1, 1, [0, 0, 1, 5]), '<None p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 0, 2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_not_s then return in if_elif_else, outer gen_yield, then continue (generator)
def c160(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c160', c160, [
    ((1, 1, [0, 0, 1, 5]), '<None p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 0, 2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [1, 0, 2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_nested then return in if_elif_else, outer while_x, then nothing (generator)
def c161(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c161', c161, [
    ((1, 1, [1, 0, 2]), "<'start' p1 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, [0, 3]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
    ((1, 0, [0, 3]), "<'start' p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested then return in if_elif_else, outer while_x, then continue (generator)
def c162(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c162', c162, [
    ((1, 1, [1, 0, 2]), "<'start' p1 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((0, 1, [0, 1, 0, 1]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, []), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested then return in if_elif_else, outer while_else, then nothing (generator)
def c163(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c163', c163, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((2, 0, [3, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((0, 0, [0, 0, 1, 5]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
    ((1, 0, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q0 ir1 -> ret 1"),
])


# w1 cont_nested then return in if_elif_else, outer while_else, then continue (generator)
def c164(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c164', c164, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((0, 1, [1, 0, 2]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [3, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, [3, 0, 1]), "<'start' p1 x3 ir3 -> ret 3"),
    ((1, 0, [1, 0, 2]), "<'start' p1 x1 q0 ir1 -> ret 1"),
])


# w1 cont_nested then return in if_elif_else, outer while_True, then nothing (generator)
def c165(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c165', c165, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
    ((0, 1, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, [3, 0, 1]), "<'start' dn1 p1 x3 ir3 -> ret 3"),
])


# w1 cont_nested then return in if_elif_else, outer while_True, then continue (generator)
def c166(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c166', c166, [
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5"),
    ((0, 0, [0, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 1, [3, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested then return in if_elif_else, outer while_1, then nothing (generator)
def c167(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c167', c167, [
    ((1, 1, [1, 0, 2]), "<'start' dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 1, [0, 0, 1, 5]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((1, 0, [1, 0, 2]), "<'start' dn1 p1 x1 q0 ir1 -> ret 1"),
])


# w1 cont_nested then return in if_elif_else, outer while_1, then continue (generator)
def c168(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c168', c168, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 q1 x3 ir3 -> ret 3"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((1, 0, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested then return in if_elif_else, outer gen_yield, then nothing (generator)
def c169(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c169', c169, [
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 1, [2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((1, 0, [0, 0, 1, 5]), '<None p1 x0 q0 ir0 -> ret 0'),
    ((2, 1, [0, 1, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, [2]), '<None p1 x2 ir2 -> ret 2'),
], sends=(1, 0))


# w1 cont_nested then return in if_elif_else, outer gen_yield, then continue (generator)
def c170(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c170', c170, [
    ((1, 1, [1, 0, 2]), '<None p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 1, [3, 0, 1]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), '<None p1 x0 q0 ir0 -> ret 0'),
], sends=(1, 0))


# w1 cont_nested_s then return in if_elif_else, outer while_x, then nothing (generator)
def c171(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c171', c171, [
    ((1, 1, [0, 3]), "<'start' p1 x0 q1 c0 x3 ir3 -> ret 3"),
    ((2, 1, [1, 0, 2]), "<'start' p2 pb p2 pb end -> ret None"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
    ((1, 0, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q0 ir1 -> ret 1"),
])


# w1 cont_nested_s then return in if_elif_else, outer while_x, then continue (generator)
def c172(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c172', c172, [
    ((1, 1, [1, 0, 2]), "<'start' p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2"),
    ((0, 1, [2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, [0, 3]), "<'start' p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested_s then return in if_elif_else, outer while_else, then nothing (generator)
def c173(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c173', c173, [
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5"),
    ((0, 1, [2]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
    ((2, 1, [0, 3]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q0 ir1 -> ret 1"),
])


# w1 cont_nested_s then return in if_elif_else, outer while_else, then continue (generator)
def c174(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c174', c174, [
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5"),
    ((0, 0, [2]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [0, 3]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
    ((1, 0, [0, 3]), "<'start' p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested_s then return in if_elif_else, outer while_True, then nothing (generator)
def c175(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c175', c175, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
    ((0, 1, [1, 0, 2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
    ((2, 0, [3, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, [2]), "<'start' dn1 p1 x2 ir2 -> ret 2"),
])


# w1 cont_nested_s then return in if_elif_else, outer while_True, then continue (generator)
def c176(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c176', c176, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2"),
    ((0, 0, [0, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested_s then return in if_elif_else, outer while_1, then nothing (generator)
def c177(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c177', c177, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
    ((0, 0, [3, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5"),
    ((1, 0, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested_s then return in if_elif_else, outer while_1, then continue (generator)
def c178(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c178', c178, [
    ((1, 1, [1, 0, 2]), "<'start' dn1 p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2"),
    ((0, 1, [3, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [1, 0, 2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested_s then return in if_elif_else, outer gen_yield, then nothing (generator)
def c179(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c179', c179, [
    ((1, 1, [0, 3]), '<None p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 3]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 0, [0, 1, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), '<None p1 x0 q0 ir0 -> ret 0'),
], sends=(1, 0))


# w1 cont_nested_s then return in if_elif_else, outer gen_yield, then continue (generator)
def c180(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c180', c180, [
    ((1, 1, [0, 3]), '<None p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 3]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [1, 0, 2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), '<None p1 x1 q0 ir1 -> ret 1'),
], sends=(1, 0))


# w1 cont_except then return in if_elif_else, outer while_x, then nothing (generator)
def c181(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c181', c181, [
    ((1, 1, [0, 3]), "<'start' p1 x0 x3 r3 ir3 -> ret 3"),
    ((2, 1, [3, 0, 1]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
    ((0, 0, []), "<'start' p0 pc p0 pc end -> ret None"),
])


# w1 cont_except then return in if_elif_else, outer while_x, then continue (generator)
def c182(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c182', c182, [
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 x0 x1 r10 ir10 -> ret 10"),
    ((0, 0, []), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 0, [0, 3]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_except then return in if_elif_else, outer while_else, then nothing (generator)
def c183(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c183', c183, [
    ((1, 0, [0, 3]), "<'start' p1 x0 x3 r3 ir3 -> ret 3"),
    ((0, 0, [0, 1, 0, 1]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [3, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_except then return in if_elif_else, outer while_else, then continue (generator)
def c184(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c184', c184, [
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 x0 x1 r10 ir10 -> ret 10"),
    ((0, 1, []), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [1, 0, 2]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_except then return in if_elif_else, outer while_True, then nothing (generator)
def c185(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c185', c185, [
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 x0 x1 r10 ir10 -> ret 10"),
    ((0, 0, [2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_except then return in if_elif_else, outer while_True, then continue (generator)
def c186(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c186', c186, [
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 x0 x1 r10 ir10 -> ret 10"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [3, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_except then return in if_elif_else, outer while_1, then nothing (generator)
def c187(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c187', c187, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 x3 r3 ir3 -> ret 3"),
    ((2, 0, [2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 1, [3, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_except then return in if_elif_else, outer while_1, then continue (generator)
def c188(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c188', c188, [
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 x3 r3 ir3 -> ret 3"),
    ((0, 0, [0, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 1, [2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_except then return in if_elif_else, outer gen_yield, then nothing (generator)
def c189(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c189', c189, [
    ((1, 1, [0, 3]), '<None p1 x0 x3 r3 ir3 -> ret 3'),
    ((0, 0, [0, 1, 0, 1]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
    ((2, 0, [2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
], sends=(1, 0))


# w1 cont_except then return in if_elif_else, outer gen_yield, then continue (generator)
def c190(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c190', c190, [
    ((1, 1, [0, 0, 1, 5]), '<None p1 x0 x0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [3, 0, 1]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 0, [1, 0, 2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_except_s then return in if_elif_else, outer while_x, then nothing (generator)
def c191(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c191', c191, [
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 z0 x1 r10 ir10 -> ret 10"),
    ((2, 0, [0, 1, 0, 1]), "<'start' p2 pb p2 pb end -> ret None"),
    ((0, 0, [2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_except_s then return in if_elif_else, outer while_x, then continue (generator)
def c192(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c192', c192, [
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10"),
    ((0, 0, [1, 0, 2]), "<'start' p0 pc p0 pc end -> ret None"),
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' p2 pb p2 pb end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_except_s then return in if_elif_else, outer while_else, then nothing (generator)
def c193(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    else:
        t('oe')
    t('end')

check('c193', c193, [
    ((1, 1, [0, 3]), "<'start' p1 x0 z0 x3 r3 ir3 -> ret 3"),
    ((2, 1, [3, 0, 1]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
    ((0, 0, [0, 3]), "<'start' p0 pc p0 pc oe end -> ret None"),
])


# w1 cont_except_s then return in if_elif_else, outer while_else, then continue (generator)
def c194(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c194', c194, [
    ((1, 0, [0, 3]), "<'start' p1 x0 z0 x3 r3 ir3 -> ret 3"),
    ((0, 0, [1, 0, 2]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [1, 1, 2, 0, 2, 3]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_except_s then return in if_elif_else, outer while_True, then nothing (generator)
def c195(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c195', c195, [
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10"),
    ((2, 1, [0, 3]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_except_s then return in if_elif_else, outer while_True, then continue (generator)
def c196(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c196', c196, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 z0 x3 r3 ir3 -> ret 3"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((2, 0, [3, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_except_s then return in if_elif_else, outer while_1, then nothing (generator)
def c197(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c197', c197, [
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 z0 x3 r3 ir3 -> ret 3"),
    ((2, 1, [3, 0, 1]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((0, 1, [1, 0, 2]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
])


# w1 cont_except_s then return in if_elif_else, outer while_1, then continue (generator)
def c198(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c198', c198, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 z0 x1 r10 ir10 -> ret 10"),
    ((0, 0, [0, 1, 0, 1]), "<'start' dn1 p0 pc dn0 p0 pc done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((2, 0, [2]), "<'start' dn1 p2 pb dn0 p2 pb done -> exc Done()"),
])


# w1 cont_except_s then return in if_elif_else, outer gen_yield, then nothing (generator)
def c199(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c199', c199, [
    ((1, 0, [0, 3]), '<None p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((0, 0, [2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [1, 0, 2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_except_s then return in if_elif_else, outer gen_yield, then continue (generator)
def c200(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c200', c200, [
    ((1, 1, [0, 3]), '<None p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((0, 0, [1, 0, 2]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [1, 0, 2]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
