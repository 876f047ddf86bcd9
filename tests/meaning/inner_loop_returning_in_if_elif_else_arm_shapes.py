# Loops inside loops: an inner while True / while 1 loop that goes round by continue and is
# left only by return, standing in an if arm that has an else or an elif and else, inside an
# outer while x / while ... else / while True / while 1 loop (and in generators the
# generator's own `while True: m = yield`), followed there by nothing or continue; in
# functions, methods and generators.
# Here: the if arm has an elif and an else; in functions and methods.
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


# wT cont_if then return in if_elif_else, outer while_x, then nothing (function)
def c001(a, b, seq):
    src = Src(seq)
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
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((2, 0, [3, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((0, 0, [2]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_elif_else, outer while_x, then nothing (method)
class C002:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C002().run', C002().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_elif_else, outer while_x, then continue (function)
def c003(a, b, seq):
    src = Src(seq)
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

check('c003', c003, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, []), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_elif_else, outer while_x, then continue (method)
class C004:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C004().run', C004().run, [
    ((1, 0, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, [0, 0, 1, 5]), 'p2 pb p2 pb end -> ret None'),
])


# wT cont_if then return in if_elif_else, outer while_else, then nothing (function)
def c005(a, b, seq):
    src = Src(seq)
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

check('c005', c005, [
    ((1, 1, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
])


# wT cont_if then return in if_elif_else, outer while_else, then nothing (method)
class C006:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C006().run', C006().run, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((2, 0, []), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 1, [3, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_elif_else, outer while_else, then continue (function)
def c007(a, b, seq):
    src = Src(seq)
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

check('c007', c007, [
    ((0, 0, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, [0, 0, 1, 5]), 'p2 pb p2 pb oe end -> ret None'),
])


# wT cont_if then return in if_elif_else, outer while_else, then continue (method)
class C008:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C008().run', C008().run, [
    ((0, 0, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
])


# wT cont_if then return in if_elif_else, outer while_True, then nothing (function)
def c009(a, b, seq):
    src = Src(seq)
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

check('c009', c009, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((2, 0, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
])


# wT cont_if then return in if_elif_else, outer while_True, then nothing (method)
class C010:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C010().run', C010().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# wT cont_if then return in if_elif_else, outer while_True, then continue (function)
def c011(a, b, seq):
    src = Src(seq)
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

check('c011', c011, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_elif_else, outer while_True, then continue (method)
class C012:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C012().run', C012().run, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_elif_else, outer while_1, then nothing (function)
def c013(a, b, seq):
    src = Src(seq)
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

check('c013', c013, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_elif_else, outer while_1, then nothing (method)
class C014:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C014().run', C014().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((2, 0, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_elif_else, outer while_1, then continue (function)
def c015(a, b, seq):
    src = Src(seq)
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

check('c015', c015, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if then return in if_elif_else, outer while_1, then continue (method)
class C016:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C016().run', C016().run, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if_s then return in if_elif_else, outer while_x, then nothing (function)
def c017(a, b, seq):
    src = Src(seq)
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

check('c017', c017, [
    ((1, 1, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((2, 1, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((0, 1, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
])


# wT cont_if_s then return in if_elif_else, outer while_x, then nothing (method)
class C018:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C018().run', C018().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, []), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if_s then return in if_elif_else, outer while_x, then continue (function)
def c019(a, b, seq):
    src = Src(seq)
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

check('c019', c019, [
    ((1, 0, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [2]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if_s then return in if_elif_else, outer while_x, then continue (method)
class C020:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C020().run', C020().run, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [0, 0, 1, 5]), 'p2 pb p2 pb end -> ret None'),
])


# wT cont_if_s then return in if_elif_else, outer while_else, then nothing (function)
def c021(a, b, seq):
    src = Src(seq)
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

check('c021', c021, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 0, [1, 0, 2]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if_s then return in if_elif_else, outer while_else, then nothing (method)
class C022:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C022().run', C022().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if_s then return in if_elif_else, outer while_else, then continue (function)
def c023(a, b, seq):
    src = Src(seq)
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

check('c023', c023, [
    ((1, 1, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [0, 0, 1, 5]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if_s then return in if_elif_else, outer while_else, then continue (method)
class C024:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C024().run', C024().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, []), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_if_s then return in if_elif_else, outer while_True, then nothing (function)
def c025(a, b, seq):
    src = Src(seq)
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

check('c025', c025, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if_s then return in if_elif_else, outer while_True, then nothing (method)
class C026:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C026().run', C026().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# wT cont_if_s then return in if_elif_else, outer while_True, then continue (function)
def c027(a, b, seq):
    src = Src(seq)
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

check('c027', c027, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if_s then return in if_elif_else, outer while_True, then continue (method)
class C028:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C028().run', C028().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if_s then return in if_elif_else, outer while_1, then nothing (function)
def c029(a, b, seq):
    src = Src(seq)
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

check('c029', c029, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# wT cont_if_s then return in if_elif_else, outer while_1, then nothing (method)
class C030:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C030().run', C030().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if_s then return in if_elif_else, outer while_1, then continue (function)
def c031(a, b, seq):
    src = Src(seq)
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

check('c031', c031, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_if_s then return in if_elif_else, outer while_1, then continue (method)
class C032:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C032().run', C032().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_elif_else, outer while_x, then nothing (function)
def c033(a, b, seq):
    src = Src(seq)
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

check('c033', c033, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_elif_else, outer while_x, then nothing (method)
class C034:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C034().run', C034().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, []), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [3, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_elif_else, outer while_x, then continue (function)
def c035(a, b, seq):
    src = Src(seq)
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

check('c035', c035, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, [0, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [3, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_elif_else, outer while_x, then continue (method)
class C036:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C036().run', C036().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_elif_else, outer while_else, then nothing (function)
def c037(a, b, seq):
    src = Src(seq)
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

check('c037', c037, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((2, 1, [0, 0, 1, 5]), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 0, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_elif_else, outer while_else, then nothing (method)
class C038:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C038().run', C038().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, [3, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
])


# wT cont_and then return in if_elif_else, outer while_else, then continue (function)
def c039(a, b, seq):
    src = Src(seq)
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

check('c039', c039, [
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, [1, 0, 2]), 'p1 x1 q0 ir1 -> ret 1'),
])


# wT cont_and then return in if_elif_else, outer while_else, then continue (method)
class C040:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C040().run', C040().run, [
    ((0, 0, [0, 1, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((2, 0, [0, 0, 1, 5]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_elif_else, outer while_True, then nothing (function)
def c041(a, b, seq):
    src = Src(seq)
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

check('c041', c041, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((2, 0, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_elif_else, outer while_True, then nothing (method)
class C042:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C042().run', C042().run, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_elif_else, outer while_True, then continue (function)
def c043(a, b, seq):
    src = Src(seq)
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

check('c043', c043, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, [2]), 'dn1 p1 x2 ir2 -> ret 2'),
    ((2, 0, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# wT cont_and then return in if_elif_else, outer while_True, then continue (method)
class C044:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C044().run', C044().run, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_elif_else, outer while_1, then nothing (function)
def c045(a, b, seq):
    src = Src(seq)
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

check('c045', c045, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_elif_else, outer while_1, then nothing (method)
class C046:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C046().run', C046().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((2, 1, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((0, 0, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
])


# wT cont_and then return in if_elif_else, outer while_1, then continue (function)
def c047(a, b, seq):
    src = Src(seq)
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

check('c047', c047, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_and then return in if_elif_else, outer while_1, then continue (method)
class C048:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C048().run', C048().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# wT cont_and_s then return in if_elif_else, outer while_x, then nothing (function)
def c049(a, b, seq):
    src = Src(seq)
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

check('c049', c049, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((2, 1, []), 'p2 pb p2 pb end -> ret None'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc end -> ret None'),
    ((1, 1, [2]), 'p1 x2 ir2 -> ret 2'),
])


# wT cont_and_s then return in if_elif_else, outer while_x, then nothing (method)
class C050:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C050().run', C050().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [0, 0, 1, 5]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
])


# wT cont_and_s then return in if_elif_else, outer while_x, then continue (function)
def c051(a, b, seq):
    src = Src(seq)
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

check('c051', c051, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, [2]), 'p2 pb p2 pb end -> ret None'),
])


# wT cont_and_s then return in if_elif_else, outer while_x, then continue (method)
class C052:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C052().run', C052().run, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [2]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and_s then return in if_elif_else, outer while_else, then nothing (function)
def c053(a, b, seq):
    src = Src(seq)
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

check('c053', c053, [
    ((1, 1, [0, 3]), 'p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and_s then return in if_elif_else, outer while_else, then nothing (method)
class C054:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C054().run', C054().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 0, [3, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [3, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
])


# wT cont_and_s then return in if_elif_else, outer while_else, then continue (function)
def c055(a, b, seq):
    src = Src(seq)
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

check('c055', c055, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((0, 1, [3, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_and_s then return in if_elif_else, outer while_else, then continue (method)
class C056:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C056().run', C056().run, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 1, []), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [2]), 'p2 pb p2 pb oe end -> ret None'),
])


# wT cont_and_s then return in if_elif_else, outer while_True, then nothing (function)
def c057(a, b, seq):
    src = Src(seq)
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

check('c057', c057, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
])


# wT cont_and_s then return in if_elif_else, outer while_True, then nothing (method)
class C058:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C058().run', C058().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((2, 0, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_and_s then return in if_elif_else, outer while_True, then continue (function)
def c059(a, b, seq):
    src = Src(seq)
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

check('c059', c059, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_and_s then return in if_elif_else, outer while_True, then continue (method)
class C060:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C060().run', C060().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_and_s then return in if_elif_else, outer while_1, then nothing (function)
def c061(a, b, seq):
    src = Src(seq)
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

check('c061', c061, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_and_s then return in if_elif_else, outer while_1, then nothing (method)
class C062:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C062().run', C062().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((2, 1, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((0, 0, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
])


# wT cont_and_s then return in if_elif_else, outer while_1, then continue (function)
def c063(a, b, seq):
    src = Src(seq)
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

check('c063', c063, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_and_s then return in if_elif_else, outer while_1, then continue (method)
class C064:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C064().run', C064().run, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_x, then nothing (function)
def c065(a, b, seq):
    src = Src(seq)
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

check('c065', c065, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((2, 1, [2]), 'p2 pb p2 pb end -> ret None'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_x, then nothing (method)
class C066:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C066().run', C066().run, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_x, then continue (function)
def c067(a, b, seq):
    src = Src(seq)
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

check('c067', c067, [
    ((1, 0, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_x, then continue (method)
class C068:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C068().run', C068().run, [
    ((1, 1, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_else, then nothing (function)
def c069(a, b, seq):
    src = Src(seq)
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

check('c069', c069, [
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_else, then nothing (method)
class C070:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C070().run', C070().run, [
    ((1, 1, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [3, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_else, then continue (function)
def c071(a, b, seq):
    src = Src(seq)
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

check('c071', c071, [
    ((0, 0, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((2, 1, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_else, then continue (method)
class C072:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C072().run', C072().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [3, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_True, then nothing (function)
def c073(a, b, seq):
    src = Src(seq)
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

check('c073', c073, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_True, then nothing (method)
class C074:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C074().run', C074().run, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# wT cont_not then return in if_elif_else, outer while_True, then continue (function)
def c075(a, b, seq):
    src = Src(seq)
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

check('c075', c075, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_True, then continue (method)
class C076:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C076().run', C076().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_1, then nothing (function)
def c077(a, b, seq):
    src = Src(seq)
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

check('c077', c077, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((2, 1, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
])


# wT cont_not then return in if_elif_else, outer while_1, then nothing (method)
class C078:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C078().run', C078().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_1, then continue (function)
def c079(a, b, seq):
    src = Src(seq)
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

check('c079', c079, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not then return in if_elif_else, outer while_1, then continue (method)
class C080:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C080().run', C080().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not_s then return in if_elif_else, outer while_x, then nothing (function)
def c081(a, b, seq):
    src = Src(seq)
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

check('c081', c081, [
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 c0 x1 ir1 -> ret 1'),
    ((2, 1, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not_s then return in if_elif_else, outer while_x, then nothing (method)
class C082:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C082().run', C082().run, [
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not_s then return in if_elif_else, outer while_x, then continue (function)
def c083(a, b, seq):
    src = Src(seq)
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

check('c083', c083, [
    ((1, 1, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [0, 0, 1, 5]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not_s then return in if_elif_else, outer while_x, then continue (method)
class C084:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C084().run', C084().run, [
    ((1, 0, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not_s then return in if_elif_else, outer while_else, then nothing (function)
def c085(a, b, seq):
    src = Src(seq)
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

check('c085', c085, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 0, 2]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
])


# wT cont_not_s then return in if_elif_else, outer while_else, then nothing (method)
class C086:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C086().run', C086().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 0, 2]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, [3, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
])


# wT cont_not_s then return in if_elif_else, outer while_else, then continue (function)
def c087(a, b, seq):
    src = Src(seq)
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

check('c087', c087, [
    ((1, 1, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, []), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not_s then return in if_elif_else, outer while_else, then continue (method)
class C088:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C088().run', C088().run, [
    ((1, 0, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 0, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_not_s then return in if_elif_else, outer while_True, then nothing (function)
def c089(a, b, seq):
    src = Src(seq)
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

check('c089', c089, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not_s then return in if_elif_else, outer while_True, then nothing (method)
class C090:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C090().run', C090().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((2, 0, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not_s then return in if_elif_else, outer while_True, then continue (function)
def c091(a, b, seq):
    src = Src(seq)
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

check('c091', c091, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# wT cont_not_s then return in if_elif_else, outer while_True, then continue (method)
class C092:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C092().run', C092().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not_s then return in if_elif_else, outer while_1, then nothing (function)
def c093(a, b, seq):
    src = Src(seq)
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

check('c093', c093, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not_s then return in if_elif_else, outer while_1, then nothing (method)
class C094:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C094().run', C094().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 c0 x3 ir3 -> ret 3'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((0, 0, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
])


# wT cont_not_s then return in if_elif_else, outer while_1, then continue (function)
def c095(a, b, seq):
    src = Src(seq)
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

check('c095', c095, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_not_s then return in if_elif_else, outer while_1, then continue (method)
class C096:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C096().run', C096().run, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_nested then return in if_elif_else, outer while_x, then nothing (function)
def c097(a, b, seq):
    src = Src(seq)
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

check('c097', c097, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 1, []), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [2]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_elif_else, outer while_x, then nothing (method)
class C098:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C098().run', C098().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((0, 1, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_elif_else, outer while_x, then continue (function)
def c099(a, b, seq):
    src = Src(seq)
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

check('c099', c099, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 1, []), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [0, 0, 1, 5]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_elif_else, outer while_x, then continue (method)
class C100:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C100().run', C100().run, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, []), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, []), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_elif_else, outer while_else, then nothing (function)
def c101(a, b, seq):
    src = Src(seq)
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

check('c101', c101, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_elif_else, outer while_else, then nothing (method)
class C102:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C102().run', C102().run, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), 'p1 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested then return in if_elif_else, outer while_else, then continue (function)
def c103(a, b, seq):
    src = Src(seq)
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

check('c103', c103, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((1, 0, [1, 0, 2]), 'p1 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested then return in if_elif_else, outer while_else, then continue (method)
class C104:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C104().run', C104().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_elif_else, outer while_True, then nothing (function)
def c105(a, b, seq):
    src = Src(seq)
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

check('c105', c105, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested then return in if_elif_else, outer while_True, then nothing (method)
class C106:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C106().run', C106().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 1, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_elif_else, outer while_True, then continue (function)
def c107(a, b, seq):
    src = Src(seq)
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

check('c107', c107, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_elif_else, outer while_True, then continue (method)
class C108:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C108().run', C108().run, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_elif_else, outer while_1, then nothing (function)
def c109(a, b, seq):
    src = Src(seq)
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

check('c109', c109, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_elif_else, outer while_1, then nothing (method)
class C110:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C110().run', C110().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_elif_else, outer while_1, then continue (function)
def c111(a, b, seq):
    src = Src(seq)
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

check('c111', c111, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 0, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested then return in if_elif_else, outer while_1, then continue (method)
class C112:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C112().run', C112().run, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested_s then return in if_elif_else, outer while_x, then nothing (function)
def c113(a, b, seq):
    src = Src(seq)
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

check('c113', c113, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((0, 1, [2]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, [3, 0, 1]), 'p1 x3 ir3 -> ret 3'),
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested_s then return in if_elif_else, outer while_x, then nothing (method)
class C114:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C114().run', C114().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((2, 0, [2]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, [2]), 'p1 x2 ir2 -> ret 2'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, [1, 0, 2]), 'p1 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested_s then return in if_elif_else, outer while_x, then continue (function)
def c115(a, b, seq):
    src = Src(seq)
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

check('c115', c115, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [1, 0, 2]), 'p1 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested_s then return in if_elif_else, outer while_x, then continue (method)
class C116:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C116().run', C116().run, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [1, 0, 2]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested_s then return in if_elif_else, outer while_else, then nothing (function)
def c117(a, b, seq):
    src = Src(seq)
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

check('c117', c117, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 1, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested_s then return in if_elif_else, outer while_else, then nothing (method)
class C118:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C118().run', C118().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 1, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), 'p1 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested_s then return in if_elif_else, outer while_else, then continue (function)
def c119(a, b, seq):
    src = Src(seq)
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

check('c119', c119, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, [2]), 'p1 x2 ir2 -> ret 2'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), 'p1 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested_s then return in if_elif_else, outer while_else, then continue (method)
class C120:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C120().run', C120().run, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [1, 0, 2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested_s then return in if_elif_else, outer while_True, then nothing (function)
def c121(a, b, seq):
    src = Src(seq)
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

check('c121', c121, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
])


# wT cont_nested_s then return in if_elif_else, outer while_True, then nothing (method)
class C122:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C122().run', C122().run, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [1, 0, 2]), 'dn1 p1 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested_s then return in if_elif_else, outer while_True, then continue (function)
def c123(a, b, seq):
    src = Src(seq)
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

check('c123', c123, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested_s then return in if_elif_else, outer while_True, then continue (method)
class C124:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C124().run', C124().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 1, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested_s then return in if_elif_else, outer while_1, then nothing (function)
def c125(a, b, seq):
    src = Src(seq)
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

check('c125', c125, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested_s then return in if_elif_else, outer while_1, then nothing (method)
class C126:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C126().run', C126().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 1, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, [1, 0, 2]), 'dn1 p1 x1 q0 ir1 -> ret 1'),
])


# wT cont_nested_s then return in if_elif_else, outer while_1, then continue (function)
def c127(a, b, seq):
    src = Src(seq)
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

check('c127', c127, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_nested_s then return in if_elif_else, outer while_1, then continue (method)
class C128:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C128().run', C128().run, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# wT cont_except then return in if_elif_else, outer while_x, then nothing (function)
def c129(a, b, seq):
    src = Src(seq)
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

check('c129', c129, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 r10 ir10 -> ret 10'),
    ((2, 1, [1, 0, 2]), 'p2 pb p2 pb end -> ret None'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_x, then nothing (method)
class C130:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C130().run', C130().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 x0 x1 r10 ir10 -> ret 10'),
    ((2, 1, [3, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((0, 0, []), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_x, then continue (function)
def c131(a, b, seq):
    src = Src(seq)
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

check('c131', c131, [
    ((1, 0, [0, 3]), 'p1 x0 x3 r3 ir3 -> ret 3'),
    ((0, 1, []), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [1, 0, 2]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_x, then continue (method)
class C132:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C132().run', C132().run, [
    ((1, 1, [0, 3]), 'p1 x0 x3 r3 ir3 -> ret 3'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [1, 0, 2]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_else, then nothing (function)
def c133(a, b, seq):
    src = Src(seq)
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

check('c133', c133, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_else, then nothing (method)
class C134:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C134().run', C134().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 x0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_else, then continue (function)
def c135(a, b, seq):
    src = Src(seq)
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

check('c135', c135, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 x0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, []), 'p2 pb p2 pb oe end -> ret None'),
])


# wT cont_except then return in if_elif_else, outer while_else, then continue (method)
class C136:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C136().run', C136().run, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 r10 ir10 -> ret 10'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_True, then nothing (function)
def c137(a, b, seq):
    src = Src(seq)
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

check('c137', c137, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 r10 ir10 -> ret 10'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_True, then nothing (method)
class C138:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C138().run', C138().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 r10 ir10 -> ret 10'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_True, then continue (function)
def c139(a, b, seq):
    src = Src(seq)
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

check('c139', c139, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 r3 ir3 -> ret 3'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_True, then continue (method)
class C140:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C140().run', C140().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 x3 r3 ir3 -> ret 3'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# wT cont_except then return in if_elif_else, outer while_1, then nothing (function)
def c141(a, b, seq):
    src = Src(seq)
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

check('c141', c141, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 r10 ir10 -> ret 10'),
    ((0, 1, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_1, then nothing (method)
class C142:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C142().run', C142().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 r10 ir10 -> ret 10'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_1, then continue (function)
def c143(a, b, seq):
    src = Src(seq)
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

check('c143', c143, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 r10 ir10 -> ret 10'),
    ((0, 0, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except then return in if_elif_else, outer while_1, then continue (method)
class C144:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C144().run', C144().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 x3 r3 ir3 -> ret 3'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except_s then return in if_elif_else, outer while_x, then nothing (function)
def c145(a, b, seq):
    src = Src(seq)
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

check('c145', c145, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [0, 0, 1, 5]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_except_s then return in if_elif_else, outer while_x, then nothing (method)
class C146:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C146().run', C146().run, [
    ((1, 0, [0, 3]), 'p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc end -> ret None'),
])


# wT cont_except_s then return in if_elif_else, outer while_x, then continue (function)
def c147(a, b, seq):
    src = Src(seq)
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

check('c147', c147, [
    ((1, 0, [0, 3]), 'p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((0, 0, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [3, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_except_s then return in if_elif_else, outer while_x, then continue (method)
class C148:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C148().run', C148().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [0, 1, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [1, 0, 2]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_except_s then return in if_elif_else, outer while_else, then nothing (function)
def c149(a, b, seq):
    src = Src(seq)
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

check('c149', c149, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_except_s then return in if_elif_else, outer while_else, then nothing (method)
class C150:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C150().run', C150().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 0, [3, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_except_s then return in if_elif_else, outer while_else, then continue (function)
def c151(a, b, seq):
    src = Src(seq)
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

check('c151', c151, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 0, [1, 0, 2]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [0, 0, 1, 5]), 'p2 pb p2 pb oe end -> ret None'),
])


# wT cont_except_s then return in if_elif_else, outer while_else, then continue (method)
class C152:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C152().run', C152().run, [
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 0, [3, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [1, 0, 2]), 'p2 pb p2 pb oe end -> ret None'),
])


# wT cont_except_s then return in if_elif_else, outer while_True, then nothing (function)
def c153(a, b, seq):
    src = Src(seq)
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

check('c153', c153, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except_s then return in if_elif_else, outer while_True, then nothing (method)
class C154:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C154().run', C154().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
])


# wT cont_except_s then return in if_elif_else, outer while_True, then continue (function)
def c155(a, b, seq):
    src = Src(seq)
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

check('c155', c155, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except_s then return in if_elif_else, outer while_True, then continue (method)
class C156:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C156().run', C156().run, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except_s then return in if_elif_else, outer while_1, then nothing (function)
def c157(a, b, seq):
    src = Src(seq)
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

check('c157', c157, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except_s then return in if_elif_else, outer while_1, then nothing (method)
class C158:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C158().run', C158().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except_s then return in if_elif_else, outer while_1, then continue (function)
def c159(a, b, seq):
    src = Src(seq)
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

check('c159', c159, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# wT cont_except_s then return in if_elif_else, outer while_1, then continue (method)
class C160:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C160().run', C160().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_x, then nothing (function)
def c161(a, b, seq):
    src = Src(seq)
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

check('c161', c161, [
    ((1, 0, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_x, then nothing (method)
class C162:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C162().run', C162().run, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((2, 1, []), 'p2 pb p2 pb end -> ret None'),
    ((0, 1, [0, 1, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_x, then continue (function)
def c163(a, b, seq):
    src = Src(seq)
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

check('c163', c163, [
    ((1, 0, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [3, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_x, then continue (method)
class C164:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C164().run', C164().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [3, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_else, then nothing (function)
def c165(a, b, seq):
    src = Src(seq)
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

check('c165', c165, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 1, [0, 1, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_else, then nothing (method)
class C166:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C166().run', C166().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [3, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
])


# w1 cont_if then return in if_elif_else, outer while_else, then continue (function)
def c167(a, b, seq):
    src = Src(seq)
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

check('c167', c167, [
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_else, then continue (method)
class C168:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C168().run', C168().run, [
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_True, then nothing (function)
def c169(a, b, seq):
    src = Src(seq)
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

check('c169', c169, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_True, then nothing (method)
class C170:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C170().run', C170().run, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_True, then continue (function)
def c171(a, b, seq):
    src = Src(seq)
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

check('c171', c171, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_True, then continue (method)
class C172:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C172().run', C172().run, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# w1 cont_if then return in if_elif_else, outer while_1, then nothing (function)
def c173(a, b, seq):
    src = Src(seq)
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

check('c173', c173, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_1, then nothing (method)
class C174:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C174().run', C174().run, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((2, 0, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_1, then continue (function)
def c175(a, b, seq):
    src = Src(seq)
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

check('c175', c175, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if then return in if_elif_else, outer while_1, then continue (method)
class C176:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C176().run', C176().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_x, then nothing (function)
def c177(a, b, seq):
    src = Src(seq)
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

check('c177', c177, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_x, then nothing (method)
class C178:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C178().run', C178().run, [
    ((1, 0, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [1, 0, 2]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_x, then continue (function)
def c179(a, b, seq):
    src = Src(seq)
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

check('c179', c179, [
    ((1, 1, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_x, then continue (method)
class C180:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C180().run', C180().run, [
    ((1, 1, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [1, 0, 2]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_else, then nothing (function)
def c181(a, b, seq):
    src = Src(seq)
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

check('c181', c181, [
    ((1, 1, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((2, 1, [3, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((0, 0, []), 'p0 pc p0 pc oe end -> ret None'),
])


# w1 cont_if_s then return in if_elif_else, outer while_else, then nothing (method)
class C182:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C182().run', C182().run, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((2, 0, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 0, []), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_else, then continue (function)
def c183(a, b, seq):
    src = Src(seq)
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

check('c183', c183, [
    ((1, 0, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [3, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_else, then continue (method)
class C184:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C184().run', C184().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, []), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [1, 0, 2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_True, then nothing (function)
def c185(a, b, seq):
    src = Src(seq)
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

check('c185', c185, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_True, then nothing (method)
class C186:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C186().run', C186().run, [
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((2, 0, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_True, then continue (function)
def c187(a, b, seq):
    src = Src(seq)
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

check('c187', c187, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_True, then continue (method)
class C188:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C188().run', C188().run, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_1, then nothing (function)
def c189(a, b, seq):
    src = Src(seq)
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

check('c189', c189, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_1, then nothing (method)
class C190:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C190().run', C190().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_1, then continue (function)
def c191(a, b, seq):
    src = Src(seq)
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

check('c191', c191, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_if_s then return in if_elif_else, outer while_1, then continue (method)
class C192:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C192().run', C192().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_elif_else, outer while_x, then nothing (function)
def c193(a, b, seq):
    src = Src(seq)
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

check('c193', c193, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((2, 1, [3, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((0, 0, [0, 3]), 'p0 pc p0 pc end -> ret None'),
])


# w1 cont_and then return in if_elif_else, outer while_x, then nothing (method)
class C194:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C194().run', C194().run, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb end -> ret None'),
    ((0, 0, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_elif_else, outer while_x, then continue (function)
def c195(a, b, seq):
    src = Src(seq)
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

check('c195', c195, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_elif_else, outer while_x, then continue (method)
class C196:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C196().run', C196().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [3, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_elif_else, outer while_else, then nothing (function)
def c197(a, b, seq):
    src = Src(seq)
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

check('c197', c197, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((2, 1, [3, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((0, 1, [1, 0, 2]), 'p0 pc p0 pc oe end -> ret None'),
])


# w1 cont_and then return in if_elif_else, outer while_else, then nothing (method)
class C198:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C198().run', C198().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((2, 0, [2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 q0 ir0 -> ret 0'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
])


# w1 cont_and then return in if_elif_else, outer while_else, then continue (function)
def c199(a, b, seq):
    src = Src(seq)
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

check('c199', c199, [
    ((0, 0, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((2, 1, [1, 0, 2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_elif_else, outer while_else, then continue (method)
class C200:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C200().run', C200().run, [
    ((0, 0, [1, 0, 2]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((2, 1, [1, 0, 2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_elif_else, outer while_True, then nothing (function)
def c201(a, b, seq):
    src = Src(seq)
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

check('c201', c201, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((2, 0, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_elif_else, outer while_True, then nothing (method)
class C202:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C202().run', C202().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, [2]), 'dn1 p1 x2 ir2 -> ret 2'),
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# w1 cont_and then return in if_elif_else, outer while_True, then continue (function)
def c203(a, b, seq):
    src = Src(seq)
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

check('c203', c203, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_elif_else, outer while_True, then continue (method)
class C204:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C204().run', C204().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 0, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# w1 cont_and then return in if_elif_else, outer while_1, then nothing (function)
def c205(a, b, seq):
    src = Src(seq)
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

check('c205', c205, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_elif_else, outer while_1, then nothing (method)
class C206:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C206().run', C206().run, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_elif_else, outer while_1, then continue (function)
def c207(a, b, seq):
    src = Src(seq)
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

check('c207', c207, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 0, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_and then return in if_elif_else, outer while_1, then continue (method)
class C208:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C208().run', C208().run, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
])


# w1 cont_and_s then return in if_elif_else, outer while_x, then nothing (function)
def c209(a, b, seq):
    src = Src(seq)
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

check('c209', c209, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, [0, 3]), 'p1 x0 q1 c0 x3 ir3 -> ret 3'),
])


# w1 cont_and_s then return in if_elif_else, outer while_x, then nothing (method)
class C210:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C210().run', C210().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((2, 1, [3, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((0, 1, [2]), 'p0 pc p0 pc end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_and_s then return in if_elif_else, outer while_x, then continue (function)
def c211(a, b, seq):
    src = Src(seq)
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

check('c211', c211, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((0, 1, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [0, 0, 1, 5]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, [0, 3]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_and_s then return in if_elif_else, outer while_x, then continue (method)
class C212:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C212().run', C212().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((0, 0, [2]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [3, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, [3, 0, 1]), 'p1 x3 ir3 -> ret 3'),
])


# w1 cont_and_s then return in if_elif_else, outer while_else, then nothing (function)
def c213(a, b, seq):
    src = Src(seq)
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

check('c213', c213, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_and_s then return in if_elif_else, outer while_else, then nothing (method)
class C214:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C214().run', C214().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((2, 0, [0, 0, 1, 5]), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_and_s then return in if_elif_else, outer while_else, then continue (function)
def c215(a, b, seq):
    src = Src(seq)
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

check('c215', c215, [
    ((1, 1, [0, 3]), 'p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_and_s then return in if_elif_else, outer while_else, then continue (method)
class C216:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C216().run', C216().run, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_and_s then return in if_elif_else, outer while_True, then nothing (function)
def c217(a, b, seq):
    src = Src(seq)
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

check('c217', c217, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((2, 0, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, [2]), 'dn1 p1 x2 ir2 -> ret 2'),
])


# w1 cont_and_s then return in if_elif_else, outer while_True, then nothing (method)
class C218:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C218().run', C218().run, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
])


# w1 cont_and_s then return in if_elif_else, outer while_True, then continue (function)
def c219(a, b, seq):
    src = Src(seq)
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

check('c219', c219, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_and_s then return in if_elif_else, outer while_True, then continue (method)
class C220:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C220().run', C220().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 0, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_and_s then return in if_elif_else, outer while_1, then nothing (function)
def c221(a, b, seq):
    src = Src(seq)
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

check('c221', c221, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_and_s then return in if_elif_else, outer while_1, then nothing (method)
class C222:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C222().run', C222().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_and_s then return in if_elif_else, outer while_1, then continue (function)
def c223(a, b, seq):
    src = Src(seq)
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

check('c223', c223, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((0, 0, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_and_s then return in if_elif_else, outer while_1, then continue (method)
class C224:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C224().run', C224().run, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_x, then nothing (function)
def c225(a, b, seq):
    src = Src(seq)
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

check('c225', c225, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [0, 1, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, [1, 0, 2]), 'p2 pb p2 pb end -> ret None'),
])


# w1 cont_not then return in if_elif_else, outer while_x, then nothing (method)
class C226:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C226().run', C226().run, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb end -> ret None'),
    ((0, 1, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_x, then continue (function)
def c227(a, b, seq):
    src = Src(seq)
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

check('c227', c227, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [0, 0, 1, 5]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_x, then continue (method)
class C228:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C228().run', C228().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, []), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_else, then nothing (function)
def c229(a, b, seq):
    src = Src(seq)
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

check('c229', c229, [
    ((1, 1, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((2, 0, []), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 0, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_else, then nothing (method)
class C230:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C230().run', C230().run, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 1, [3, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_else, then continue (function)
def c231(a, b, seq):
    src = Src(seq)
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

check('c231', c231, [
    ((0, 0, []), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 ir1 -> ret 1'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_else, then continue (method)
class C232:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C232().run', C232().run, [
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((2, 1, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_True, then nothing (function)
def c233(a, b, seq):
    src = Src(seq)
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

check('c233', c233, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((2, 0, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_True, then nothing (method)
class C234:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C234().run', C234().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# w1 cont_not then return in if_elif_else, outer while_True, then continue (function)
def c235(a, b, seq):
    src = Src(seq)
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

check('c235', c235, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 1, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# w1 cont_not then return in if_elif_else, outer while_True, then continue (method)
class C236:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C236().run', C236().run, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_1, then nothing (function)
def c237(a, b, seq):
    src = Src(seq)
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

check('c237', c237, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_1, then nothing (method)
class C238:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C238().run', C238().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 x1 ir1 -> ret 1'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_1, then continue (function)
def c239(a, b, seq):
    src = Src(seq)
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

check('c239', c239, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 ir1 -> ret 1'),
    ((0, 0, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not then return in if_elif_else, outer while_1, then continue (method)
class C240:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C240().run', C240().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_x, then nothing (function)
def c241(a, b, seq):
    src = Src(seq)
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

check('c241', c241, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 c0 x1 ir1 -> ret 1'),
    ((2, 1, [3, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((0, 0, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_x, then nothing (method)
class C242:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C242().run', C242().run, [
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 c0 x1 ir1 -> ret 1'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((0, 1, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
])


# w1 cont_not_s then return in if_elif_else, outer while_x, then continue (function)
def c243(a, b, seq):
    src = Src(seq)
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

check('c243', c243, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_x, then continue (method)
class C244:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C244().run', C244().run, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_else, then nothing (function)
def c245(a, b, seq):
    src = Src(seq)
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

check('c245', c245, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((2, 0, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 1, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_else, then nothing (method)
class C246:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C246().run', C246().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 c0 x1 ir1 -> ret 1'),
    ((2, 0, [2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
])


# w1 cont_not_s then return in if_elif_else, outer while_else, then continue (function)
def c247(a, b, seq):
    src = Src(seq)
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

check('c247', c247, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_else, then continue (method)
class C248:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C248().run', C248().run, [
    ((1, 1, [0, 3]), 'p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_True, then nothing (function)
def c249(a, b, seq):
    src = Src(seq)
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

check('c249', c249, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_True, then nothing (method)
class C250:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C250().run', C250().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((2, 0, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_True, then continue (function)
def c251(a, b, seq):
    src = Src(seq)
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

check('c251', c251, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_True, then continue (method)
class C252:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C252().run', C252().run, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_1, then nothing (function)
def c253(a, b, seq):
    src = Src(seq)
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

check('c253', c253, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_1, then nothing (method)
class C254:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C254().run', C254().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_1, then continue (function)
def c255(a, b, seq):
    src = Src(seq)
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

check('c255', c255, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_not_s then return in if_elif_else, outer while_1, then continue (method)
class C256:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C256().run', C256().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 ir1 -> ret 1'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_nested then return in if_elif_else, outer while_x, then nothing (function)
def c257(a, b, seq):
    src = Src(seq)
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

check('c257', c257, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), 'p1 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested then return in if_elif_else, outer while_x, then nothing (method)
class C258:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C258().run', C258().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((2, 0, []), 'p2 pb p2 pb end -> ret None'),
    ((0, 1, [2]), 'p0 pc p0 pc end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_elif_else, outer while_x, then continue (function)
def c259(a, b, seq):
    src = Src(seq)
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

check('c259', c259, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 0, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 q0 ir0 -> ret 0'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, [2]), 'p1 x2 ir2 -> ret 2'),
])


# w1 cont_nested then return in if_elif_else, outer while_x, then continue (method)
class C260:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C260().run', C260().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 x0 q1 x1 q1 x5 ir5 -> ret 5'),
    ((0, 0, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, []), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_elif_else, outer while_else, then nothing (function)
def c261(a, b, seq):
    src = Src(seq)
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

check('c261', c261, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, [0, 3]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_elif_else, outer while_else, then nothing (method)
class C262:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C262().run', C262().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_elif_else, outer while_else, then continue (function)
def c263(a, b, seq):
    src = Src(seq)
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

check('c263', c263, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), 'p1 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested then return in if_elif_else, outer while_else, then continue (method)
class C264:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C264().run', C264().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [2]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((1, 0, [1, 0, 2]), 'p1 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested then return in if_elif_else, outer while_True, then nothing (function)
def c265(a, b, seq):
    src = Src(seq)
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

check('c265', c265, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_elif_else, outer while_True, then nothing (method)
class C266:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C266().run', C266().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_elif_else, outer while_True, then continue (function)
def c267(a, b, seq):
    src = Src(seq)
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

check('c267', c267, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_elif_else, outer while_True, then continue (method)
class C268:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C268().run', C268().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 0, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_elif_else, outer while_1, then nothing (function)
def c269(a, b, seq):
    src = Src(seq)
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

check('c269', c269, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_elif_else, outer while_1, then nothing (method)
class C270:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C270().run', C270().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 x3 ir3 -> ret 3'),
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested then return in if_elif_else, outer while_1, then continue (function)
def c271(a, b, seq):
    src = Src(seq)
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

check('c271', c271, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q1 x1 q1 x2 ir2 -> ret 2'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested then return in if_elif_else, outer while_1, then continue (method)
class C272:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C272().run', C272().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 1, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
    ((1, 0, [3, 0, 1]), 'dn1 p1 x3 ir3 -> ret 3'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_x, then nothing (function)
def c273(a, b, seq):
    src = Src(seq)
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

check('c273', c273, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((0, 0, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_x, then nothing (method)
class C274:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C274().run', C274().run, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((2, 1, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((0, 1, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((1, 0, [1, 0, 2]), 'p1 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_x, then continue (function)
def c275(a, b, seq):
    src = Src(seq)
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

check('c275', c275, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((0, 0, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, [1, 0, 2]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_x, then continue (method)
class C276:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C276().run', C276().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [0, 1, 0, 1]), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_else, then nothing (function)
def c277(a, b, seq):
    src = Src(seq)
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

check('c277', c277, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 q1 c1 x1 q1 c1 x2 ir2 -> ret 2'),
    ((2, 1, [3, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((0, 1, []), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_else, then nothing (method)
class C278:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C278().run', C278().run, [
    ((1, 1, [0, 3]), 'p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, []), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_else, then continue (function)
def c279(a, b, seq):
    src = Src(seq)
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

check('c279', c279, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((0, 0, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, [2]), 'p1 x2 ir2 -> ret 2'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, [1, 1, 2, 0, 2, 3]), 'p1 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_else, then continue (method)
class C280:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C280().run', C280().run, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((0, 0, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, [3, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_True, then nothing (function)
def c281(a, b, seq):
    src = Src(seq)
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

check('c281', c281, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((0, 1, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_True, then nothing (method)
class C282:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C282().run', C282().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 q1 c0 x3 ir3 -> ret 3'),
    ((2, 1, [3, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_True, then continue (function)
def c283(a, b, seq):
    src = Src(seq)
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

check('c283', c283, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [1, 0, 2]), 'dn1 p1 x1 q0 ir1 -> ret 1'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_True, then continue (method)
class C284:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C284().run', C284().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((0, 0, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_1, then nothing (function)
def c285(a, b, seq):
    src = Src(seq)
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

check('c285', c285, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 1, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_1, then nothing (method)
class C286:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C286().run', C286().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_1, then continue (function)
def c287(a, b, seq):
    src = Src(seq)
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

check('c287', c287, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_nested_s then return in if_elif_else, outer while_1, then continue (method)
class C288:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C288().run', C288().run, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), 'dn1 p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_except then return in if_elif_else, outer while_x, then nothing (function)
def c289(a, b, seq):
    src = Src(seq)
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

check('c289', c289, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [0, 0, 1, 5]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_except then return in if_elif_else, outer while_x, then nothing (method)
class C290:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C290().run', C290().run, [
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 x1 r10 ir10 -> ret 10'),
    ((0, 0, [0, 1, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb end -> ret None'),
])


# w1 cont_except then return in if_elif_else, outer while_x, then continue (function)
def c291(a, b, seq):
    src = Src(seq)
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

check('c291', c291, [
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [1, 0, 2]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [2]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_except then return in if_elif_else, outer while_x, then continue (method)
class C292:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C292().run', C292().run, [
    ((1, 1, [0, 3]), 'p1 x0 x3 r3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc p0 pc end -> ret None'),
    ((2, 0, []), 'p2 pb p2 pb end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_except then return in if_elif_else, outer while_else, then nothing (function)
def c293(a, b, seq):
    src = Src(seq)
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

check('c293', c293, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 r10 ir10 -> ret 10'),
    ((0, 0, [3, 0, 1]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, []), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_except then return in if_elif_else, outer while_else, then nothing (method)
class C294:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C294().run', C294().run, [
    ((1, 1, [0, 3]), 'p1 x0 x3 r3 ir3 -> ret 3'),
    ((0, 0, []), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [0, 3]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_except then return in if_elif_else, outer while_else, then continue (function)
def c295(a, b, seq):
    src = Src(seq)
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

check('c295', c295, [
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [3, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_except then return in if_elif_else, outer while_else, then continue (method)
class C296:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C296().run', C296().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, []), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_except then return in if_elif_else, outer while_True, then nothing (function)
def c297(a, b, seq):
    src = Src(seq)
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

check('c297', c297, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 r10 ir10 -> ret 10'),
    ((2, 0, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((0, 1, [0, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
])


# w1 cont_except then return in if_elif_else, outer while_True, then nothing (method)
class C298:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C298().run', C298().run, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 r3 ir3 -> ret 3'),
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_except then return in if_elif_else, outer while_True, then continue (function)
def c299(a, b, seq):
    src = Src(seq)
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

check('c299', c299, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 r3 ir3 -> ret 3'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_except then return in if_elif_else, outer while_True, then continue (method)
class C300:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C300().run', C300().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_except then return in if_elif_else, outer while_1, then nothing (function)
def c301(a, b, seq):
    src = Src(seq)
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

check('c301', c301, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 r10 ir10 -> ret 10'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((0, 1, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
])


# w1 cont_except then return in if_elif_else, outer while_1, then nothing (method)
class C302:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C302().run', C302().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 r10 ir10 -> ret 10'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 1, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_except then return in if_elif_else, outer while_1, then continue (function)
def c303(a, b, seq):
    src = Src(seq)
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

check('c303', c303, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_except then return in if_elif_else, outer while_1, then continue (method)
class C304:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C304().run', C304().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 r10 ir10 -> ret 10'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_x, then nothing (function)
def c305(a, b, seq):
    src = Src(seq)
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

check('c305', c305, [
    ((1, 1, [0, 3]), 'p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((0, 1, [0, 1, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [2]), 'p2 pb p2 pb end -> ret None'),
])


# w1 cont_except_s then return in if_elif_else, outer while_x, then nothing (method)
class C306:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C306().run', C306().run, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [0, 0, 1, 5]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_x, then continue (function)
def c307(a, b, seq):
    src = Src(seq)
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

check('c307', c307, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 0, [0, 3]), 'p0 pc p0 pc end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 pb p2 pb end -> ret None'),
])


# w1 cont_except_s then return in if_elif_else, outer while_x, then continue (method)
class C308:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C308().run', C308().run, [
    ((1, 1, [0, 3]), 'p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((0, 1, [2]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, []), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_else, then nothing (function)
def c309(a, b, seq):
    src = Src(seq)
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

check('c309', c309, [
    ((1, 0, [0, 1, 0, 1]), 'p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [2]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [0, 0, 1, 5]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_else, then nothing (method)
class C310:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C310().run', C310().run, [
    ((1, 0, [0, 3]), 'p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((0, 0, [1, 0, 2]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 0, []), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_else, then continue (function)
def c311(a, b, seq):
    src = Src(seq)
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

check('c311', c311, [
    ((1, 1, [0, 3]), 'p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((0, 0, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((2, 1, [3, 0, 1]), 'p2 pb p2 pb oe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_else, then continue (method)
class C312:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C312().run', C312().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [0, 3]), 'p0 pc p0 pc oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, []), 'p2 pb p2 pb oe end -> ret None'),
])


# w1 cont_except_s then return in if_elif_else, outer while_True, then nothing (function)
def c313(a, b, seq):
    src = Src(seq)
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

check('c313', c313, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_True, then nothing (method)
class C314:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C314().run', C314().run, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_True, then continue (function)
def c315(a, b, seq):
    src = Src(seq)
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

check('c315', c315, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_True, then continue (method)
class C316:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C316().run', C316().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_1, then nothing (function)
def c317(a, b, seq):
    src = Src(seq)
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

check('c317', c317, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((0, 0, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_1, then nothing (method)
class C318:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C318().run', C318().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 z0 x0 z0 x1 r10 ir10 -> ret 10'),
    ((2, 0, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_1, then continue (function)
def c319(a, b, seq):
    src = Src(seq)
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

check('c319', c319, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 z0 x3 r3 ir3 -> ret 3'),
    ((0, 0, []), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 1, []), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


# w1 cont_except_s then return in if_elif_else, outer while_1, then continue (method)
class C320:
    def run(self, a, b, seq):
        src = Src(seq)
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

check('C320().run', C320().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 z0 x1 r10 ir10 -> ret 10'),
    ((0, 0, [2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((2, 0, [1, 0, 2]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
])


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
