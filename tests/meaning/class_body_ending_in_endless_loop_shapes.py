# Class bodies ending in a while 1 / while True loop left by break (alone, or under a test, or
# a raise under a test) and a statement after it, in an if arm with or without an else, or
# bare, and maybe a statement after that; classes in a function and at module level, with and
# without a method using super() (which gives the class body a __class__ cell).
# Here: classes without such a method, and classes with it where the loop stands bare.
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


# w1 left by break, if_arm, then nothing (class_func)
def c001(*args):
    class K001:
        ws, s, g = args
        if t('p', ws):
            while 1:
                t('b', s)
                break
            v = t('v', s)
    t('k', names(K001))

check('c001', c001, [
    (([3], 1, 1), "p[3] b1 v1 k['g', 's', 'v', 'ws'] -> ret None"),
    (([], 0, 1), "p[] k['g', 's', 'ws'] -> ret None"),
])


# w1 left by break, if_arm, then stmt (class_func)
def c002(*args):
    class K002:
        ws, s, g = args
        if t('p', ws):
            while 1:
                t('b', s)
                break
            v = t('v', s)
        u = t('u', g)
    t('k', names(K002))

check('c002', c002, [
    (([1], 0, 1), "p[1] b0 v0 u1 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
    (([], 0, 0), "p[] u0 k['g', 's', 'u', 'ws'] -> ret None"),
])


# w1 left by break, if_else, then nothing (class_func)
def c003(*args):
    class K003:
        ws, s, g = args
        if t('p', ws):
            while 1:
                t('b', s)
                break
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K003))

check('c003', c003, [
    (([2, 1], 1, 0), "p[2, 1] b1 v1 k['g', 's', 'v', 'ws'] -> ret None"),
    (([], 0, 0), "p[] v30 k['g', 's', 'v', 'ws'] -> ret None"),
])


# w1 left by break, if_else, then stmt (class_func)
def c004(*args):
    class K004:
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

check('c004', c004, [
    (([2, 1], 0, 1), "p[2, 1] b0 v0 u1 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
    (([], 3, 1), "p[] v31 u1 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
])


# w1 left by break, bare, then nothing (class_func)
def c005(*args):
    class K005:
        ws, s, g = args
        while 1:
            t('b', s)
            break
        v = t('v', s)
    t('k', names(K005))

check('c005', c005, [
    (([2, 1], 0, 0), "b0 v0 k['g', 's', 'v', 'ws'] -> ret None"),
    (([1, 3, 2], 1, 0), "b1 v1 k['g', 's', 'v', 'ws'] -> ret None"),
])


# w1 left by break, bare, then stmt (class_func)
def c006(*args):
    class K006:
        ws, s, g = args
        while 1:
            t('b', s)
            break
        v = t('v', s)
        u = t('u', g)
    t('k', names(K006))

check('c006', c006, [
    (([3, 1], 0, 0), "b0 v0 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
    (([], 3, 0), "b3 v3 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
])


# w1 left by test_break, if_arm, then nothing (class_func)
def c007(*args):
    class K007:
        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
    t('k', names(K007))

check('c007', c007, [
    (([1, 3, 2], 3, 1), "p[1, 3, 2] s2 s1 s0 v0 k['g', 's', 'v', 'ws'] -> ret None"),
    (([], 3, 0), "p[] k['g', 's', 'ws'] -> ret None"),
])


# w1 left by test_break, if_arm, then stmt (class_func)
def c008(*args):
    class K008:
        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
        u = t('u', g)
    t('k', names(K008))

check('c008', c008, [
    (([3, 1], 3, 1), "p[3, 1] s2 s1 s0 v0 u1 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
    (([], 0, 1), "p[] u1 k['g', 's', 'u', 'ws'] -> ret None"),
])


# w1 left by test_break, if_else, then nothing (class_func)
def c009(*args):
    class K009:
        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K009))

check('c009', c009, [
    (([1], 3, 1), "p[1] s2 s1 s0 v0 k['g', 's', 'v', 'ws'] -> ret None"),
    (([], 1, 0), "p[] v30 k['g', 's', 'v', 'ws'] -> ret None"),
])


# w1 left by test_break, if_else, then stmt (class_func)
def c010(*args):
    class K010:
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
    t('k', names(K010))

check('c010', c010, [
    (([1, 3, 2], 1, 0), "p[1, 3, 2] s0 s-1 v-1 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
    (([], 3, 0), "p[] v30 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
])


# w1 left by test_break, bare, then nothing (class_func)
def c011(*args):
    class K011:
        ws, s, g = args
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    t('k', names(K011))

check('c011', c011, [
    (([2, 1], 3, 1), "s2 s1 s0 v0 k['g', 's', 'v', 'ws'] -> ret None"),
    (([1, 3, 2], 0, 0), "s-1 v-1 k['g', 's', 'v', 'ws'] -> ret None"),
])


# w1 left by test_break, bare, then stmt (class_func)
def c012(*args):
    class K012:
        ws, s, g = args
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
        u = t('u', g)
    t('k', names(K012))

check('c012', c012, [
    (([3], 3, 1), "s2 s1 s0 v0 u1 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
    (([3, 1], 1, 1), "s0 v0 u1 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
])


# w1 left by test_raise, if_arm, then nothing (class_func)
def c013(*args):
    class K013:
        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
    t('k', names(K013))

check('c013', c013, [
    (([3, 1], 1, 0), 'p[3, 1] s0 s-1 -> exc Out(-1,)'),
    (([], 3, 0), "p[] k['g', 's', 'ws'] -> ret None"),
])


# w1 left by test_raise, if_arm, then stmt (class_func)
def c014(*args):
    class K014:
        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        u = t('u', g)
    t('k', names(K014))

check('c014', c014, [
    (([2, 1], 1, 0), 'p[2, 1] s0 s-1 -> exc Out(-1,)'),
    (([], 3, 0), "p[] u0 k['g', 's', 'u', 'ws'] -> ret None"),
])


# w1 left by test_raise, if_else, then nothing (class_func)
def c015(*args):
    class K015:
        ws, s, g = args
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K015))

check('c015', c015, [
    (([1], 3, 0), 'p[1] s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([], 0, 0), "p[] v30 k['g', 's', 'v', 'ws'] -> ret None"),
])


# w1 left by test_raise, if_else, then stmt (class_func)
def c016(*args):
    class K016:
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
    t('k', names(K016))

check('c016', c016, [
    (([3], 1, 0), 'p[3] s0 s-1 -> exc Out(-1,)'),
    (([], 0, 0), "p[] v30 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
])


# w1 left by test_raise, bare, then nothing (class_func)
def c017(*args):
    class K017:
        ws, s, g = args
        while 1:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
    t('k', names(K017))

check('c017', c017, [
    (([], 3, 1), 's2 s1 s0 -> exc Out(0,)'),
    (([], 0, 1), 's-1 -> exc Out(-1,)'),
])


# w1 left by test_raise, bare, then stmt (class_func)
def c018(*args):
    class K018:
        ws, s, g = args
        while 1:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
        u = t('u', g)
    t('k', names(K018))

check('c018', c018, [
    (([3, 1], 3, 0), 's2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 0, 1), 's-1 -> exc Out(-1,)'),
])


# wT left by break, if_arm, then nothing (class_func)
def c019(*args):
    class K019:
        ws, s, g = args
        if t('p', ws):
            while True:
                t('b', s)
                break
            v = t('v', s)
    t('k', names(K019))

check('c019', c019, [
    (([2, 1], 3, 0), "p[2, 1] b3 v3 k['g', 's', 'v', 'ws'] -> ret None"),
    (([], 3, 0), "p[] k['g', 's', 'ws'] -> ret None"),
])


# wT left by break, if_arm, then stmt (class_func)
def c020(*args):
    class K020:
        ws, s, g = args
        if t('p', ws):
            while True:
                t('b', s)
                break
            v = t('v', s)
        u = t('u', g)
    t('k', names(K020))

check('c020', c020, [
    (([2, 1], 3, 0), "p[2, 1] b3 v3 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
    (([], 1, 1), "p[] u1 k['g', 's', 'u', 'ws'] -> ret None"),
])


# wT left by break, if_else, then nothing (class_func)
def c021(*args):
    class K021:
        ws, s, g = args
        if t('p', ws):
            while True:
                t('b', s)
                break
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K021))

check('c021', c021, [
    (([1], 3, 0), "p[1] b3 v3 k['g', 's', 'v', 'ws'] -> ret None"),
    (([], 1, 0), "p[] v30 k['g', 's', 'v', 'ws'] -> ret None"),
])


# wT left by break, if_else, then stmt (class_func)
def c022(*args):
    class K022:
        ws, s, g = args
        if t('p', ws):
            while True:
                t('b', s)
                break
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K022))

check('c022', c022, [
    (([1], 3, 0), "p[1] b3 v3 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
    (([], 0, 0), "p[] v30 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
])


# wT left by break, bare, then nothing (class_func)
def c023(*args):
    class K023:
        ws, s, g = args
        while True:
            t('b', s)
            break
        v = t('v', s)
    t('k', names(K023))

check('c023', c023, [
    (([1, 3, 2], 0, 0), "b0 v0 k['g', 's', 'v', 'ws'] -> ret None"),
    (([], 1, 0), "b1 v1 k['g', 's', 'v', 'ws'] -> ret None"),
])


# wT left by break, bare, then stmt (class_func)
def c024(*args):
    class K024:
        ws, s, g = args
        while True:
            t('b', s)
            break
        v = t('v', s)
        u = t('u', g)
    t('k', names(K024))

check('c024', c024, [
    (([1], 3, 0), "b3 v3 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
    (([2, 1], 3, 1), "b3 v3 u1 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
])


# wT left by test_break, if_arm, then nothing (class_func)
def c025(*args):
    class K025:
        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
    t('k', names(K025))

check('c025', c025, [
    (([2, 1], 1, 0), "p[2, 1] s0 s-1 v-1 k['g', 's', 'v', 'ws'] -> ret None"),
    (([], 3, 1), "p[] k['g', 's', 'ws'] -> ret None"),
])


# wT left by test_break, if_arm, then stmt (class_func)
def c026(*args):
    class K026:
        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
        u = t('u', g)
    t('k', names(K026))

check('c026', c026, [
    (([3, 1], 3, 0), "p[3, 1] s2 s1 s0 s-1 v-1 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
    (([], 0, 0), "p[] u0 k['g', 's', 'u', 'ws'] -> ret None"),
])


# wT left by test_break, if_else, then nothing (class_func)
def c027(*args):
    class K027:
        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    break
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K027))

check('c027', c027, [
    (([3, 1], 3, 1), "p[3, 1] s2 s1 s0 v0 k['g', 's', 'v', 'ws'] -> ret None"),
    (([], 0, 0), "p[] v30 k['g', 's', 'v', 'ws'] -> ret None"),
])


# wT left by test_break, if_else, then stmt (class_func)
def c028(*args):
    class K028:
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
    t('k', names(K028))

check('c028', c028, [
    (([1], 3, 0), "p[1] s2 s1 s0 s-1 v-1 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
    (([], 1, 0), "p[] v30 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
])


# wT left by test_break, bare, then nothing (class_func)
def c029(*args):
    class K029:
        ws, s, g = args
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    t('k', names(K029))

check('c029', c029, [
    (([], 3, 0), "s2 s1 s0 s-1 v-1 k['g', 's', 'v', 'ws'] -> ret None"),
    (([3, 1], 0, 0), "s-1 v-1 k['g', 's', 'v', 'ws'] -> ret None"),
])


# wT left by test_break, bare, then stmt (class_func)
def c030(*args):
    class K030:
        ws, s, g = args
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
        u = t('u', g)
    t('k', names(K030))

check('c030', c030, [
    (([1], 1, 0), "s0 s-1 v-1 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
    (([3, 1], 0, 0), "s-1 v-1 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
])


# wT left by test_raise, if_arm, then nothing (class_func)
def c031(*args):
    class K031:
        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
    t('k', names(K031))

check('c031', c031, [
    (([3], 1, 0), 'p[3] s0 s-1 -> exc Out(-1,)'),
    (([], 3, 0), "p[] k['g', 's', 'ws'] -> ret None"),
])


# wT left by test_raise, if_arm, then stmt (class_func)
def c032(*args):
    class K032:
        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        u = t('u', g)
    t('k', names(K032))

check('c032', c032, [
    (([1, 3, 2], 3, 1), 'p[1, 3, 2] s2 s1 s0 -> exc Out(0,)'),
    (([], 1, 1), "p[] u1 k['g', 's', 'u', 'ws'] -> ret None"),
])


# wT left by test_raise, if_else, then nothing (class_func)
def c033(*args):
    class K033:
        ws, s, g = args
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K033))

check('c033', c033, [
    (([1], 3, 1), 'p[1] s2 s1 s0 -> exc Out(0,)'),
    (([], 0, 0), "p[] v30 k['g', 's', 'v', 'ws'] -> ret None"),
])


# wT left by test_raise, if_else, then stmt (class_func)
def c034(*args):
    class K034:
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
    t('k', names(K034))

check('c034', c034, [
    (([3], 3, 1), 'p[3] s2 s1 s0 -> exc Out(0,)'),
    (([], 1, 0), "p[] v30 u0 k['g', 's', 'u', 'v', 'ws'] -> ret None"),
])


# wT left by test_raise, bare, then nothing (class_func)
def c035(*args):
    class K035:
        ws, s, g = args
        while True:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
    t('k', names(K035))

check('c035', c035, [
    (([3, 1], 1, 0), 's0 s-1 -> exc Out(-1,)'),
    (([], 0, 0), 's-1 -> exc Out(-1,)'),
])


# wT left by test_raise, bare, then stmt (class_func)
def c036(*args):
    class K036:
        ws, s, g = args
        while True:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
        u = t('u', g)
    t('k', names(K036))

check('c036', c036, [
    (([3, 1], 3, 1), 's2 s1 s0 -> exc Out(0,)'),
    (([], 0, 1), 's-1 -> exc Out(-1,)'),
])


# w1 left by break, if_arm, then nothing (class_mod)
ws, s, g = begin([3], 3, 1)
class K037:
    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
t('k', names(K037))
expect('c037', ([3], 3, 1), "p[3] b3 v3 k['v']")
ws, s, g = begin([], 0, 1)
class K037:
    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
t('k', names(K037))
expect('c037', ([], 0, 1), 'p[] k[]')


# w1 left by break, if_arm, then stmt (class_mod)
ws, s, g = begin([1], 0, 0)
class K038:
    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
    u = t('u', g)
t('k', names(K038))
expect('c038', ([1], 0, 0), "p[1] b0 v0 u0 k['u', 'v']")
ws, s, g = begin([], 3, 0)
class K038:
    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
    u = t('u', g)
t('k', names(K038))
expect('c038', ([], 3, 0), "p[] u0 k['u']")


# w1 left by break, if_else, then nothing (class_mod)
ws, s, g = begin([3, 1], 0, 0)
class K039:
    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K039))
expect('c039', ([3, 1], 0, 0), "p[3, 1] b0 v0 k['v']")
ws, s, g = begin([], 3, 0)
class K039:
    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K039))
expect('c039', ([], 3, 0), "p[] v30 k['v']")


# w1 left by break, if_else, then stmt (class_mod)
ws, s, g = begin([1], 3, 0)
class K040:
    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K040))
expect('c040', ([1], 3, 0), "p[1] b3 v3 u0 k['u', 'v']")
ws, s, g = begin([], 0, 0)
class K040:
    if t('p', ws):
        while 1:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K040))
expect('c040', ([], 0, 0), "p[] v30 u0 k['u', 'v']")


# w1 left by break, bare, then nothing (class_mod)
ws, s, g = begin([1], 0, 0)
class K041:
    while 1:
        t('b', s)
        break
    v = t('v', s)
t('k', names(K041))
expect('c041', ([1], 0, 0), "b0 v0 k['v']")
ws, s, g = begin([1], 3, 1)
class K041:
    while 1:
        t('b', s)
        break
    v = t('v', s)
t('k', names(K041))
expect('c041', ([1], 3, 1), "b3 v3 k['v']")


# w1 left by break, bare, then stmt (class_mod)
ws, s, g = begin([3, 1], 3, 0)
class K042:
    while 1:
        t('b', s)
        break
    v = t('v', s)
    u = t('u', g)
t('k', names(K042))
expect('c042', ([3, 1], 3, 0), "b3 v3 u0 k['u', 'v']")
ws, s, g = begin([1], 1, 1)
class K042:
    while 1:
        t('b', s)
        break
    v = t('v', s)
    u = t('u', g)
t('k', names(K042))
expect('c042', ([1], 1, 1), "b1 v1 u1 k['u', 'v']")


# w1 left by test_break, if_arm, then nothing (class_mod)
ws, s, g = begin([2, 1], 3, 1)
class K043:
    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
t('k', names(K043))
expect('c043', ([2, 1], 3, 1), "p[2, 1] s2 s1 s0 v0 k['s', 'v']")
ws, s, g = begin([], 1, 1)
class K043:
    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
t('k', names(K043))
expect('c043', ([], 1, 1), 'p[] k[]')


# w1 left by test_break, if_arm, then stmt (class_mod)
ws, s, g = begin([3], 3, 1)
class K044:
    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    u = t('u', g)
t('k', names(K044))
expect('c044', ([3], 3, 1), "p[3] s2 s1 s0 v0 u1 k['s', 'u', 'v']")
ws, s, g = begin([], 0, 0)
class K044:
    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    u = t('u', g)
t('k', names(K044))
expect('c044', ([], 0, 0), "p[] u0 k['u']")


# w1 left by test_break, if_else, then nothing (class_mod)
ws, s, g = begin([1], 1, 0)
class K045:
    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K045))
expect('c045', ([1], 1, 0), "p[1] s0 s-1 v-1 k['s', 'v']")
ws, s, g = begin([], 3, 1)
class K045:
    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K045))
expect('c045', ([], 3, 1), "p[] v31 k['v']")


# w1 left by test_break, if_else, then stmt (class_mod)
ws, s, g = begin([1, 3, 2], 3, 1)
class K046:
    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K046))
expect('c046', ([1, 3, 2], 3, 1), "p[1, 3, 2] s2 s1 s0 v0 u1 k['s', 'u', 'v']")
ws, s, g = begin([], 0, 0)
class K046:
    if t('p', ws):
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K046))
expect('c046', ([], 0, 0), "p[] v30 u0 k['u', 'v']")


# w1 left by test_break, bare, then nothing (class_mod)
ws, s, g = begin([3], 3, 0)
class K047:
    while 1:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
t('k', names(K047))
expect('c047', ([3], 3, 0), "s2 s1 s0 s-1 v-1 k['s', 'v']")
ws, s, g = begin([2, 1], 1, 1)
class K047:
    while 1:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
t('k', names(K047))
expect('c047', ([2, 1], 1, 1), "s0 v0 k['s', 'v']")


# w1 left by test_break, bare, then stmt (class_mod)
ws, s, g = begin([3, 1], 3, 0)
class K048:
    while 1:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
    u = t('u', g)
t('k', names(K048))
expect('c048', ([3, 1], 3, 0), "s2 s1 s0 s-1 v-1 u0 k['s', 'u', 'v']")
ws, s, g = begin([], 1, 1)
class K048:
    while 1:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
    u = t('u', g)
t('k', names(K048))
expect('c048', ([], 1, 1), "s0 v0 u1 k['s', 'u', 'v']")


# w1 left by test_raise, if_arm, then nothing (class_mod)
ws, s, g = begin([1], 1, 0)
try:
    class K049:
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
    t('k', names(K049))
except Exception as e:
    left(e)
expect('c049', ([1], 1, 0), 'p[1] s0 s-1 left Out(-1,)')
ws, s, g = begin([], 3, 1)
try:
    class K049:
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
    t('k', names(K049))
except Exception as e:
    left(e)
expect('c049', ([], 3, 1), 'p[] k[]')


# w1 left by test_raise, if_arm, then stmt (class_mod)
ws, s, g = begin([3], 3, 0)
try:
    class K050:
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        u = t('u', g)
    t('k', names(K050))
except Exception as e:
    left(e)
expect('c050', ([3], 3, 0), 'p[3] s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 1, 0)
try:
    class K050:
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        u = t('u', g)
    t('k', names(K050))
except Exception as e:
    left(e)
expect('c050', ([], 1, 0), "p[] u0 k['u']")


# w1 left by test_raise, if_else, then nothing (class_mod)
ws, s, g = begin([1], 3, 1)
try:
    class K051:
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K051))
except Exception as e:
    left(e)
expect('c051', ([1], 3, 1), 'p[1] s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 1, 1)
try:
    class K051:
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K051))
except Exception as e:
    left(e)
expect('c051', ([], 1, 1), "p[] v31 k['v']")


# w1 left by test_raise, if_else, then stmt (class_mod)
ws, s, g = begin([1], 3, 1)
try:
    class K052:
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K052))
except Exception as e:
    left(e)
expect('c052', ([1], 3, 1), 'p[1] s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 3, 1)
try:
    class K052:
        if t('p', ws):
            while 1:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K052))
except Exception as e:
    left(e)
expect('c052', ([], 3, 1), "p[] v31 u1 k['u', 'v']")


# w1 left by test_raise, bare, then nothing (class_mod)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K053:
        while 1:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
    t('k', names(K053))
except Exception as e:
    left(e)
expect('c053', ([3, 1], 3, 0), 's2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1], 3, 1)
try:
    class K053:
        while 1:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
    t('k', names(K053))
except Exception as e:
    left(e)
expect('c053', ([1], 3, 1), 's2 s1 s0 left Out(0,)')


# w1 left by test_raise, bare, then stmt (class_mod)
ws, s, g = begin([2, 1], 1, 0)
try:
    class K054:
        while 1:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
        u = t('u', g)
    t('k', names(K054))
except Exception as e:
    left(e)
expect('c054', ([2, 1], 1, 0), 's0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 0, 0)
try:
    class K054:
        while 1:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
        u = t('u', g)
    t('k', names(K054))
except Exception as e:
    left(e)
expect('c054', ([3, 1], 0, 0), 's-1 left Out(-1,)')


# wT left by break, if_arm, then nothing (class_mod)
ws, s, g = begin([3, 1], 3, 0)
class K055:
    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
t('k', names(K055))
expect('c055', ([3, 1], 3, 0), "p[3, 1] b3 v3 k['v']")
ws, s, g = begin([], 1, 1)
class K055:
    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
t('k', names(K055))
expect('c055', ([], 1, 1), 'p[] k[]')


# wT left by break, if_arm, then stmt (class_mod)
ws, s, g = begin([3, 1], 0, 1)
class K056:
    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
    u = t('u', g)
t('k', names(K056))
expect('c056', ([3, 1], 0, 1), "p[3, 1] b0 v0 u1 k['u', 'v']")
ws, s, g = begin([], 3, 1)
class K056:
    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
    u = t('u', g)
t('k', names(K056))
expect('c056', ([], 3, 1), "p[] u1 k['u']")


# wT left by break, if_else, then nothing (class_mod)
ws, s, g = begin([3, 1], 3, 1)
class K057:
    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K057))
expect('c057', ([3, 1], 3, 1), "p[3, 1] b3 v3 k['v']")
ws, s, g = begin([], 3, 0)
class K057:
    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K057))
expect('c057', ([], 3, 0), "p[] v30 k['v']")


# wT left by break, if_else, then stmt (class_mod)
ws, s, g = begin([3, 1], 1, 1)
class K058:
    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K058))
expect('c058', ([3, 1], 1, 1), "p[3, 1] b1 v1 u1 k['u', 'v']")
ws, s, g = begin([], 0, 0)
class K058:
    if t('p', ws):
        while True:
            t('b', s)
            break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K058))
expect('c058', ([], 0, 0), "p[] v30 u0 k['u', 'v']")


# wT left by break, bare, then nothing (class_mod)
ws, s, g = begin([2, 1], 1, 0)
class K059:
    while True:
        t('b', s)
        break
    v = t('v', s)
t('k', names(K059))
expect('c059', ([2, 1], 1, 0), "b1 v1 k['v']")
ws, s, g = begin([3, 1], 0, 1)
class K059:
    while True:
        t('b', s)
        break
    v = t('v', s)
t('k', names(K059))
expect('c059', ([3, 1], 0, 1), "b0 v0 k['v']")


# wT left by break, bare, then stmt (class_mod)
ws, s, g = begin([2, 1], 0, 0)
class K060:
    while True:
        t('b', s)
        break
    v = t('v', s)
    u = t('u', g)
t('k', names(K060))
expect('c060', ([2, 1], 0, 0), "b0 v0 u0 k['u', 'v']")
ws, s, g = begin([1, 3, 2], 0, 1)
class K060:
    while True:
        t('b', s)
        break
    v = t('v', s)
    u = t('u', g)
t('k', names(K060))
expect('c060', ([1, 3, 2], 0, 1), "b0 v0 u1 k['u', 'v']")


# wT left by test_break, if_arm, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 3, 1)
class K061:
    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
t('k', names(K061))
expect('c061', ([1, 3, 2], 3, 1), "p[1, 3, 2] s2 s1 s0 v0 k['s', 'v']")
ws, s, g = begin([], 1, 0)
class K061:
    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
t('k', names(K061))
expect('c061', ([], 1, 0), 'p[] k[]')


# wT left by test_break, if_arm, then stmt (class_mod)
ws, s, g = begin([3, 1], 1, 0)
class K062:
    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    u = t('u', g)
t('k', names(K062))
expect('c062', ([3, 1], 1, 0), "p[3, 1] s0 s-1 v-1 u0 k['s', 'u', 'v']")
ws, s, g = begin([], 0, 0)
class K062:
    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    u = t('u', g)
t('k', names(K062))
expect('c062', ([], 0, 0), "p[] u0 k['u']")


# wT left by test_break, if_else, then nothing (class_mod)
ws, s, g = begin([3, 1], 3, 0)
class K063:
    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K063))
expect('c063', ([3, 1], 3, 0), "p[3, 1] s2 s1 s0 s-1 v-1 k['s', 'v']")
ws, s, g = begin([], 3, 1)
class K063:
    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
t('k', names(K063))
expect('c063', ([], 3, 1), "p[] v31 k['v']")


# wT left by test_break, if_else, then stmt (class_mod)
ws, s, g = begin([1, 3, 2], 3, 0)
class K064:
    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K064))
expect('c064', ([1, 3, 2], 3, 0), "p[1, 3, 2] s2 s1 s0 s-1 v-1 u0 k['s', 'u', 'v']")
ws, s, g = begin([], 1, 0)
class K064:
    if t('p', ws):
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    else:
        v = t('v3', g)
    u = t('u', g)
t('k', names(K064))
expect('c064', ([], 1, 0), "p[] v30 u0 k['u', 'v']")


# wT left by test_break, bare, then nothing (class_mod)
ws, s, g = begin([], 3, 1)
class K065:
    while True:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
t('k', names(K065))
expect('c065', ([], 3, 1), "s2 s1 s0 v0 k['s', 'v']")
ws, s, g = begin([2, 1], 0, 1)
class K065:
    while True:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
t('k', names(K065))
expect('c065', ([2, 1], 0, 1), "s-1 v-1 k['s', 'v']")


# wT left by test_break, bare, then stmt (class_mod)
ws, s, g = begin([3, 1], 3, 1)
class K066:
    while True:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
    u = t('u', g)
t('k', names(K066))
expect('c066', ([3, 1], 3, 1), "s2 s1 s0 v0 u1 k['s', 'u', 'v']")
ws, s, g = begin([2, 1], 3, 0)
class K066:
    while True:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
    u = t('u', g)
t('k', names(K066))
expect('c066', ([2, 1], 3, 0), "s2 s1 s0 s-1 v-1 u0 k['s', 'u', 'v']")


# wT left by test_raise, if_arm, then nothing (class_mod)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K067:
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
    t('k', names(K067))
except Exception as e:
    left(e)
expect('c067', ([3, 1], 3, 0), 'p[3, 1] s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 1, 0)
try:
    class K067:
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
    t('k', names(K067))
except Exception as e:
    left(e)
expect('c067', ([], 1, 0), 'p[] k[]')


# wT left by test_raise, if_arm, then stmt (class_mod)
ws, s, g = begin([1], 3, 1)
try:
    class K068:
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        u = t('u', g)
    t('k', names(K068))
except Exception as e:
    left(e)
expect('c068', ([1], 3, 1), 'p[1] s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 3, 1)
try:
    class K068:
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        u = t('u', g)
    t('k', names(K068))
except Exception as e:
    left(e)
expect('c068', ([], 3, 1), "p[] u1 k['u']")


# wT left by test_raise, if_else, then nothing (class_mod)
ws, s, g = begin([3], 3, 1)
try:
    class K069:
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K069))
except Exception as e:
    left(e)
expect('c069', ([3], 3, 1), 'p[3] s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 3, 1)
try:
    class K069:
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
    t('k', names(K069))
except Exception as e:
    left(e)
expect('c069', ([], 3, 1), "p[] v31 k['v']")


# wT left by test_raise, if_else, then stmt (class_mod)
ws, s, g = begin([2, 1], 3, 1)
try:
    class K070:
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K070))
except Exception as e:
    left(e)
expect('c070', ([2, 1], 3, 1), 'p[2, 1] s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 0, 0)
try:
    class K070:
        if t('p', ws):
            while True:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            v = t('v', s)
        else:
            v = t('v3', g)
        u = t('u', g)
    t('k', names(K070))
except Exception as e:
    left(e)
expect('c070', ([], 0, 0), "p[] v30 u0 k['u', 'v']")


# wT left by test_raise, bare, then nothing (class_mod)
ws, s, g = begin([1], 1, 0)
try:
    class K071:
        while True:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
    t('k', names(K071))
except Exception as e:
    left(e)
expect('c071', ([1], 1, 0), 's0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    class K071:
        while True:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
    t('k', names(K071))
except Exception as e:
    left(e)
expect('c071', ([1, 3, 2], 0, 0), 's-1 left Out(-1,)')


# wT left by test_raise, bare, then stmt (class_mod)
ws, s, g = begin([1], 3, 1)
try:
    class K072:
        while True:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
        u = t('u', g)
    t('k', names(K072))
except Exception as e:
    left(e)
expect('c072', ([1], 3, 1), 's2 s1 s0 left Out(0,)')
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    class K072:
        while True:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
        u = t('u', g)
    t('k', names(K072))
except Exception as e:
    left(e)
expect('c072', ([1, 3, 2], 1, 0), 's0 s-1 left Out(-1,)')


# w1 left by break, bare, then nothing (class_func_super)
def c073(*args):
    class K073(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        while 1:
            t('b', s)
            break
        v = t('v', s)
    t('k', names(K073))
    t('m', K073().m())

check('c073', c073, [
    (([3], 3, 0), "b3 v3 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 1), "b0 v0 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by break, bare, then stmt (class_func_super)
def c074(*args):
    class K074(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        while 1:
            t('b', s)
            break
        v = t('v', s)
        u = t('u', g)
    t('k', names(K074))
    t('m', K074().m())

check('c074', c074, [
    (([1, 3, 2], 1, 0), "b1 v1 u0 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 0), "b0 v0 u0 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by test_break, bare, then nothing (class_func_super)
def c075(*args):
    class K075(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    t('k', names(K075))
    t('m', K075().m())

check('c075', c075, [
    (([1], 1, 0), "s0 s-1 v-1 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 0, 0), "s-1 v-1 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by test_break, bare, then stmt (class_func_super)
def c076(*args):
    class K076(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
        u = t('u', g)
    t('k', names(K076))
    t('m', K076().m())

check('c076', c076, [
    (([1], 3, 1), "s2 s1 s0 v0 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 0), "s-1 v-1 u0 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# w1 left by test_raise, bare, then nothing (class_func_super)
def c077(*args):
    class K077(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        while 1:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
    t('k', names(K077))
    t('m', K077().m())

check('c077', c077, [
    (([], 3, 1), 's2 s1 s0 -> exc Out(0,)'),
    (([1], 1, 0), 's0 s-1 -> exc Out(-1,)'),
])


# w1 left by test_raise, bare, then stmt (class_func_super)
def c078(*args):
    class K078(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        while 1:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
        u = t('u', g)
    t('k', names(K078))
    t('m', K078().m())

check('c078', c078, [
    (([2, 1], 3, 0), 's2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 1, 1), 's0 -> exc Out(0,)'),
])


# wT left by break, bare, then nothing (class_func_super)
def c079(*args):
    class K079(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        while True:
            t('b', s)
            break
        v = t('v', s)
    t('k', names(K079))
    t('m', K079().m())

check('c079', c079, [
    (([3, 1], 0, 1), "b0 v0 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([1, 3, 2], 1, 0), "b1 v1 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by break, bare, then stmt (class_func_super)
def c080(*args):
    class K080(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        while True:
            t('b', s)
            break
        v = t('v', s)
        u = t('u', g)
    t('k', names(K080))
    t('m', K080().m())

check('c080', c080, [
    (([1], 0, 1), "b0 v0 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([], 3, 1), "b3 v3 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by test_break, bare, then nothing (class_func_super)
def c081(*args):
    class K081(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
    t('k', names(K081))
    t('m', K081().m())

check('c081', c081, [
    (([2, 1], 3, 1), "s2 s1 s0 v0 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 1, 0), "s0 s-1 v-1 k['g', 'm', 's', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by test_break, bare, then stmt (class_func_super)
def c082(*args):
    class K082(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        v = t('v', s)
        u = t('u', g)
    t('k', names(K082))
    t('m', K082().m())

check('c082', c082, [
    (([3], 3, 1), "s2 s1 s0 v0 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 1, 1), "s0 v0 u1 k['g', 'm', 's', 'u', 'v', 'ws'] tag'base' m'base' -> ret None"),
])


# wT left by test_raise, bare, then nothing (class_func_super)
def c083(*args):
    class K083(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        while True:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
    t('k', names(K083))
    t('m', K083().m())

check('c083', c083, [
    (([1], 1, 0), 's0 s-1 -> exc Out(-1,)'),
    (([], 0, 0), 's-1 -> exc Out(-1,)'),
])


# wT left by test_raise, bare, then stmt (class_func_super)
def c084(*args):
    class K084(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        while True:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
        u = t('u', g)
    t('k', names(K084))
    t('m', K084().m())

check('c084', c084, [
    (([], 1, 0), 's0 s-1 -> exc Out(-1,)'),
    (([1], 0, 1), 's-1 -> exc Out(-1,)'),
])


# w1 left by break, bare, then nothing (class_mod_super)
ws, s, g = begin([1], 3, 1)
class K085(Base):
    def m(self):
        return super().tag()

    while 1:
        t('b', s)
        break
    v = t('v', s)
t('k', names(K085))
t('m', K085().m())
expect('c085', ([1], 3, 1), "b3 v3 k['m', 'v'] tag'base' m'base'")
ws, s, g = begin([1, 3, 2], 1, 0)
class K085(Base):
    def m(self):
        return super().tag()

    while 1:
        t('b', s)
        break
    v = t('v', s)
t('k', names(K085))
t('m', K085().m())
expect('c085', ([1, 3, 2], 1, 0), "b1 v1 k['m', 'v'] tag'base' m'base'")


# w1 left by break, bare, then stmt (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 0)
class K086(Base):
    def m(self):
        return super().tag()

    while 1:
        t('b', s)
        break
    v = t('v', s)
    u = t('u', g)
t('k', names(K086))
t('m', K086().m())
expect('c086', ([1, 3, 2], 3, 0), "b3 v3 u0 k['m', 'u', 'v'] tag'base' m'base'")
ws, s, g = begin([1], 1, 0)
class K086(Base):
    def m(self):
        return super().tag()

    while 1:
        t('b', s)
        break
    v = t('v', s)
    u = t('u', g)
t('k', names(K086))
t('m', K086().m())
expect('c086', ([1], 1, 0), "b1 v1 u0 k['m', 'u', 'v'] tag'base' m'base'")


# w1 left by test_break, bare, then nothing (class_mod_super)
ws, s, g = begin([3], 1, 0)
class K087(Base):
    def m(self):
        return super().tag()

    while 1:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
t('k', names(K087))
t('m', K087().m())
expect('c087', ([3], 1, 0), "s0 s-1 v-1 k['m', 's', 'v'] tag'base' m'base'")
ws, s, g = begin([3], 0, 0)
class K087(Base):
    def m(self):
        return super().tag()

    while 1:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
t('k', names(K087))
t('m', K087().m())
expect('c087', ([3], 0, 0), "s-1 v-1 k['m', 's', 'v'] tag'base' m'base'")


# w1 left by test_break, bare, then stmt (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 1)
class K088(Base):
    def m(self):
        return super().tag()

    while 1:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
    u = t('u', g)
t('k', names(K088))
t('m', K088().m())
expect('c088', ([1, 3, 2], 3, 1), "s2 s1 s0 v0 u1 k['m', 's', 'u', 'v'] tag'base' m'base'")
ws, s, g = begin([2, 1], 0, 1)
class K088(Base):
    def m(self):
        return super().tag()

    while 1:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
    u = t('u', g)
t('k', names(K088))
t('m', K088().m())
expect('c088', ([2, 1], 0, 1), "s-1 v-1 u1 k['m', 's', 'u', 'v'] tag'base' m'base'")


# w1 left by test_raise, bare, then nothing (class_mod_super)
ws, s, g = begin([1], 1, 0)
try:
    class K089(Base):
        def m(self):
            return super().tag()

        while 1:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
    t('k', names(K089))
    t('m', K089().m())
except Exception as e:
    left(e)
expect('c089', ([1], 1, 0), 's0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 0, 1)
try:
    class K089(Base):
        def m(self):
            return super().tag()

        while 1:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
    t('k', names(K089))
    t('m', K089().m())
except Exception as e:
    left(e)
expect('c089', ([3, 1], 0, 1), 's-1 left Out(-1,)')


# w1 left by test_raise, bare, then stmt (class_mod_super)
ws, s, g = begin([3], 1, 0)
try:
    class K090(Base):
        def m(self):
            return super().tag()

        while 1:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
        u = t('u', g)
    t('k', names(K090))
    t('m', K090().m())
except Exception as e:
    left(e)
expect('c090', ([3], 1, 0), 's0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 1, 1)
try:
    class K090(Base):
        def m(self):
            return super().tag()

        while 1:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
        u = t('u', g)
    t('k', names(K090))
    t('m', K090().m())
except Exception as e:
    left(e)
expect('c090', ([1, 3, 2], 1, 1), 's0 left Out(0,)')


# wT left by break, bare, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 1, 1)
class K091(Base):
    def m(self):
        return super().tag()

    while True:
        t('b', s)
        break
    v = t('v', s)
t('k', names(K091))
t('m', K091().m())
expect('c091', ([3, 1], 1, 1), "b1 v1 k['m', 'v'] tag'base' m'base'")
ws, s, g = begin([1], 3, 1)
class K091(Base):
    def m(self):
        return super().tag()

    while True:
        t('b', s)
        break
    v = t('v', s)
t('k', names(K091))
t('m', K091().m())
expect('c091', ([1], 3, 1), "b3 v3 k['m', 'v'] tag'base' m'base'")


# wT left by break, bare, then stmt (class_mod_super)
ws, s, g = begin([1], 0, 0)
class K092(Base):
    def m(self):
        return super().tag()

    while True:
        t('b', s)
        break
    v = t('v', s)
    u = t('u', g)
t('k', names(K092))
t('m', K092().m())
expect('c092', ([1], 0, 0), "b0 v0 u0 k['m', 'u', 'v'] tag'base' m'base'")
ws, s, g = begin([1], 3, 1)
class K092(Base):
    def m(self):
        return super().tag()

    while True:
        t('b', s)
        break
    v = t('v', s)
    u = t('u', g)
t('k', names(K092))
t('m', K092().m())
expect('c092', ([1], 3, 1), "b3 v3 u1 k['m', 'u', 'v'] tag'base' m'base'")


# wT left by test_break, bare, then nothing (class_mod_super)
ws, s, g = begin([2, 1], 3, 1)
class K093(Base):
    def m(self):
        return super().tag()

    while True:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
t('k', names(K093))
t('m', K093().m())
expect('c093', ([2, 1], 3, 1), "s2 s1 s0 v0 k['m', 's', 'v'] tag'base' m'base'")
ws, s, g = begin([2, 1], 0, 1)
class K093(Base):
    def m(self):
        return super().tag()

    while True:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
t('k', names(K093))
t('m', K093().m())
expect('c093', ([2, 1], 0, 1), "s-1 v-1 k['m', 's', 'v'] tag'base' m'base'")


# wT left by test_break, bare, then stmt (class_mod_super)
ws, s, g = begin([3], 3, 1)
class K094(Base):
    def m(self):
        return super().tag()

    while True:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
    u = t('u', g)
t('k', names(K094))
t('m', K094().m())
expect('c094', ([3], 3, 1), "s2 s1 s0 v0 u1 k['m', 's', 'u', 'v'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
class K094(Base):
    def m(self):
        return super().tag()

    while True:
        s = t('s', s - 1)
        if s < g:
            break
    v = t('v', s)
    u = t('u', g)
t('k', names(K094))
t('m', K094().m())
expect('c094', ([], 0, 0), "s-1 v-1 u0 k['m', 's', 'u', 'v'] tag'base' m'base'")


# wT left by test_raise, bare, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K095(Base):
        def m(self):
            return super().tag()

        while True:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
    t('k', names(K095))
    t('m', K095().m())
except Exception as e:
    left(e)
expect('c095', ([3, 1], 3, 0), 's2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 0)
try:
    class K095(Base):
        def m(self):
            return super().tag()

        while True:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
    t('k', names(K095))
    t('m', K095().m())
except Exception as e:
    left(e)
expect('c095', ([3], 0, 0), 's-1 left Out(-1,)')


# wT left by test_raise, bare, then stmt (class_mod_super)
ws, s, g = begin([2, 1], 3, 1)
try:
    class K096(Base):
        def m(self):
            return super().tag()

        while True:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
        u = t('u', g)
    t('k', names(K096))
    t('m', K096().m())
except Exception as e:
    left(e)
expect('c096', ([2, 1], 3, 1), 's2 s1 s0 left Out(0,)')
ws, s, g = begin([3], 1, 0)
try:
    class K096(Base):
        def m(self):
            return super().tag()

        while True:
            s = t('s', s - 1)
            if s < g:
                raise Out(s)
        v = t('v', s)
        u = t('u', g)
    t('k', names(K096))
    t('m', K096().m())
except Exception as e:
    left(e)
expect('c096', ([3], 1, 0), 's0 s-1 left Out(-1,)')


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
