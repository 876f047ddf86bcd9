# Class bodies ending in a while 1 / while True loop left by break (alone, or under a test, or
# a raise under a test) and a statement after it, in an if arm with or without an else, or
# bare, and maybe a statement after that; classes in a function and at module level, with and
# without a method using super() (which gives the class body a __class__ cell).
# Here: classes with such a method, the loop in an if arm.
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


# w1 left by break, if_arm, then nothing (class_func_super)
def c001(*args):
    class K001(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while 1:
                t('b', s)
                break
            v = t('v', s)
    t('k', names(K001))
    t('m', K001().m())

check('c001', c001, [
    (([3], 1, 1), "p[3] b1 v1 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 1), "p[] k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by break, if_arm, then stmt (class_func_super)
def c002(*args):
    class K002(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while 1:
                t('b', s)
                break
            v = t('v', s)
        u = t('u', g)
    t('k', names(K002))
    t('m', K002().m())

check('c002', c002, [
    (([1], 0, 1), "p[1] b0 v0 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "p[] u0 k['g', 'm', 's', 'u', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by break, if_else, then nothing (class_func_super)
def c003(*args):
    class K003(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while 1:
                t('b', s)
                break
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K003))
    t('m', K003().m())

check('c003', c003, [
    (([2, 1], 1, 0), "p[2, 1] b1 v1 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "p[] v30 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by break, if_else, then stmt (class_func_super)
def c004(*args):
    class K004(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while 1:
                t('b', s)
                break
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K004))
    t('m', K004().m())

check('c004', c004, [
    (([2, 1], 0, 1), "p[2, 1] b0 v0 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 3, 1), "p[] v31 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by test_break, if_arm, then nothing (class_func_super)
def c005(*args):
    class K005(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
    t('k', names(K005))
    t('m', K005().m())

check('c005', c005, [
    (([1, 3, 2], 1, 0), "p[1, 3, 2] s0 s-1 v-1 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 3, 0), "p[] k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by test_break, if_arm, then stmt (class_func_super)
def c006(*args):
    class K006(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
        u = t('u', g)
    t('k', names(K006))
    t('m', K006().m())

check('c006', c006, [
    (([2, 1], 3, 1), "p[2, 1] s2 s1 s0 v0 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 3, 0), "p[] u0 k['g', 'm', 's', 'u', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by test_break, if_else, then nothing (class_func_super)
def c007(*args):
    class K007(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K007))
    t('m', K007().m())

check('c007', c007, [
    (([1, 3, 2], 3, 1), "p[1, 3, 2] s2 s1 s0 v0 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 3, 0), "p[] v30 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by test_break, if_else, then stmt (class_func_super)
def c008(*args):
    class K008(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K008))
    t('m', K008().m())

check('c008', c008, [
    (([3, 1], 3, 1), "p[3, 1] s2 s1 s0 v0 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 1), "p[] v31 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by test_raise, if_arm, then nothing (class_func_super)
def c009(*args):
    class K009(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
    t('k', names(K009))
    t('m', K009().m())

check('c009', c009, [
    (([1], 3, 1), 'p[1] s2 s1 s0 -> exc Out(0,)'),
    (([], 1, 0), "p[] k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by test_raise, if_arm, then stmt (class_func_super)
def c010(*args):
    class K010(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        u = t('u', g)
    t('k', names(K010))
    t('m', K010().m())

check('c010', c010, [
    (([1, 3, 2], 1, 0), 'p[1, 3, 2] s0 s-1 -> exc Out(-1,)'),
    (([], 3, 0), "p[] u0 k['g', 'm', 's', 'u', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by test_raise, if_else, then nothing (class_func_super)
def c011(*args):
    class K011(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K011))
    t('m', K011().m())

check('c011', c011, [
    (([2, 1], 3, 1), 'p[2, 1] s2 s1 s0 -> exc Out(0,)'),
    (([], 3, 0), "p[] v30 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by test_raise, if_else, then stmt (class_func_super)
def c012(*args):
    class K012(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K012))
    t('m', K012().m())

check('c012', c012, [
    (([3], 3, 1), 'p[3] s2 s1 s0 -> exc Out(0,)'),
    (([], 0, 0), "p[] v30 u0 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by break, if_arm, then nothing (class_func_super)
def c013(*args):
    class K013(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while True:
                t('b', s)
                break
            v = t('v', s)
    t('k', names(K013))
    t('m', K013().m())

check('c013', c013, [
    (([2, 1], 0, 0), "p[2, 1] b0 v0 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 3, 0), "p[] k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by break, if_arm, then stmt (class_func_super)
def c014(*args):
    class K014(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while True:
                t('b', s)
                break
            v = t('v', s)
        u = t('u', g)
    t('k', names(K014))
    t('m', K014().m())

check('c014', c014, [
    (([2, 1], 1, 0), "p[2, 1] b1 v1 u0 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 3, 0), "p[] u0 k['g', 'm', 's', 'u', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by break, if_else, then nothing (class_func_super)
def c015(*args):
    class K015(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while True:
                t('b', s)
                break
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K015))
    t('m', K015().m())

check('c015', c015, [
    (([1], 3, 0), "p[1] b3 v3 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "p[] v30 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by break, if_else, then stmt (class_func_super)
def c016(*args):
    class K016(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while True:
                t('b', s)
                break
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K016))
    t('m', K016().m())

check('c016', c016, [
    (([3], 1, 0), "p[3] b1 v1 u0 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "p[] v30 u0 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by test_break, if_arm, then nothing (class_func_super)
def c017(*args):
    class K017(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
    t('k', names(K017))
    t('m', K017().m())

check('c017', c017, [
    (([3], 3, 1), "p[3] s2 s1 s0 v0 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 3, 1), "p[] k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by test_break, if_arm, then stmt (class_func_super)
def c018(*args):
    class K018(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
        u = t('u', g)
    t('k', names(K018))
    t('m', K018().m())

check('c018', c018, [
    (([3, 1], 3, 0), "p[3, 1] s2 s1 s0 s-1 v-1 u0 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 1, 0), "p[] u0 k['g', 'm', 's', 'u', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by test_break, if_else, then nothing (class_func_super)
def c019(*args):
    class K019(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K019))
    t('m', K019().m())

check('c019', c019, [
    (([2, 1], 3, 0), "p[2, 1] s2 s1 s0 s-1 v-1 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 3, 0), "p[] v30 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by test_break, if_else, then stmt (class_func_super)
def c020(*args):
    class K020(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K020))
    t('m', K020().m())

check('c020', c020, [
    (([2, 1], 3, 0), "p[2, 1] s2 s1 s0 s-1 v-1 u0 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 1, 1), "p[] v31 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by test_raise, if_arm, then nothing (class_func_super)
def c021(*args):
    class K021(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
    t('k', names(K021))
    t('m', K021().m())

check('c021', c021, [
    (([1], 3, 0), 'p[1] s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([], 1, 0), "p[] k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by test_raise, if_arm, then stmt (class_func_super)
def c022(*args):
    class K022(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        u = t('u', g)
    t('k', names(K022))
    t('m', K022().m())

check('c022', c022, [
    (([1], 3, 0), 'p[1] s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([], 0, 0), "p[] u0 k['g', 'm', 's', 'u', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by test_raise, if_else, then nothing (class_func_super)
def c023(*args):
    class K023(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K023))
    t('m', K023().m())

check('c023', c023, [
    (([1], 3, 0), 'p[1] s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([], 1, 0), "p[] v30 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by test_raise, if_else, then stmt (class_func_super)
def c024(*args):
    class K024(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K024))
    t('m', K024().m())

check('c024', c024, [
    (([1], 3, 0), 'p[1] s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([], 3, 1), "p[] v31 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by break, if_arm, then nothing (class_mod_super)
ws, s, g = begin([3], 0, 0)
class K025(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
t('k', names(K025))
t('m', K025().m())
expect('c025', ([3], 0, 0), "p[3] b0 v0 k['m', 'v'] tag'base' m'base'")
ws, s, g = begin([], 3, 1)
class K025(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
t('k', names(K025))
t('m', K025().m())
expect('c025', ([], 3, 1), "p[] k['m'] tag'base' m'base'")


# w1 left by break, if_arm, then stmt (class_mod_super)
ws, s, g = begin([3, 1], 3, 0)
class K026(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
    u = t('u', g)
t('k', names(K026))
t('m', K026().m())
expect('c026', ([3, 1], 3, 0), "p[3, 1] b3 v3 u0 k['m', 'u', 'v'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
class K026(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
    u = t('u', g)
t('k', names(K026))
t('m', K026().m())
expect('c026', ([], 0, 0), "p[] u0 k['m', 'u'] tag'base' m'base'")


# w1 left by break, if_else, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 3, 1)
class K027(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K027))
t('m', K027().m())
expect('c027', ([3, 1], 3, 1), "p[3, 1] b3 v3 k['m', 'v'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
class K027(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K027))
t('m', K027().m())
expect('c027', ([], 0, 0), "p[] v30 k['m', 'v'] tag'base' m'base'")


# w1 left by break, if_else, then stmt (class_mod_super)
ws, s, g = begin([1], 0, 0)
class K028(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K028))
t('m', K028().m())
expect('c028', ([1], 0, 0), "p[1] b0 v0 u0 k['m', 'u', 'v'] tag'base' m'base'")
ws, s, g = begin([], 1, 0)
class K028(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K028))
t('m', K028().m())
expect('c028', ([], 1, 0), "p[] v30 u0 k['m', 'u', 'v'] tag'base' m'base'")


# w1 left by test_break, if_arm, then nothing (class_mod_super)
ws, s, g = begin([1], 3, 0)
class K029(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
t('k', names(K029))
t('m', K029().m())
expect('c029', ([1], 3, 0), "p[1] s2 s1 s0 s-1 v-1 k['m', 's', 'v'] tag'base' m'base'")
ws, s, g = begin([], 3, 0)
class K029(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
t('k', names(K029))
t('m', K029().m())
expect('c029', ([], 3, 0), "p[] k['m'] tag'base' m'base'")


# w1 left by test_break, if_arm, then stmt (class_mod_super)
ws, s, g = begin([1], 1, 0)
class K030(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    u = t('u', g)
t('k', names(K030))
t('m', K030().m())
expect('c030', ([1], 1, 0), "p[1] s0 s-1 v-1 u0 k['m', 's', 'u', 'v'] tag'base' m'base'")
ws, s, g = begin([], 1, 0)
class K030(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    u = t('u', g)
t('k', names(K030))
t('m', K030().m())
expect('c030', ([], 1, 0), "p[] u0 k['m', 'u'] tag'base' m'base'")


# w1 left by test_break, if_else, then nothing (class_mod_super)
ws, s, g = begin([3], 1, 0)
class K031(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K031))
t('m', K031().m())
expect('c031', ([3], 1, 0), "p[3] s0 s-1 v-1 k['m', 's', 'v'] tag'base' m'base'")
ws, s, g = begin([], 3, 0)
class K031(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K031))
t('m', K031().m())
expect('c031', ([], 3, 0), "p[] v30 k['m', 'v'] tag'base' m'base'")


# w1 left by test_break, if_else, then stmt (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 1)
class K032(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K032))
t('m', K032().m())
expect('c032', ([1, 3, 2], 3, 1), "p[1, 3, 2] s2 s1 s0 v0 u1 k['m', 's', 'u', 'v'] tag'base' m'base'")
ws, s, g = begin([], 1, 1)
class K032(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K032))
t('m', K032().m())
expect('c032', ([], 1, 1), "p[] v31 u1 k['m', 'u', 'v'] tag'base' m'base'")


# w1 left by test_raise, if_arm, then nothing (class_mod_super)
ws, s, g = begin([1], 3, 1)
try:
    class K033(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
    t('k', names(K033))
    t('m', K033().m())
except Exception as e:
    left(e)
expect('c033', ([1], 3, 1), 'p[1] s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 0, 0)
try:
    class K033(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
    t('k', names(K033))
    t('m', K033().m())
except Exception as e:
    left(e)
expect('c033', ([], 0, 0), "p[] k['m'] tag'base' m'base'")


# w1 left by test_raise, if_arm, then stmt (class_mod_super)
ws, s, g = begin([3], 3, 1)
try:
    class K034(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        u = t('u', g)
    t('k', names(K034))
    t('m', K034().m())
except Exception as e:
    left(e)
expect('c034', ([3], 3, 1), 'p[3] s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 1, 0)
try:
    class K034(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        u = t('u', g)
    t('k', names(K034))
    t('m', K034().m())
except Exception as e:
    left(e)
expect('c034', ([], 1, 0), "p[] u0 k['m', 'u'] tag'base' m'base'")


# w1 left by test_raise, if_else, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 1, 0)
try:
    class K035(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K035))
    t('m', K035().m())
except Exception as e:
    left(e)
expect('c035', ([3, 1], 1, 0), 'p[3, 1] s0 s-1 left Out(-1,)')
ws, s, g = begin([], 0, 0)
try:
    class K035(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K035))
    t('m', K035().m())
except Exception as e:
    left(e)
expect('c035', ([], 0, 0), "p[] v30 k['m', 'v'] tag'base' m'base'")


# w1 left by test_raise, if_else, then stmt (class_mod_super)
ws, s, g = begin([3, 1], 3, 1)
try:
    class K036(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K036))
    t('m', K036().m())
except Exception as e:
    left(e)
expect('c036', ([3, 1], 3, 1), 'p[3, 1] s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 0, 1)
try:
    class K036(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K036))
    t('m', K036().m())
except Exception as e:
    left(e)
expect('c036', ([], 0, 1), "p[] v31 u1 k['m', 'u', 'v'] tag'base' m'base'")


# wT left by break, if_arm, then nothing (class_mod_super)
ws, s, g = begin([3], 3, 1)
class K037(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
t('k', names(K037))
t('m', K037().m())
expect('c037', ([3], 3, 1), "p[3] b3 v3 k['m', 'v'] tag'base' m'base'")
ws, s, g = begin([], 0, 1)
class K037(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
t('k', names(K037))
t('m', K037().m())
expect('c037', ([], 0, 1), "p[] k['m'] tag'base' m'base'")


# wT left by break, if_arm, then stmt (class_mod_super)
ws, s, g = begin([1], 0, 0)
class K038(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
    u = t('u', g)
t('k', names(K038))
t('m', K038().m())
expect('c038', ([1], 0, 0), "p[1] b0 v0 u0 k['m', 'u', 'v'] tag'base' m'base'")
ws, s, g = begin([], 3, 0)
class K038(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
    u = t('u', g)
t('k', names(K038))
t('m', K038().m())
expect('c038', ([], 3, 0), "p[] u0 k['m', 'u'] tag'base' m'base'")


# wT left by break, if_else, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 0, 0)
class K039(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K039))
t('m', K039().m())
expect('c039', ([3, 1], 0, 0), "p[3, 1] b0 v0 k['m', 'v'] tag'base' m'base'")
ws, s, g = begin([], 3, 0)
class K039(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K039))
t('m', K039().m())
expect('c039', ([], 3, 0), "p[] v30 k['m', 'v'] tag'base' m'base'")


# wT left by break, if_else, then stmt (class_mod_super)
ws, s, g = begin([1], 3, 0)
class K040(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K040))
t('m', K040().m())
expect('c040', ([1], 3, 0), "p[1] b3 v3 u0 k['m', 'u', 'v'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
class K040(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K040))
t('m', K040().m())
expect('c040', ([], 0, 0), "p[] v30 u0 k['m', 'u', 'v'] tag'base' m'base'")


# wT left by test_break, if_arm, then nothing (class_mod_super)
ws, s, g = begin([1], 3, 1)
class K041(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
t('k', names(K041))
t('m', K041().m())
expect('c041', ([1], 3, 1), "p[1] s2 s1 s0 v0 k['m', 's', 'v'] tag'base' m'base'")
ws, s, g = begin([], 1, 1)
class K041(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
t('k', names(K041))
t('m', K041().m())
expect('c041', ([], 1, 1), "p[] k['m'] tag'base' m'base'")


# wT left by test_break, if_arm, then stmt (class_mod_super)
ws, s, g = begin([3, 1], 3, 0)
class K042(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    u = t('u', g)
t('k', names(K042))
t('m', K042().m())
expect('c042', ([3, 1], 3, 0), "p[3, 1] s2 s1 s0 s-1 v-1 u0 k['m', 's', 'u', 'v'] tag'base' m'base'")
ws, s, g = begin([], 1, 1)
class K042(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    u = t('u', g)
t('k', names(K042))
t('m', K042().m())
expect('c042', ([], 1, 1), "p[] u1 k['m', 'u'] tag'base' m'base'")


# wT left by test_break, if_else, then nothing (class_mod_super)
ws, s, g = begin([2, 1], 3, 1)
class K043(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K043))
t('m', K043().m())
expect('c043', ([2, 1], 3, 1), "p[2, 1] s2 s1 s0 v0 k['m', 's', 'v'] tag'base' m'base'")
ws, s, g = begin([], 1, 1)
class K043(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K043))
t('m', K043().m())
expect('c043', ([], 1, 1), "p[] v31 k['m', 'v'] tag'base' m'base'")


# wT left by test_break, if_else, then stmt (class_mod_super)
ws, s, g = begin([3], 3, 1)
class K044(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K044))
t('m', K044().m())
expect('c044', ([3], 3, 1), "p[3] s2 s1 s0 v0 u1 k['m', 's', 'u', 'v'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
class K044(Base):
    def m(self):
        return super().tag()

    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K044))
t('m', K044().m())
expect('c044', ([], 0, 0), "p[] v30 u0 k['m', 'u', 'v'] tag'base' m'base'")


# wT left by test_raise, if_arm, then nothing (class_mod_super)
ws, s, g = begin([1], 1, 0)
try:
    class K045(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
    t('k', names(K045))
    t('m', K045().m())
except Exception as e:
    left(e)
expect('c045', ([1], 1, 0), 'p[1] s0 s-1 left Out(-1,)')
ws, s, g = begin([], 3, 1)
try:
    class K045(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
    t('k', names(K045))
    t('m', K045().m())
except Exception as e:
    left(e)
expect('c045', ([], 3, 1), "p[] k['m'] tag'base' m'base'")


# wT left by test_raise, if_arm, then stmt (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    class K046(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        u = t('u', g)
    t('k', names(K046))
    t('m', K046().m())
except Exception as e:
    left(e)
expect('c046', ([1, 3, 2], 3, 1), 'p[1, 3, 2] s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 0, 0)
try:
    class K046(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        u = t('u', g)
    t('k', names(K046))
    t('m', K046().m())
except Exception as e:
    left(e)
expect('c046', ([], 0, 0), "p[] u0 k['m', 'u'] tag'base' m'base'")


# wT left by test_raise, if_else, then nothing (class_mod_super)
ws, s, g = begin([3], 3, 0)
try:
    class K047(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K047))
    t('m', K047().m())
except Exception as e:
    left(e)
expect('c047', ([3], 3, 0), 'p[3] s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 0, 0)
try:
    class K047(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K047))
    t('m', K047().m())
except Exception as e:
    left(e)
expect('c047', ([], 0, 0), "p[] v30 k['m', 'v'] tag'base' m'base'")


# wT left by test_raise, if_else, then stmt (class_mod_super)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K048(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K048))
    t('m', K048().m())
except Exception as e:
    left(e)
expect('c048', ([3, 1], 3, 0), 'p[3, 1] s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 1, 1)
try:
    class K048(Base):
        def m(self):
            return super().tag()

        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K048))
    t('m', K048().m())
except Exception as e:
    left(e)
expect('c048', ([], 1, 1), "p[] v31 u1 k['m', 'u', 'v'] tag'base' m'base'")


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
