# Loops inside loops: an inner while True / while 1 loop that goes round by continue and is
# left only by return, standing in an if arm that has an else or an elif and else, inside an
# outer while x / while ... else / while True / while 1 loop (and in generators the
# generator's own `while True: m = yield`), followed there by nothing or continue; in
# functions, methods and generators.
# Here: the if arm has an else; the inner loop goes round by a continue alone in the
# arm of a plain if, an and, a not or nested ifs.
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


# wT cont_if then return in if_else, outer while_x, then nothing (function)
def c001(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c001', c001, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, [2]), 'p0 pe p0 pe end -> ret None'),
    ((2, 1, []), 'p2 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_x, then nothing (method)
class C002:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C002().run', C002().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 3]), 'p0 pe p0 pe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_x, then nothing (generator)
def c003(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c003', c003, [
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 x0 x1 ir1 -> ret 1"),
    ((0, 0, [0, 0, 1, 5]), "<'start' p0 pe p0 pe end -> ret None"),
    ((2, 0, []), "<'start' p2 none -> exc Exhausted()"),
])


# wT cont_if then return in if_else, outer while_x, then continue (function)
def c004(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c004', c004, [
    ((1, 0, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pe p0 pe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_x, then continue (method)
class C005:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C005().run', C005().run, [
    ((2, 0, [0, 3]), 'p2 x0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pe p0 pe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_x, then continue (generator)
def c006(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c006', c006, [
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 x0 x1 ir1 -> ret 1"),
    ((0, 1, [3, 0, 1]), "<'start' p0 pe p0 pe end -> ret None"),
    ((2, 0, []), "<'start' p2 none -> exc Exhausted()"),
])


# wT cont_if then return in if_else, outer while_else, then nothing (function)
def c007(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c007', c007, [
    ((2, 0, [0, 0, 1, 5]), 'p2 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [2]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_else, then nothing (method)
class C008:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        else:
            t('oe')
        t('end')

check('C008().run', C008().run, [
    ((2, 1, [0, 3]), 'p2 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 3]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_else, then nothing (generator)
def c009(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c009', c009, [
    ((2, 0, [0, 3]), "<'start' p2 x0 x3 ir3 -> ret 3"),
    ((0, 0, [1, 0, 2]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_if then return in if_else, outer while_else, then continue (function)
def c010(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c010', c010, [
    ((2, 1, [0, 3]), 'p2 x0 x3 ir3 -> ret 3'),
    ((0, 0, []), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_else, then continue (method)
class C011:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        else:
            t('oe')
        t('end')

check('C011().run', C011().run, [
    ((2, 0, [0, 3]), 'p2 x0 x3 ir3 -> ret 3'),
    ((0, 1, [2]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_else, then continue (generator)
def c012(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c012', c012, [
    ((2, 0, [0, 0, 1, 5]), "<'start' p2 x0 x0 x1 ir1 -> ret 1"),
    ((0, 0, [0, 1, 0, 1]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_if then return in if_else, outer while_True, then nothing (function)
def c013(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c013', c013, [
    ((2, 1, [0, 3]), 'dn1 p2 x0 x3 ir3 -> ret 3'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_True, then nothing (method)
class C014:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C014().run', C014().run, [
    ((2, 0, [0, 3]), 'dn1 p2 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 0, []), 'dn1 p2 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_True, then nothing (generator)
def c015(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c015', c015, [
    ((2, 1, [0, 3]), "<'start' dn1 p2 x0 x3 ir3 -> ret 3"),
    ((0, 0, [0, 3]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 none -> exc Exhausted()"),
])


# wT cont_if then return in if_else, outer while_True, then continue (function)
def c016(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c016', c016, [
    ((2, 1, [0, 3]), 'dn1 p2 x0 x3 ir3 -> ret 3'),
    ((0, 0, []), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_True, then continue (method)
class C017:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C017().run', C017().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_True, then continue (generator)
def c018(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c018', c018, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 none -> exc Exhausted()"),
])


# wT cont_if then return in if_else, outer while_1, then nothing (function)
def c019(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c019', c019, [
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 x0 x1 ir1 -> ret 1'),
    ((0, 1, [2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_1, then nothing (method)
class C020:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C020().run', C020().run, [
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_1, then nothing (generator)
def c021(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c021', c021, [
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 x0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 0, []), "<'start' dn1 p2 none -> exc Exhausted()"),
])


# wT cont_if then return in if_else, outer while_1, then continue (function)
def c022(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c022', c022, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_1, then continue (method)
class C023:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C023().run', C023().run, [
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_else, outer while_1, then continue (generator)
def c024(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c024', c024, [
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 x0 x1 ir1 -> ret 1"),
    ((0, 1, []), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 none -> exc Exhausted()"),
])


# wT cont_if then return in if_else, outer gen_yield, then nothing (generator)
def c025(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c025', c025, [
    ((2, 0, [0, 0, 1, 5]), '<None p2 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 1, 0, 1]), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((2, 1, []), '<None p2 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_if then return in if_else, outer gen_yield, then continue (generator)
def c026(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c026', c026, [
    ((1, 0, [0, 1, 0, 1]), '<None p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, []), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_and then return in if_else, outer while_x, then nothing (function)
def c027(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c027', c027, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pe p0 pe end -> ret None'),
    ((2, 0, []), 'p2 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_x, then nothing (method)
class C028:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C028().run', C028().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pe p0 pe end -> ret None'),
    ((2, 1, []), 'p2 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_x, then nothing (generator)
def c029(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c029', c029, [
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' p2 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' p0 pe p0 pe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_and then return in if_else, outer while_x, then continue (function)
def c030(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c030', c030, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 1, [1, 0, 2]), 'p0 pe p0 pe end -> ret None'),
    ((2, 1, []), 'p2 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_x, then continue (method)
class C031:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C031().run', C031().run, [
    ((2, 1, [1, 0, 2]), 'p2 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 1, [2]), 'p0 pe p0 pe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_x, then continue (generator)
def c032(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c032', c032, [
    ((1, 1, [1, 0, 2]), "<'start' p1 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((0, 0, [0, 1, 0, 1]), "<'start' p0 pe p0 pe end -> ret None"),
    ((2, 0, []), "<'start' p2 none -> exc Exhausted()"),
])


# wT cont_and then return in if_else, outer while_else, then nothing (function)
def c033(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c033', c033, [
    ((2, 1, [0, 0, 1, 5]), 'p2 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_else, then nothing (method)
class C034:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
        else:
            t('oe')
        t('end')

check('C034().run', C034().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, []), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_else, then nothing (generator)
def c035(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c035', c035, [
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((0, 0, [0, 3]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((2, 0, [3, 0, 1]), "<'start' p2 x3 ir3 -> ret 3"),
])


# wT cont_and then return in if_else, outer while_else, then continue (function)
def c036(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c036', c036, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [1, 0, 2]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_else, then continue (method)
class C037:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        else:
            t('oe')
        t('end')

check('C037().run', C037().run, [
    ((2, 1, [0, 0, 1, 5]), 'p2 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 0, [0, 3]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_else, then continue (generator)
def c038(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c038', c038, [
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5"),
    ((0, 0, [0, 1, 0, 1]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_and then return in if_else, outer while_True, then nothing (function)
def c039(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c039', c039, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p2 x1 q0 ir1 -> ret 1'),
])


# wT cont_and then return in if_else, outer while_True, then nothing (method)
class C040:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C040().run', C040().run, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 0, []), 'dn1 p2 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_True, then nothing (generator)
def c041(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c041', c041, [
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((0, 0, [3, 0, 1]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# wT cont_and then return in if_else, outer while_True, then continue (function)
def c042(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c042', c042, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_True, then continue (method)
class C043:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C043().run', C043().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, [2]), 'dn1 p1 x2 ir2 -> ret 2'),
])


# wT cont_and then return in if_else, outer while_True, then continue (generator)
def c044(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c044', c044, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((0, 0, [0, 3]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 0, []), "<'start' dn1 p2 none -> exc Exhausted()"),
])


# wT cont_and then return in if_else, outer while_1, then nothing (function)
def c045(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c045', c045, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_1, then nothing (method)
class C046:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C046().run', C046().run, [
    ((2, 1, [1, 0, 2]), 'dn1 p2 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, [0, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_1, then nothing (generator)
def c047(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c047', c047, [
    ((2, 1, [1, 0, 2]), "<'start' dn1 p2 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((0, 0, [3, 0, 1]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_and then return in if_else, outer while_1, then continue (function)
def c048(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c048', c048, [
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_1, then continue (method)
class C049:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C049().run', C049().run, [
    ((2, 1, [1, 0, 2]), 'dn1 p2 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 1, [0, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
])


# wT cont_and then return in if_else, outer while_1, then continue (generator)
def c050(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c050', c050, [
    ((2, 1, [0, 0, 1, 5]), "<'start' dn1 p2 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5"),
    ((0, 1, [0, 0, 1, 5]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 none -> exc Exhausted()"),
])


# wT cont_and then return in if_else, outer gen_yield, then nothing (generator)
def c051(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c051', c051, [
    ((2, 1, [0, 0, 1, 5]), '<None p2 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 1, [0, 0, 1, 5]), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_and then return in if_else, outer gen_yield, then continue (generator)
def c052(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c052', c052, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), '<None p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((2, 0, []), '<None p2 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_not then return in if_else, outer while_x, then nothing (function)
def c053(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c053', c053, [
    ((2, 1, [0, 0, 1, 5]), 'p2 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 3]), 'p0 pe p0 pe end -> ret None'),
    ((2, 1, []), 'p2 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_x, then nothing (method)
class C054:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C054().run', C054().run, [
    ((1, 1, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [3, 0, 1]), 'p0 pe p0 pe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_x, then nothing (generator)
def c055(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c055', c055, [
    ((2, 0, [0, 3]), "<'start' p2 x0 x3 ir3 -> ret 3"),
    ((0, 1, [3, 0, 1]), "<'start' p0 pe p0 pe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_not then return in if_else, outer while_x, then continue (function)
def c056(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c056', c056, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, []), 'p0 pe p0 pe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_x, then continue (method)
class C057:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C057().run', C057().run, [
    ((2, 0, [0, 0, 1, 5]), 'p2 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pe p0 pe end -> ret None'),
    ((2, 1, []), 'p2 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_x, then continue (generator)
def c058(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c058', c058, [
    ((2, 0, [0, 3]), "<'start' p2 x0 x3 ir3 -> ret 3"),
    ((0, 0, [2]), "<'start' p0 pe p0 pe end -> ret None"),
    ((2, 0, []), "<'start' p2 none -> exc Exhausted()"),
])


# wT cont_not then return in if_else, outer while_else, then nothing (function)
def c059(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c059', c059, [
    ((2, 0, [0, 0, 1, 5]), 'p2 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 0, 2]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_else, then nothing (method)
class C060:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        else:
            t('oe')
        t('end')

check('C060().run', C060().run, [
    ((2, 0, [0, 1, 0, 1]), 'p2 x0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 0, 2]), 'p0 pe p0 pe oe end -> ret None'),
    ((2, 1, []), 'p2 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_else, then nothing (generator)
def c061(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c061', c061, [
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 x0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_not then return in if_else, outer while_else, then continue (function)
def c062(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c062', c062, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, []), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_else, then continue (method)
class C063:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        else:
            t('oe')
        t('end')

check('C063().run', C063().run, [
    ((1, 1, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_else, then continue (generator)
def c064(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c064', c064, [
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 x0 x1 ir1 -> ret 1"),
    ((0, 1, [0, 0, 1, 5]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((2, 1, []), "<'start' p2 none -> exc Exhausted()"),
])


# wT cont_not then return in if_else, outer while_True, then nothing (function)
def c065(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c065', c065, [
    ((2, 1, [0, 3]), 'dn1 p2 x0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_True, then nothing (method)
class C066:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C066().run', C066().run, [
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 0, 1, 5]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_True, then nothing (generator)
def c067(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c067', c067, [
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 x3 ir3 -> ret 3"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 none -> exc Exhausted()"),
])


# wT cont_not then return in if_else, outer while_True, then continue (function)
def c068(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c068', c068, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 0, 1, 5]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_True, then continue (method)
class C069:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C069().run', C069().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 0, []), 'dn1 p2 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_True, then continue (generator)
def c070(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c070', c070, [
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 x0 x1 ir1 -> ret 1"),
    ((0, 0, [3, 0, 1]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 0, []), "<'start' dn1 p2 none -> exc Exhausted()"),
])


# wT cont_not then return in if_else, outer while_1, then nothing (function)
def c071(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c071', c071, [
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 0, []), 'dn1 p2 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_1, then nothing (method)
class C072:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C072().run', C072().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_1, then nothing (generator)
def c073(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c073', c073, [
    ((2, 0, [0, 0, 1, 5]), "<'start' dn1 p2 x0 x0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 none -> exc Exhausted()"),
])


# wT cont_not then return in if_else, outer while_1, then continue (function)
def c074(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c074', c074, [
    ((2, 1, [0, 3]), 'dn1 p2 x0 x3 ir3 -> ret 3'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_1, then continue (method)
class C075:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C075().run', C075().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
])


# wT cont_not then return in if_else, outer while_1, then continue (generator)
def c076(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c076', c076, [
    ((2, 0, [0, 0, 1, 5]), "<'start' dn1 p2 x0 x0 x1 ir1 -> ret 1"),
    ((0, 1, [2]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wT cont_not then return in if_else, outer gen_yield, then nothing (generator)
def c077(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c077', c077, [
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, [3, 0, 1]), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_not then return in if_else, outer gen_yield, then continue (generator)
def c078(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c078', c078, [
    ((2, 0, [0, 0, 1, 5]), '<None p2 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 1, 0, 1]), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((2, 0, []), '<None p2 none -> exc Exhausted()'),
], sends=(1, 0))


# wT cont_nested then return in if_else, outer while_x, then nothing (function)
def c079(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c079', c079, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 1, [0, 3]), 'p0 pe p0 pe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, [1, 0, 2]), 'p2 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested then return in if_else, outer while_x, then nothing (method)
class C080:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C080().run', C080().run, [
    ((2, 1, [0, 1, 0, 1]), 'p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 1, [0, 1, 0, 1]), 'p0 pe p0 pe end -> ret None'),
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((2, 0, [0, 1, 0, 1]), 'p2 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_else, outer while_x, then nothing (generator)
def c081(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c081', c081, [
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((0, 1, [0, 0, 1, 5]), "<'start' p0 pe p0 pe end -> ret None"),
    ((1, 0, [1, 0, 2]), "<'start' p1 x1 q0 ir1 -> ret 1"),
    ((2, 1, [3, 0, 1]), "<'start' p2 x3 ir3 -> ret 3"),
])


# wT cont_nested then return in if_else, outer while_x, then continue (function)
def c082(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c082', c082, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 1, [3, 0, 1]), 'p0 pe p0 pe end -> ret None'),
    ((2, 1, [0, 1, 0, 1]), 'p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'p2 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested then return in if_else, outer while_x, then continue (method)
class C083:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C083().run', C083().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pe p0 pe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, [0, 0, 1, 5]), 'p2 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_else, outer while_x, then continue (generator)
def c084(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c084', c084, [
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((0, 1, [0, 0, 1, 5]), "<'start' p0 pe p0 pe end -> ret None"),
    ((1, 0, [2]), "<'start' p1 x2 ir2 -> ret 2"),
    ((2, 0, [0, 0, 1, 5]), "<'start' p2 x0 q0 ir0 -> ret 0"),
])


# wT cont_nested then return in if_else, outer while_else, then nothing (function)
def c085(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c085', c085, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [1, 0, 2]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), 'p1 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested then return in if_else, outer while_else, then nothing (method)
class C086:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
        else:
            t('oe')
        t('end')

check('C086().run', C086().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 1, [1, 0, 2]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_else, outer while_else, then nothing (generator)
def c087(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c087', c087, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((0, 1, [2]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((2, 1, []), "<'start' p2 none -> exc Exhausted()"),
    ((2, 0, [1, 0, 2]), "<'start' p2 x1 q0 ir1 -> ret 1"),
])


# wT cont_nested then return in if_else, outer while_else, then continue (function)
def c088(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c088', c088, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, [2]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, [0, 1, 0, 1]), 'p2 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_else, outer while_else, then continue (method)
class C089:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        else:
            t('oe')
        t('end')

check('C089().run', C089().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 q0 ir0 -> ret 0'),
    ((1, 0, [2]), 'p1 x2 ir2 -> ret 2'),
])


# wT cont_nested then return in if_else, outer while_else, then continue (generator)
def c090(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c090', c090, [
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' p2 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((0, 1, [1, 0, 2]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((2, 0, []), "<'start' p2 none -> exc Exhausted()"),
    ((1, 0, [1, 1, 2, 0, 2, 3]), "<'start' p1 x1 q0 ir1 -> ret 1"),
])


# wT cont_nested then return in if_else, outer while_True, then nothing (function)
def c091(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c091', c091, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_else, outer while_True, then nothing (method)
class C092:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C092().run', C092().run, [
    ((2, 1, [0, 3]), 'dn1 p2 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((2, 0, [0, 3]), 'dn1 p2 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_else, outer while_True, then nothing (generator)
def c093(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c093', c093, [
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((0, 1, []), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 x0 q0 ir0 -> ret 0"),
    ((2, 0, [3, 0, 1]), "<'start' dn1 p2 x3 ir3 -> ret 3"),
])


# wT cont_nested then return in if_else, outer while_True, then continue (function)
def c094(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c094', c094, [
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [0, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_else, outer while_True, then continue (method)
class C095:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C095().run', C095().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested then return in if_else, outer while_True, then continue (generator)
def c096(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c096', c096, [
    ((2, 1, [0, 3]), "<'start' dn1 p2 x0 q1 x3 ir3 -> ret 3"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 none -> exc Exhausted()"),
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# wT cont_nested then return in if_else, outer while_1, then nothing (function)
def c097(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c097', c097, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 1, []), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_else, outer while_1, then nothing (method)
class C098:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C098().run', C098().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_else, outer while_1, then nothing (generator)
def c099(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c099', c099, [
    ((2, 1, [0, 0, 1, 5]), "<'start' dn1 p2 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5"),
    ((0, 1, []), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 none -> exc Exhausted()"),
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# wT cont_nested then return in if_else, outer while_1, then continue (function)
def c100(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c100', c100, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, []), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_else, outer while_1, then continue (method)
class C101:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C101().run', C101().run, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 0, []), 'dn1 p2 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_else, outer while_1, then continue (generator)
def c102(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c102', c102, [
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((0, 0, [0, 3]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, [2]), "<'start' dn1 p2 x2 ir2 -> ret 2"),
    ((2, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p2 x1 q0 ir1 -> ret 1"),
])


# wT cont_nested then return in if_else, outer gen_yield, then nothing (generator)
def c103(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c103', c103, [
    ((1, 1, [0, 3]), '<None p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [2]), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((2, 0, [0, 3]), '<None p2 x0 q0 ir0 -> ret 0'),
], sends=(1, 0))


# wT cont_nested then return in if_else, outer gen_yield, then continue (generator)
def c104(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c104', c104, [
    ((1, 1, [0, 3]), '<None p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), '<None p1 x0 q0 ir0 -> ret 0'),
], sends=(1, 0))


# w1 cont_if then return in if_else, outer while_x, then nothing (function)
def c105(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c105', c105, [
    ((1, 1, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [3, 0, 1]), 'p0 pe p0 pe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_x, then nothing (method)
class C106:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C106().run', C106().run, [
    ((1, 1, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pe p0 pe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_x, then nothing (generator)
def c107(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c107', c107, [
    ((1, 1, [0, 3]), "<'start' p1 x0 x3 ir3 -> ret 3"),
    ((0, 1, [0, 0, 1, 5]), "<'start' p0 pe p0 pe end -> ret None"),
    ((2, 1, []), "<'start' p2 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_else, outer while_x, then continue (function)
def c108(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c108', c108, [
    ((2, 0, [0, 3]), 'p2 x0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 1, 0, 1]), 'p0 pe p0 pe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_x, then continue (method)
class C109:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C109().run', C109().run, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [3, 0, 1]), 'p0 pe p0 pe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_x, then continue (generator)
def c110(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c110', c110, [
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 x1 ir1 -> ret 1"),
    ((0, 1, [2]), "<'start' p0 pe p0 pe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_else, outer while_else, then nothing (function)
def c111(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c111', c111, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [2]), 'p0 pe p0 pe oe end -> ret None'),
    ((2, 0, []), 'p2 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_else, then nothing (method)
class C112:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        else:
            t('oe')
        t('end')

check('C112().run', C112().run, [
    ((2, 0, [0, 1, 0, 1]), 'p2 x0 x1 ir1 -> ret 1'),
    ((0, 0, [2]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_else, then nothing (generator)
def c113(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c113', c113, [
    ((2, 0, [0, 1, 0, 1]), "<'start' p2 x0 x1 ir1 -> ret 1"),
    ((0, 1, [2]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((2, 1, []), "<'start' p2 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_else, outer while_else, then continue (function)
def c114(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c114', c114, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_else, then continue (method)
class C115:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        else:
            t('oe')
        t('end')

check('C115().run', C115().run, [
    ((2, 0, [0, 1, 0, 1]), 'p2 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 3]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_else, then continue (generator)
def c116(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c116', c116, [
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 x0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_else, outer while_True, then nothing (function)
def c117(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c117', c117, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 0, []), 'dn1 p2 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_True, then nothing (method)
class C118:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C118().run', C118().run, [
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 x0 x1 ir1 -> ret 1'),
    ((0, 1, [2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 0, []), 'dn1 p2 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_True, then nothing (generator)
def c119(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c119', c119, [
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 x0 x1 ir1 -> ret 1"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_else, outer while_True, then continue (function)
def c120(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c120', c120, [
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 0, 1, 5]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_True, then continue (method)
class C121:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C121().run', C121().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_True, then continue (generator)
def c122(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c122', c122, [
    ((2, 0, [0, 3]), "<'start' dn1 p2 x0 x3 ir3 -> ret 3"),
    ((0, 1, [0, 1, 0, 1]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_else, outer while_1, then nothing (function)
def c123(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c123', c123, [
    ((2, 0, [0, 3]), 'dn1 p2 x0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_1, then nothing (method)
class C124:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C124().run', C124().run, [
    ((2, 0, [0, 3]), 'dn1 p2 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_1, then nothing (generator)
def c125(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c125', c125, [
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 p2 x0 x1 ir1 -> ret 1"),
    ((0, 0, [0, 0, 1, 5]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 0, []), "<'start' dn1 p2 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_else, outer while_1, then continue (function)
def c126(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c126', c126, [
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_1, then continue (method)
class C127:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C127().run', C127().run, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_else, outer while_1, then continue (generator)
def c128(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c128', c128, [
    ((2, 0, [0, 3]), "<'start' dn1 p2 x0 x3 ir3 -> ret 3"),
    ((0, 0, [0, 1, 0, 1]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_if then return in if_else, outer gen_yield, then nothing (generator)
def c129(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c129', c129, [
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_if then return in if_else, outer gen_yield, then continue (generator)
def c130(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c130', c130, [
    ((1, 1, [0, 0, 1, 5]), '<None p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, []), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_and then return in if_else, outer while_x, then nothing (function)
def c131(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c131', c131, [
    ((2, 1, [1, 0, 2]), 'p2 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 1, []), 'p0 pe p0 pe end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_x, then nothing (method)
class C132:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C132().run', C132().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pe p0 pe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_x, then nothing (generator)
def c133(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c133', c133, [
    ((2, 1, [1, 0, 2]), "<'start' p2 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((0, 1, [0, 3]), "<'start' p0 pe p0 pe end -> ret None"),
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
])


# w1 cont_and then return in if_else, outer while_x, then continue (function)
def c134(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c134', c134, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pe p0 pe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_x, then continue (method)
class C135:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C135().run', C135().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 1, [0, 3]), 'p0 pe p0 pe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_x, then continue (generator)
def c136(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c136', c136, [
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((0, 0, [0, 1, 0, 1]), "<'start' p0 pe p0 pe end -> ret None"),
    ((2, 0, [1, 0, 2]), "<'start' p2 x1 q0 ir1 -> ret 1"),
])


# w1 cont_and then return in if_else, outer while_else, then nothing (function)
def c137(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c137', c137, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 1, [2]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_else, then nothing (method)
class C138:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
        else:
            t('oe')
        t('end')

check('C138().run', C138().run, [
    ((2, 1, [0, 1, 0, 1]), 'p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 1, [2]), 'p0 pe p0 pe oe end -> ret None'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 x1 q1 x1 q1 x2 ir2 -> ret 2'),
])


# w1 cont_and then return in if_else, outer while_else, then nothing (generator)
def c139(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c139', c139, [
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5"),
    ((0, 1, [0, 1, 0, 1]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((2, 1, []), "<'start' p2 none -> exc Exhausted()"),
])


# w1 cont_and then return in if_else, outer while_else, then continue (function)
def c140(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c140', c140, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 1, [1, 0, 2]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_else, then continue (method)
class C141:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        else:
            t('oe')
        t('end')

check('C141().run', C141().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, []), 'p0 pe p0 pe oe end -> ret None'),
    ((2, 1, []), 'p2 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_else, then continue (generator)
def c142(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c142', c142, [
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((1, 1, [2]), "<'start' p1 x2 ir2 -> ret 2"),
])


# w1 cont_and then return in if_else, outer while_True, then nothing (function)
def c143(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c143', c143, [
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, []), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_True, then nothing (method)
class C144:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C144().run', C144().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_True, then nothing (generator)
def c145(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c145', c145, [
    ((2, 1, [0, 0, 1, 5]), "<'start' dn1 p2 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_and then return in if_else, outer while_True, then continue (function)
def c146(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c146', c146, [
    ((2, 1, [0, 3]), 'dn1 p2 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_True, then continue (method)
class C147:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C147().run', C147().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_True, then continue (generator)
def c148(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c148', c148, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((0, 1, [0, 1, 0, 1]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_and then return in if_else, outer while_1, then nothing (function)
def c149(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c149', c149, [
    ((2, 1, [0, 3]), 'dn1 p2 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [0, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 0, []), 'dn1 p2 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_1, then nothing (method)
class C150:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C150().run', C150().run, [
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_1, then nothing (generator)
def c151(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c151', c151, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_and then return in if_else, outer while_1, then continue (function)
def c152(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c152', c152, [
    ((2, 1, [1, 0, 2]), 'dn1 p2 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_else, outer while_1, then continue (method)
class C153:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C153().run', C153().run, [
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_and then return in if_else, outer while_1, then continue (generator)
def c154(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c154', c154, [
    ((2, 1, [1, 0, 2]), "<'start' dn1 p2 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((0, 1, [0, 0, 1, 5]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_and then return in if_else, outer gen_yield, then nothing (generator)
def c155(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c155', c155, [
    ((2, 1, [0, 1, 0, 1]), '<None p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 1, [3, 0, 1]), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((1, 1, [2]), '<None p1 x2 ir2 -> ret 2'),
], sends=(1, 0))


# w1 cont_and then return in if_else, outer gen_yield, then continue (generator)
def c156(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c156', c156, [
    ((2, 1, [1, 0, 2]), '<None p2 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 1, [0, 3]), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_not then return in if_else, outer while_x, then nothing (function)
def c157(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c157', c157, [
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pe p0 pe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_x, then nothing (method)
class C158:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C158().run', C158().run, [
    ((2, 0, [0, 1, 0, 1]), 'p2 x0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 0, 2]), 'p0 pe p0 pe end -> ret None'),
    ((2, 1, []), 'p2 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_x, then nothing (generator)
def c159(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c159', c159, [
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 x0 x0 x1 ir1 -> ret 1"),
    ((0, 1, [1, 0, 2]), "<'start' p0 pe p0 pe end -> ret None"),
    ((2, 1, []), "<'start' p2 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_else, outer while_x, then continue (function)
def c160(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c160', c160, [
    ((2, 0, [0, 3]), 'p2 x0 x3 ir3 -> ret 3'),
    ((0, 0, [1, 0, 2]), 'p0 pe p0 pe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_x, then continue (method)
class C161:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C161().run', C161().run, [
    ((1, 0, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pe p0 pe end -> ret None'),
    ((2, 0, []), 'p2 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_x, then continue (generator)
def c162(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c162', c162, [
    ((2, 0, [0, 1, 0, 1]), "<'start' p2 x0 x1 ir1 -> ret 1"),
    ((0, 1, [0, 1, 0, 1]), "<'start' p0 pe p0 pe end -> ret None"),
    ((2, 1, []), "<'start' p2 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_else, outer while_else, then nothing (function)
def c163(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c163', c163, [
    ((1, 0, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pe p0 pe oe end -> ret None'),
    ((2, 0, []), 'p2 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_else, then nothing (method)
class C164:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        else:
            t('oe')
        t('end')

check('C164().run', C164().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 0, 2]), 'p0 pe p0 pe oe end -> ret None'),
    ((2, 0, []), 'p2 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_else, then nothing (generator)
def c165(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c165', c165, [
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 x0 x1 ir1 -> ret 1"),
    ((0, 1, [0, 1, 0, 1]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_else, outer while_else, then continue (function)
def c166(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c166', c166, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 3]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_else, then continue (method)
class C167:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        else:
            t('oe')
        t('end')

check('C167().run', C167().run, [
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pe p0 pe oe end -> ret None'),
    ((2, 0, []), 'p2 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_else, then continue (generator)
def c168(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c168', c168, [
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 x0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((2, 0, []), "<'start' p2 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_else, outer while_True, then nothing (function)
def c169(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c169', c169, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_True, then nothing (method)
class C170:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C170().run', C170().run, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_True, then nothing (generator)
def c171(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c171', c171, [
    ((2, 0, [0, 0, 1, 5]), "<'start' dn1 p2 x0 x0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_else, outer while_True, then continue (function)
def c172(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c172', c172, [
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 x0 x1 ir1 -> ret 1'),
    ((0, 1, [2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_True, then continue (method)
class C173:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C173().run', C173().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_True, then continue (generator)
def c174(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c174', c174, [
    ((2, 0, [0, 3]), "<'start' dn1 p2 x0 x3 ir3 -> ret 3"),
    ((0, 0, [2]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_else, outer while_1, then nothing (function)
def c175(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c175', c175, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_1, then nothing (method)
class C176:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C176().run', C176().run, [
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_1, then nothing (generator)
def c177(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c177', c177, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 x1 ir1 -> ret 1"),
    ((0, 0, [3, 0, 1]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_else, outer while_1, then continue (function)
def c178(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c178', c178, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_1, then continue (method)
class C179:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if not x:
                        continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C179().run', C179().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_else, outer while_1, then continue (generator)
def c180(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c180', c180, [
    ((2, 1, [0, 3]), "<'start' dn1 p2 x0 x3 ir3 -> ret 3"),
    ((0, 1, [0, 3]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1 cont_not then return in if_else, outer gen_yield, then nothing (generator)
def c181(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c181', c181, [
    ((1, 1, [0, 3]), '<None p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, []), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_not then return in if_else, outer gen_yield, then continue (generator)
def c182(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c182', c182, [
    ((2, 0, [0, 3]), '<None p2 x0 x3 ir3 -> ret 3'),
    ((0, 0, []), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((2, 0, []), '<None p2 none -> exc Exhausted()'),
], sends=(1, 0))


# w1 cont_nested then return in if_else, outer while_x, then nothing (function)
def c183(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c183', c183, [
    ((2, 1, [1, 0, 2]), 'p2 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pe p0 pe end -> ret None'),
    ((2, 1, []), 'p2 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_else, outer while_x, then nothing (method)
class C184:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C184().run', C184().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 1, []), 'p0 pe p0 pe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [1, 0, 2]), 'p1 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested then return in if_else, outer while_x, then nothing (generator)
def c185(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c185', c185, [
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((0, 0, [2]), "<'start' p0 pe p0 pe end -> ret None"),
    ((1, 1, [1, 0, 2]), "<'start' p1 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((1, 0, [1, 0, 2]), "<'start' p1 x1 q0 ir1 -> ret 1"),
])


# w1 cont_nested then return in if_else, outer while_x, then continue (function)
def c186(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c186', c186, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pe p0 pe end -> ret None'),
    ((2, 0, []), 'p2 none -> exc Exhausted()'),
    ((1, 0, [1, 0, 2]), 'p1 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested then return in if_else, outer while_x, then continue (method)
class C187:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C187().run', C187().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [3, 0, 1]), 'p0 pe p0 pe end -> ret None'),
    ((2, 0, []), 'p2 none -> exc Exhausted()'),
    ((1, 0, [1, 0, 2]), 'p1 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested then return in if_else, outer while_x, then continue (generator)
def c188(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c188', c188, [
    ((1, 1, [0, 3]), "<'start' p1 x0 q1 x3 ir3 -> ret 3"),
    ((0, 0, [0, 3]), "<'start' p0 pe p0 pe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
    ((2, 0, [0, 1, 0, 1]), "<'start' p2 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested then return in if_else, outer while_else, then nothing (function)
def c189(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c189', c189, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'p2 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested then return in if_else, outer while_else, then nothing (method)
class C190:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
        else:
            t('oe')
        t('end')

check('C190().run', C190().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 1, [3, 0, 1]), 'p0 pe p0 pe oe end -> ret None'),
    ((2, 1, []), 'p2 none -> exc Exhausted()'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), 'p1 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested then return in if_else, outer while_else, then nothing (generator)
def c191(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')

check('c191', c191, [
    ((2, 1, [1, 0, 2]), "<'start' p2 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((0, 0, [2]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((2, 0, []), "<'start' p2 none -> exc Exhausted()"),
    ((2, 0, [0, 1, 0, 1]), "<'start' p2 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested then return in if_else, outer while_else, then continue (function)
def c192(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c192', c192, [
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [1, 0, 2]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'p2 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested then return in if_else, outer while_else, then continue (method)
class C193:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        else:
            t('oe')
        t('end')

check('C193().run', C193().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [0, 3]), 'p0 pe p0 pe oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_else, outer while_else, then continue (generator)
def c194(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    else:
        t('oe')
    t('end')

check('c194', c194, [
    ((2, 1, [1, 0, 2]), "<'start' p2 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((0, 0, [1, 0, 2]), "<'start' p0 pe p0 pe oe end -> ret None"),
    ((2, 0, []), "<'start' p2 none -> exc Exhausted()"),
    ((2, 0, [1, 1, 2, 0, 2, 3]), "<'start' p2 x1 q0 ir1 -> ret 1"),
])


# w1 cont_nested then return in if_else, outer while_True, then nothing (function)
def c195(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c195', c195, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_else, outer while_True, then nothing (method)
class C196:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C196().run', C196().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 none -> exc Exhausted()'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_else, outer while_True, then nothing (generator)
def c197(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c197', c197, [
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5"),
    ((0, 1, [1, 0, 2]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested then return in if_else, outer while_True, then continue (function)
def c198(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c198', c198, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
])


# w1 cont_nested then return in if_else, outer while_True, then continue (method)
class C199:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C199().run', C199().run, [
    ((2, 1, [1, 0, 2]), 'dn1 p2 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, [2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_else, outer while_True, then continue (generator)
def c200(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c200', c200, [
    ((2, 1, [1, 0, 2]), "<'start' dn1 p2 x1 q1 x0 q1 x2 ir2 -> ret 2"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((2, 0, [0, 3]), "<'start' dn1 p2 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested then return in if_else, outer while_1, then nothing (function)
def c201(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c201', c201, [
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_else, outer while_1, then nothing (method)
class C202:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
        t('end')

check('C202().run', C202().run, [
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((2, 0, [0, 3]), 'dn1 p2 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_else, outer while_1, then nothing (generator)
def c203(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c203', c203, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2"),
    ((0, 0, [0, 3]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, []), "<'start' dn1 p2 none -> exc Exhausted()"),
    ((1, 0, [0, 3]), "<'start' dn1 p1 x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested then return in if_else, outer while_1, then continue (function)
def c204(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c204', c204, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 0, [0, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
    ((2, 1, [3, 0, 1]), 'dn1 p2 x3 ir3 -> ret 3'),
])


# w1 cont_nested then return in if_else, outer while_1, then continue (method)
class C205:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
            else:
                t('pe')
            continue
        t('end')

check('C205().run', C205().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((2, 0, []), 'dn1 p2 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_else, outer while_1, then continue (generator)
def c206(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c206', c206, [
    ((2, 1, [0, 0, 1, 5]), "<'start' dn1 p2 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5"),
    ((0, 1, [2]), "<'start' dn1 p0 pe dn0 p0 pe done -> exc Done()"),
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()"),
    ((2, 0, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p2 x1 q0 ir1 -> ret 1"),
])


# w1 cont_nested then return in if_else, outer gen_yield, then nothing (generator)
def c207(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
    t('end')

check('c207', c207, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), '<None p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [2]), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((2, 1, [0, 1, 0, 1]), '<None p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((2, 0, [0, 0, 1, 5]), '<None p2 x0 q0 ir0 -> ret 0'),
], sends=(1, 0))


# w1 cont_nested then return in if_else, outer gen_yield, then continue (generator)
def c208(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c208', c208, [
    ((1, 1, [1, 0, 2]), '<None p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 1, [3, 0, 1]), '<None p0 pe <None p0 pe <None closed -> ret None'),
    ((2, 0, []), '<None p2 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), '<None p1 x0 q0 ir0 -> ret 0'),
], sends=(1, 0))


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
