# A for or while loop whose else clause holds an inner loop (while 1, while True, while TEST,
# for) left by break or by return, then an if/elif/else, if/elif, if/else or if, a try or a
# with (all of it bare in the clause or in an if arm there); the outer loop left by break, by
# continue in its body or neither; nothing, a statement or a return after it.
# Here: every pair of values of those dimensions, at module level, in functions,
# methods, generators and class bodies (in a function or at module level, with and
# without a method using super()), the inner loop in an if arm of the else
# clause.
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


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then return (class_mod)
ws, s, g = begin([2, 1], 3, 1)
try:
    class K001:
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
        raise Out('ret')
    t('k', names(K001))
except Exception as e:
    left(e)
expect('c001', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 ce wb0 cx left Out('ret',)")
ws, s, g = begin([3], 1, 1)
try:
    class K001:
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
        raise Out('ret')
    t('k', names(K001))
except Exception as e:
    left(e)
expect('c001', ([3], 1, 1), "w3 left Out('ret',)")
ws, s, g = begin([], 0, 1)
try:
    class K001:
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
        raise Out('ret')
    t('k', names(K001))
except Exception as e:
    left(e)
expect('c001', ([], 0, 1), "left Out('ret',)")


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then stmt (class_func)
def c002(*args):
    class K002:
        ws, s, g = args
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
    t('k', names(K002))

check('c002', c002, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([], 0, 0), "after k['g', 's', 'ws'] -> ret None"),
])


# while_else, else clause: wTest left by break in an if arm, then if_elif_else; outer left by continue, then stmt (method)
class C003:
    def run(self, ws, s, g):
        i = 0
        while i < len(ws):
            w = ws[i]
            i += 1
            if w == 3:
                continue
            t('w', w)
        else:
            if s:
                while s > 0:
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

check('C003().run', C003().run, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 g1 g1 after -> ret None'),
    (([2, 1], 1, 0), 'w2 w1 s0 g0 g3 after -> ret None'),
    (([], 0, 0), 'after -> ret None'),
])


# for_else, else clause: for left by return in an if arm, then if_else; outer left by neither, then return (class_mod_super)
ws, s, g = begin([2, 1], 3, 0)
try:
    class K004(Base):
        def m(self):
            return super().tag()

        for w in ws:
            t('w', w)
        else:
            if s:
                for v in range(3):
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                if t('g', g):
                    t('g1')
                else:
                    t('g3')
        raise Out('ret')
    t('k', names(K004))
    t('m', K004().m())
except Exception as e:
    left(e)
expect('c004', ([2, 1], 3, 0), "w2 w1 s2 s1 s0 g0 g3 left Out('ret',)")
ws, s, g = begin([], 3, 1)
try:
    class K004(Base):
        def m(self):
            return super().tag()

        for w in ws:
            t('w', w)
        else:
            if s:
                for v in range(3):
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                if t('g', g):
                    t('g1')
                else:
                    t('g3')
        raise Out('ret')
    t('k', names(K004))
    t('m', K004().m())
except Exception as e:
    left(e)
expect('c004', ([], 3, 1), 's2 s1 s0 left Out(0,)')
ws, s, g = begin([2, 1], 0, 1)
try:
    class K004(Base):
        def m(self):
            return super().tag()

        for w in ws:
            t('w', w)
        else:
            if s:
                for v in range(3):
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                if t('g', g):
                    t('g1')
                else:
                    t('g3')
        raise Out('ret')
    t('k', names(K004))
    t('m', K004().m())
except Exception as e:
    left(e)
expect('c004', ([2, 1], 0, 1), "w2 w1 left Out('ret',)")


# for_else, else clause: wTest left by return in an if arm, then if_only; outer left by break, then nothing (generator)
def c005(ws, s, g):
    for w in ws:
        yield t('w', w)
        if w == 3:
            break
    else:
        if s:
            while s > 0:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c005', c005, [
    (([1], 3, 0), 'w1 <1 s2 s1 s0 g0 -> ret None'),
    (([3, 1], 0, 0), 'w3 <3 -> ret None'),
    (([], 1, 1), 's0 ir0 -> ret 0'),
    (([2, 1], 0, 0), 'w2 <2 w1 <1 -> ret None'),
])


# for_else, else clause: wTest left by break in an if arm, then with; outer left by continue, then return (class_func)
def c006(*args):
    class K006:
        ws, s, g = args
        for w in ws:
            if w == 3:
                continue
            t('w', w)
        else:
            if s:
                while s > 0:
                    s = t('s', s - 1)
                    if s < g:
                        break
                with Ctx():
                    t('wb', s)
        raise Out('ret')
    t('k', names(K006))

check('c006', c006, [
    (([3, 1], 3, 1), "w1 s2 s1 s0 ce wb0 cx -> exc Out('ret',)"),
    (([3, 1], 0, 0), "w1 -> exc Out('ret',)"),
    (([], 3, 0), "s2 s1 s0 ce wb0 cx -> exc Out('ret',)"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif_else; outer left by neither, then return (module)
ws, s, g = begin([3], 1, 0)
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
            else:
                t('g3')
    raise Out('ret')
except Exception as e:
    left(e)
expect('c007', ([3], 1, 0), "w3 s0 s-1 g0 g2 left Out('ret',)")
ws, s, g = begin([3, 1], 1, 1)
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
            else:
                t('g3')
    raise Out('ret')
except Exception as e:
    left(e)
expect('c007', ([3, 1], 1, 1), "w3 w1 s0 g1 g1 left Out('ret',)")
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
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
            else:
                t('g3')
    raise Out('ret')
except Exception as e:
    left(e)
expect('c007', ([3, 1], 0, 0), "w3 w1 left Out('ret',)")


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then return (class_func_super)
def c008(*args):
    class K008(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
        raise Out('ret')
    t('k', names(K008))
    t('m', K008().m())

check('c008', c008, [
    (([2, 1], 3, 0), "w2 w1 s2 s1 s0 s-1 g0 g2 -> exc Out('ret',)"),
    (([3, 1], 3, 1), "w3 -> exc Out('ret',)"),
    (([], 1, 1), "s0 g1 g1 -> exc Out('ret',)"),
    (([], 0, 1), " -> exc Out('ret',)"),
])


# while_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then stmt (function)
def c009(ws, s, g):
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

check('c009', c009, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 1), 'after -> ret None'),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    class K010(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K010))
    t('m', K010().m())
except Exception as e:
    left(e)
expect('c010', ([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 0, 0)
try:
    class K010(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K010))
    t('m', K010().m())
except Exception as e:
    left(e)
expect('c010', ([3, 1], 0, 0), "w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then if_elif_else; outer left by break, then return (function)
def c011(ws, s, g):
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

check('c011', c011, [
    (([1], 1, 0), 'w1 s0 s-1 g0 g2 ret-1 -> ret -1'),
    (([1, 3, 2], 0, 0), 'w1 w3 ret0 -> ret 0'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 g1 g1 ret0 -> ret 0'),
    (([1], 0, 0), 'w1 ret0 -> ret 0'),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then stmt (generator)
def c012(ws, s, g):
    for w in ws:
        yield t('w', w)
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
    yield t('after')

check('c012', c012, [
    (([3], 3, 0), 'w3 <3 s2 s1 s0 s-1 g0 g2 after <None -> ret None'),
    (([3, 1], 1, 1), 'w3 <3 w1 <1 s0 g1 g1 after <None -> ret None'),
    (([1, 3, 2], 0, 0), 'w1 <1 w3 <3 w2 <2 after <None -> ret None'),
])


# for_else, else clause: for left by return in an if arm, then if_elif_else; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([1], 3, 0)
try:
    class K013(Base):
        def m(self):
            return super().tag()

        for w in ws:
            t('w', w)
        else:
            if s:
                for v in range(3):
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                if t('g', g):
                    t('g1')
                elif s:
                    t('g2')
                else:
                    t('g3')
        t('after')
    t('k', names(K013))
    t('m', K013().m())
except Exception as e:
    left(e)
expect('c013', ([1], 3, 0), "w1 s2 s1 s0 g0 g3 after k['m', 's', 'v', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 1, 0)
try:
    class K013(Base):
        def m(self):
            return super().tag()

        for w in ws:
            t('w', w)
        else:
            if s:
                for v in range(3):
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                if t('g', g):
                    t('g1')
                elif s:
                    t('g2')
                else:
                    t('g3')
        t('after')
    t('k', names(K013))
    t('m', K013().m())
except Exception as e:
    left(e)
expect('c013', ([3, 1], 1, 0), 'w3 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([2, 1], 0, 0)
try:
    class K013(Base):
        def m(self):
            return super().tag()

        for w in ws:
            t('w', w)
        else:
            if s:
                for v in range(3):
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                if t('g', g):
                    t('g1')
                elif s:
                    t('g2')
                else:
                    t('g3')
        t('after')
    t('k', names(K013))
    t('m', K013().m())
except Exception as e:
    left(e)
expect('c013', ([2, 1], 0, 0), "w2 w1 after k['m', 'w'] tag'base' m'base'")


# while_else, else clause: wT left by return in an if arm, then if_else; outer left by break, then return (method)
class C014:
    def run(self, ws, s, g):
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

check('C014().run', C014().run, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 ir-1 -> ret -1'),
    (([3, 1], 0, 0), 'w3 ret0 -> ret 0'),
    (([2, 1], 0, 1), 'w2 w1 ret0 -> ret 0'),
])


# while_else, else clause: wT left by break in an if arm, then if_else; outer left by break, then nothing (class_func)
def c015(*args):
    class K015:
        ws, s, g = args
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
    t('k', names(K015))

check('c015', c015, [
    (([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g3 k['g', 'i', 's', 'w', 'ws'] -> ret None"),
    (([3, 1], 0, 0), "w3 k['g', 'i', 's', 'w', 'ws'] -> ret None"),
    (([], 1, 1), "s0 g1 g1 k['g', 'i', 's', 'ws'] -> ret None"),
    (([], 0, 0), "k['g', 'i', 's', 'ws'] -> ret None"),
])


# while_else, else clause: wT left by break in an if arm, then with; outer left by continue, then nothing (module)
ws, s, g = begin([1, 3, 2], 1, 0)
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
expect('c016', ([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 ce wb-1 cx')
ws, s, g = begin([], 0, 0)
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
expect('c016', ([], 0, 0), '')


# while_else, else clause: wTest left by break in an if arm, then if_elif; outer left by neither, then stmt (module)
ws, s, g = begin([3], 3, 1)
i = 0
while i < len(ws):
    w = ws[i]
    i += 1
    t('w', w)
else:
    if s:
        while s > 0:
            s = t('s', s - 1)
            if s < g:
                break
        if t('g', g):
            t('g1')
        elif s:
            t('g2')
t('after')
expect('c017', ([3], 3, 1), 'w3 s2 s1 s0 g1 g1 after')
ws, s, g = begin([], 1, 0)
i = 0
while i < len(ws):
    w = ws[i]
    i += 1
    t('w', w)
else:
    if s:
        while s > 0:
            s = t('s', s - 1)
            if s < g:
                break
        if t('g', g):
            t('g1')
        elif s:
            t('g2')
t('after')
expect('c017', ([], 1, 0), 's0 g0 after')
ws, s, g = begin([], 0, 1)
i = 0
while i < len(ws):
    w = ws[i]
    i += 1
    t('w', w)
else:
    if s:
        while s > 0:
            s = t('s', s - 1)
            if s < g:
                break
        if t('g', g):
            t('g1')
        elif s:
            t('g2')
t('after')
expect('c017', ([], 0, 1), 'after')


# while_else, else clause: wTest left by return in an if arm, then try; outer left by continue, then nothing (class_mod)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K018:
        i = 0
        while i < len(ws):
            w = ws[i]
            i += 1
            if w == 3:
                continue
            t('w', w)
        else:
            if s:
                while s > 0:
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
    t('k', names(K018))
except Exception as e:
    left(e)
expect('c018', ([3, 1], 3, 0), "w1 s2 s1 s0 tz k['i', 's', 'w']")
ws, s, g = begin([1], 1, 1)
try:
    class K018:
        i = 0
        while i < len(ws):
            w = ws[i]
            i += 1
            if w == 3:
                continue
            t('w', w)
        else:
            if s:
                while s > 0:
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
    t('k', names(K018))
except Exception as e:
    left(e)
expect('c018', ([1], 1, 1), 'w1 s0 left Out(0,)')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    class K018:
        i = 0
        while i < len(ws):
            w = ws[i]
            i += 1
            if w == 3:
                continue
            t('w', w)
        else:
            if s:
                while s > 0:
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
    t('k', names(K018))
except Exception as e:
    left(e)
expect('c018', ([1, 3, 2], 0, 1), "w1 w2 k['i', 'w']")


# for_else, else clause: wTest left by break in an if arm, then if_else; outer left by neither, then stmt (class_func_super)
def c019(*args):
    class K019(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        for w in ws:
            t('w', w)
        else:
            if s:
                while s > 0:
                    s = t('s', s - 1)
                    if s < g:
                        break
                if t('g', g):
                    t('g1')
                else:
                    t('g3')
        t('after')
    t('k', names(K019))
    t('m', K019().m())

check('c019', c019, [
    (([3], 3, 1), "w3 s2 s1 s0 g1 g1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 3, 0), "w2 w1 s2 s1 s0 g0 g3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 0, 1), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then return (class_mod)
ws, s, g = begin([2, 1], 3, 0)
try:
    class K020:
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
        raise Out('ret')
    t('k', names(K020))
except Exception as e:
    left(e)
expect('c020', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 3, 0)
try:
    class K020:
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
        raise Out('ret')
    t('k', names(K020))
except Exception as e:
    left(e)
expect('c020', ([3], 3, 0), "w3 left Out('ret',)")
ws, s, g = begin([2, 1], 0, 1)
try:
    class K020:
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
        raise Out('ret')
    t('k', names(K020))
except Exception as e:
    left(e)
expect('c020', ([2, 1], 0, 1), "w2 w1 left Out('ret',)")


# while_else, else clause: wTest left by return in an if arm, then if_only; outer left by neither, then nothing (module)
ws, s, g = begin([3, 1], 3, 1)
try:
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while s > 0:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
except Exception as e:
    left(e)
expect('c021', ([3, 1], 3, 1), 'w3 w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1], 3, 0)
try:
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while s > 0:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
except Exception as e:
    left(e)
expect('c021', ([1], 3, 0), 'w1 s2 s1 s0 g0')
ws, s, g = begin([1], 0, 1)
try:
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while s > 0:
                s = t('s', s - 1)
                if s < g:
                    raise Out(s)
            if t('g', g):
                t('g1')
except Exception as e:
    left(e)
expect('c021', ([1], 0, 1), 'w1')


# for_else, else clause: for left by break in an if arm, then if_only; outer left by continue, then nothing (class_func_super)
def c022(*args):
    class K022(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
        for w in ws:
            if w == 3:
                continue
            t('w', w)
        else:
            if s:
                for v in range(3):
                    s = t('s', s - 1)
                    if s < g:
                        break
                if t('g', g):
                    t('g1')
    t('k', names(K022))
    t('m', K022().m())

check('c022', c022, [
    (([1, 3, 2], 3, 1), "w1 w2 s2 s1 s0 g1 g1 k['g', 'm', 's', 'v', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 3, 0), "w1 s2 s1 s0 g0 k['g', 'm', 's', 'v', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# while_else, else clause: for left by break in an if arm, then if_else; outer left by neither, then stmt (function)
def c023(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            for v in range(3):
                s = t('s', s - 1)
                if s < g:
                    break
            if t('g', g):
                t('g1')
            else:
                t('g3')
    t('after')

check('c023', c023, [
    (([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 g1 g1 after -> ret None'),
    (([1], 3, 0), 'w1 s2 s1 s0 g0 g3 after -> ret None'),
    (([1, 3, 2], 0, 0), 'w1 w3 w2 after -> ret None'),
])


# while_else, else clause: wTest left by return in an if arm, then if_only; outer left by neither, then nothing (function)
def c024(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
    else:
        if s:
            while s > 0:
                s = t('s', s - 1)
                if s < g:
                    return t('ir', s)
            if t('g', g):
                t('g1')

check('c024', c024, [
    (([1], 3, 0), 'w1 s2 s1 s0 g0 -> ret None'),
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ir0 -> ret 0'),
    (([3], 0, 0), 'w3 -> ret None'),
])


# while_else, else clause: wTest left by return in an if arm, then if_else; outer left by neither, then stmt (class_mod)
ws, s, g = begin([3], 3, 1)
try:
    class K025:
        i = 0
        while i < len(ws):
            w = ws[i]
            i += 1
            t('w', w)
        else:
            if s:
                while s > 0:
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                if t('g', g):
                    t('g1')
                else:
                    t('g3')
        t('after')
    t('k', names(K025))
except Exception as e:
    left(e)
expect('c025', ([3], 3, 1), 'w3 s2 s1 s0 left Out(0,)')
ws, s, g = begin([2, 1], 1, 0)
try:
    class K025:
        i = 0
        while i < len(ws):
            w = ws[i]
            i += 1
            t('w', w)
        else:
            if s:
                while s > 0:
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                if t('g', g):
                    t('g1')
                else:
                    t('g3')
        t('after')
    t('k', names(K025))
except Exception as e:
    left(e)
expect('c025', ([2, 1], 1, 0), "w2 w1 s0 g0 g3 after k['i', 's', 'w']")
ws, s, g = begin([3], 0, 0)
try:
    class K025:
        i = 0
        while i < len(ws):
            w = ws[i]
            i += 1
            t('w', w)
        else:
            if s:
                while s > 0:
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                if t('g', g):
                    t('g1')
                else:
                    t('g3')
        t('after')
    t('k', names(K025))
except Exception as e:
    left(e)
expect('c025', ([3], 0, 0), "w3 after k['i', 'w']")


# while_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then nothing (generator)
def c026(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        yield t('w', w)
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

check('c026', c026, [
    (([2, 1], 3, 1), 'w2 <2 w1 <1 s2 s1 s0 tz -> ret None'),
    (([3, 1], 3, 0), 'w3 <3 w1 <1 s2 s1 s0 s-1 ty-10 -> ret None'),
    (([1, 3, 2], 0, 1), 'w1 <1 w3 <3 w2 <2 -> ret None'),
])


# while_else, else clause: for left by return in an if arm, then with; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K027(Base):
        def m(self):
            return super().tag()

        i = 0
        while i < len(ws):
            w = ws[i]
            i += 1
            t('w', w)
        else:
            if s:
                for v in range(3):
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                with Ctx():
                    t('wb', s)
        t('after')
    t('k', names(K027))
    t('m', K027().m())
except Exception as e:
    left(e)
expect('c027', ([3, 1], 3, 0), "w3 w1 s2 s1 s0 ce wb0 cx after k['i', 'm', 's', 'v', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 3, 1)
try:
    class K027(Base):
        def m(self):
            return super().tag()

        i = 0
        while i < len(ws):
            w = ws[i]
            i += 1
            t('w', w)
        else:
            if s:
                for v in range(3):
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                with Ctx():
                    t('wb', s)
        t('after')
    t('k', names(K027))
    t('m', K027().m())
except Exception as e:
    left(e)
expect('c027', ([3, 1], 3, 1), 'w3 w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 0, 0)
try:
    class K027(Base):
        def m(self):
            return super().tag()

        i = 0
        while i < len(ws):
            w = ws[i]
            i += 1
            t('w', w)
        else:
            if s:
                for v in range(3):
                    s = t('s', s - 1)
                    if s < g:
                        raise Out(s)
                with Ctx():
                    t('wb', s)
        t('after')
    t('k', names(K027))
    t('m', K027().m())
except Exception as e:
    left(e)
expect('c027', ([], 0, 0), "after k['i', 'm'] tag'base' m'base'")


# while_else, else clause: wTest left by break in an if arm, then try; outer left by break, then nothing (function)
def c028(ws, s, g):
    i = 0
    while i < len(ws):
        w = ws[i]
        i += 1
        t('w', w)
        if w == 3:
            break
    else:
        if s:
            while s > 0:
                s = t('s', s - 1)
                if s < g:
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')

check('c028', c028, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 tz -> ret None'),
    (([3], 1, 1), 'w3 -> ret None'),
    (([1], 0, 0), 'w1 -> ret None'),
    (([], 1, 0), 's0 tz -> ret None'),
])


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
