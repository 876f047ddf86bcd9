# A for or while loop whose else clause holds an inner loop (while 1, while True, while TEST,
# for) left by break or by return, then an if/elif/else, if/elif, if/else or if, a try or a
# with (all of it bare in the clause or in an if arm there); the outer loop left by break, by
# continue in its body or neither; nothing, a statement or a return after it.
# Here: a for loop whose else clause holds a while 1 / while True in an if arm, in
# class bodies (in a function or at module level, with and without a method using
# super()).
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


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then nothing (class_func)
def c001(*args):
    class K001:
        ws, s, g = args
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
    t('k', names(K001))

check('c001', c001, [
    (([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g2 k['g', 's', 'w', 'ws'] -> ret None"),
    (([3], 1, 1), "w3 k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 1, 1), "w2 w1 s0 g1 g1 k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 0, 1), "k['g', 's', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then nothing (class_func_super)
def c002(*args):
    class K002(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K002))
    t('m', K002().m())

check('c002', c002, [
    (([2, 1], 3, 0), "w2 w1 s2 s1 s0 s-1 g0 g2 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 3, 1), "s2 s1 s0 g1 g1 k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 0, 1), "w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then nothing (class_mod)
ws, s, g = begin([2, 1], 1, 0)
class K003:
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
t('k', names(K003))
expect('c003', ([2, 1], 1, 0), "w2 w1 s0 s-1 g0 g2 k['s', 'w']")
ws, s, g = begin([3, 1], 0, 0)
class K003:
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
t('k', names(K003))
expect('c003', ([3, 1], 0, 0), "w3 k['w']")
ws, s, g = begin([2, 1], 1, 1)
class K003:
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
t('k', names(K003))
expect('c003', ([2, 1], 1, 1), "w2 w1 s0 g1 g1 k['s', 'w']")
ws, s, g = begin([], 0, 0)
class K003:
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
t('k', names(K003))
expect('c003', ([], 0, 0), 'k[]')


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then nothing (class_mod_super)
ws, s, g = begin([2, 1], 3, 0)
class K004(Base):
    def m(self):
        return super().tag()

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
t('k', names(K004))
t('m', K004().m())
expect('c004', ([2, 1], 3, 0), "w2 w1 s2 s1 s0 s-1 g0 g2 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1, 3, 2], 1, 0)
class K004(Base):
    def m(self):
        return super().tag()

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
t('k', names(K004))
t('m', K004().m())
expect('c004', ([1, 3, 2], 1, 0), "w1 w3 k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 3, 1)
class K004(Base):
    def m(self):
        return super().tag()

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
t('k', names(K004))
t('m', K004().m())
expect('c004', ([], 3, 1), "s2 s1 s0 g1 g1 k['m', 's'] tag'base' m'base'")
ws, s, g = begin([2, 1], 0, 1)
class K004(Base):
    def m(self):
        return super().tag()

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
t('k', names(K004))
t('m', K004().m())
expect('c004', ([2, 1], 0, 1), "w2 w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then stmt (class_func)
def c005(*args):
    class K005:
        ws, s, g = args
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
    t('k', names(K005))

check('c005', c005, [
    (([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g2 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([3, 1], 0, 0), "w3 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 1, 1), "s0 g1 g1 after k['g', 's', 'ws'] -> ret None"),
    (([2, 1], 0, 0), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then stmt (class_func_super)
def c006(*args):
    class K006(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K006))
    t('m', K006().m())

check('c006', c006, [
    (([1], 1, 0), "w1 s0 s-1 g0 g2 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3, 1], 0, 0), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 g1 g1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then stmt (class_mod)
ws, s, g = begin([1], 3, 0)
class K007:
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
t('k', names(K007))
expect('c007', ([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g2 after k['s', 'w']")
ws, s, g = begin([3, 1], 1, 1)
class K007:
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
t('k', names(K007))
expect('c007', ([3, 1], 1, 1), "w3 after k['w']")
ws, s, g = begin([], 1, 1)
class K007:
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
t('k', names(K007))
expect('c007', ([], 1, 1), "s0 g1 g1 after k['s']")
ws, s, g = begin([], 0, 0)
class K007:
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
t('k', names(K007))
expect('c007', ([], 0, 0), 'after k[]')


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then stmt (class_mod_super)
ws, s, g = begin([2, 1], 3, 0)
class K008(Base):
    def m(self):
        return super().tag()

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
t('k', names(K008))
t('m', K008().m())
expect('c008', ([2, 1], 3, 0), "w2 w1 s2 s1 s0 s-1 g0 g2 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 3, 1)
class K008(Base):
    def m(self):
        return super().tag()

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
t('k', names(K008))
t('m', K008().m())
expect('c008', ([3, 1], 3, 1), "w3 after k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 1, 1)
class K008(Base):
    def m(self):
        return super().tag()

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
t('k', names(K008))
t('m', K008().m())
expect('c008', ([], 1, 1), "s0 g1 g1 after k['m', 's'] tag'base' m'base'")
ws, s, g = begin([], 0, 1)
class K008(Base):
    def m(self):
        return super().tag()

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
t('k', names(K008))
t('m', K008().m())
expect('c008', ([], 0, 1), "after k['m'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then nothing (class_func)
def c009(*args):
    class K009:
        ws, s, g = args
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
    t('k', names(K009))

check('c009', c009, [
    (([3, 1], 1, 0), "w1 s0 s-1 g0 g2 k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 3, 1), "w1 s2 s1 s0 g1 g1 k['g', 's', 'w', 'ws'] -> ret None"),
    (([3], 0, 1), "k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then nothing (class_func_super)
def c010(*args):
    class K010(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K010))
    t('m', K010().m())

check('c010', c010, [
    (([1, 3, 2], 1, 0), "w1 w2 s0 s-1 g0 g2 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1, 3, 2], 1, 1), "w1 w2 s0 g1 g1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3, 1], 0, 0), "w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 1, 0)
class K011:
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
t('k', names(K011))
expect('c011', ([1, 3, 2], 1, 0), "w1 w2 s0 s-1 g0 g2 k['s', 'w']")
ws, s, g = begin([2, 1], 3, 1)
class K011:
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
t('k', names(K011))
expect('c011', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 g1 g1 k['s', 'w']")
ws, s, g = begin([1, 3, 2], 0, 0)
class K011:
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
t('k', names(K011))
expect('c011', ([1, 3, 2], 0, 0), "w1 w2 k['w']")


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 0)
class K012(Base):
    def m(self):
        return super().tag()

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
t('k', names(K012))
t('m', K012().m())
expect('c012', ([1, 3, 2], 3, 0), "w1 w2 s2 s1 s0 s-1 g0 g2 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 1, 1)
class K012(Base):
    def m(self):
        return super().tag()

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
t('k', names(K012))
t('m', K012().m())
expect('c012', ([3, 1], 1, 1), "w1 s0 g1 g1 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1, 3, 2], 0, 0)
class K012(Base):
    def m(self):
        return super().tag()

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
t('k', names(K012))
t('m', K012().m())
expect('c012', ([1, 3, 2], 0, 0), "w1 w2 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then stmt (class_func)
def c013(*args):
    class K013:
        ws, s, g = args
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
    t('k', names(K013))

check('c013', c013, [
    (([3, 1], 1, 0), "w1 s0 s-1 g0 g2 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 3, 1), "w1 s2 s1 s0 g1 g1 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 0), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then stmt (class_func_super)
def c014(*args):
    class K014(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K014))
    t('m', K014().m())

check('c014', c014, [
    (([1, 3, 2], 1, 0), "w1 w2 s0 s-1 g0 g2 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1, 3, 2], 1, 1), "w1 w2 s0 g1 g1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 1), "w2 w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then stmt (class_mod)
ws, s, g = begin([1, 3, 2], 3, 0)
class K015:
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
t('k', names(K015))
expect('c015', ([1, 3, 2], 3, 0), "w1 w2 s2 s1 s0 s-1 g0 g2 after k['s', 'w']")
ws, s, g = begin([], 1, 1)
class K015:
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
t('k', names(K015))
expect('c015', ([], 1, 1), "s0 g1 g1 after k['s']")
ws, s, g = begin([], 0, 0)
class K015:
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
t('k', names(K015))
expect('c015', ([], 0, 0), 'after k[]')


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by continue, then stmt (class_mod_super)
ws, s, g = begin([1, 3, 2], 1, 0)
class K016(Base):
    def m(self):
        return super().tag()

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
t('k', names(K016))
t('m', K016().m())
expect('c016', ([1, 3, 2], 1, 0), "w1 w2 s0 s-1 g0 g2 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([], 3, 1)
class K016(Base):
    def m(self):
        return super().tag()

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
t('k', names(K016))
t('m', K016().m())
expect('c016', ([], 3, 1), "s2 s1 s0 g1 g1 after k['m', 's'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
class K016(Base):
    def m(self):
        return super().tag()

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
t('k', names(K016))
t('m', K016().m())
expect('c016', ([], 0, 0), "after k['m'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then nothing (class_func)
def c017(*args):
    class K017:
        ws, s, g = args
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
    t('k', names(K017))

check('c017', c017, [
    (([1], 1, 0), "w1 s0 s-1 g0 g2 k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 3, 1), "s2 s1 s0 g1 g1 k['g', 's', 'ws'] -> ret None"),
    (([], 0, 1), "k['g', 's', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then nothing (class_func_super)
def c018(*args):
    class K018(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K018))
    t('m', K018().m())

check('c018', c018, [
    (([3, 1], 3, 0), "w3 w1 s2 s1 s0 s-1 g0 g2 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 1, 1), "w1 s0 g1 g1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1, 3, 2], 0, 1), "w1 w3 w2 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then nothing (class_mod)
ws, s, g = begin([2, 1], 3, 0)
class K019:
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
t('k', names(K019))
expect('c019', ([2, 1], 3, 0), "w2 w1 s2 s1 s0 s-1 g0 g2 k['s', 'w']")
ws, s, g = begin([3], 3, 1)
class K019:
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
t('k', names(K019))
expect('c019', ([3], 3, 1), "w3 s2 s1 s0 g1 g1 k['s', 'w']")
ws, s, g = begin([3], 0, 1)
class K019:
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
t('k', names(K019))
expect('c019', ([3], 0, 1), "w3 k['w']")


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then nothing (class_mod_super)
ws, s, g = begin([2, 1], 3, 0)
class K020(Base):
    def m(self):
        return super().tag()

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
t('k', names(K020))
t('m', K020().m())
expect('c020', ([2, 1], 3, 0), "w2 w1 s2 s1 s0 s-1 g0 g2 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 1, 1)
class K020(Base):
    def m(self):
        return super().tag()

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
t('k', names(K020))
t('m', K020().m())
expect('c020', ([3, 1], 1, 1), "w3 w1 s0 g1 g1 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([2, 1], 0, 1)
class K020(Base):
    def m(self):
        return super().tag()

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
t('k', names(K020))
t('m', K020().m())
expect('c020', ([2, 1], 0, 1), "w2 w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then stmt (class_func)
def c021(*args):
    class K021:
        ws, s, g = args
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
    t('k', names(K021))

check('c021', c021, [
    (([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g2 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 1, 1), "w1 s0 g1 g1 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 0, 1), "w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then stmt (class_func_super)
def c022(*args):
    class K022(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K022))
    t('m', K022().m())

check('c022', c022, [
    (([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g2 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 1, 1), "s0 g1 g1 after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then stmt (class_mod)
ws, s, g = begin([1], 3, 0)
class K023:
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
t('k', names(K023))
expect('c023', ([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g2 after k['s', 'w']")
ws, s, g = begin([2, 1], 1, 1)
class K023:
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
t('k', names(K023))
expect('c023', ([2, 1], 1, 1), "w2 w1 s0 g1 g1 after k['s', 'w']")
ws, s, g = begin([1, 3, 2], 0, 0)
class K023:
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
t('k', names(K023))
expect('c023', ([1, 3, 2], 0, 0), "w1 w3 w2 after k['w']")


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([1], 3, 0)
class K024(Base):
    def m(self):
        return super().tag()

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
t('k', names(K024))
t('m', K024().m())
expect('c024', ([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g2 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([2, 1], 3, 1)
class K024(Base):
    def m(self):
        return super().tag()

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
t('k', names(K024))
t('m', K024().m())
expect('c024', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 g1 g1 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3], 0, 0)
class K024(Base):
    def m(self):
        return super().tag()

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
t('k', names(K024))
t('m', K024().m())
expect('c024', ([3], 0, 0), "w3 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then nothing (class_func)
def c025(*args):
    class K025:
        ws, s, g = args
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
    t('k', names(K025))

check('c025', c025, [
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz k['g', 's', 'w', 'ws'] -> ret None"),
    (([3], 0, 0), "w3 k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 1, 0), "w2 w1 s0 s-1 ty-10 k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 0, 1), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then nothing (class_func_super)
def c026(*args):
    class K026(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K026))
    t('m', K026().m())

check('c026', c026, [
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3, 1], 3, 0), "w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 1, 0), "w2 w1 s0 s-1 ty-10 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 0, 1), "w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then nothing (class_mod)
ws, s, g = begin([2, 1], 3, 1)
class K027:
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
t('k', names(K027))
expect('c027', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz k['s', 'w']")
ws, s, g = begin([3, 1], 3, 1)
class K027:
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
t('k', names(K027))
expect('c027', ([3, 1], 3, 1), "w3 k['w']")
ws, s, g = begin([], 0, 0)
class K027:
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
t('k', names(K027))
expect('c027', ([], 0, 0), 'k[]')
ws, s, g = begin([], 3, 0)
class K027:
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
t('k', names(K027))
expect('c027', ([], 3, 0), "s2 s1 s0 s-1 ty-10 k['s']")


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then nothing (class_mod_super)
ws, s, g = begin([2, 1], 3, 1)
class K028(Base):
    def m(self):
        return super().tag()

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
t('k', names(K028))
t('m', K028().m())
expect('c028', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3], 1, 1)
class K028(Base):
    def m(self):
        return super().tag()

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
t('k', names(K028))
t('m', K028().m())
expect('c028', ([3], 1, 1), "w3 k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 1, 0)
class K028(Base):
    def m(self):
        return super().tag()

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
t('k', names(K028))
t('m', K028().m())
expect('c028', ([], 1, 0), "s0 s-1 ty-10 k['m', 's'] tag'base' m'base'")
ws, s, g = begin([1], 0, 0)
class K028(Base):
    def m(self):
        return super().tag()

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
t('k', names(K028))
t('m', K028().m())
expect('c028', ([1], 0, 0), "w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then stmt (class_func)
def c029(*args):
    class K029:
        ws, s, g = args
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
    t('k', names(K029))

check('c029', c029, [
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz after k['g', 's', 'w', 'ws'] -> ret None"),
    (([3, 1], 0, 0), "w3 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 3, 0), "s2 s1 s0 s-1 ty-10 after k['g', 's', 'ws'] -> ret None"),
    (([2, 1], 0, 1), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then stmt (class_func_super)
def c030(*args):
    class K030(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K030))
    t('m', K030().m())

check('c030', c030, [
    (([1], 3, 1), "w1 s2 s1 s0 tz after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3, 1], 0, 0), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 1, 0), "w1 s0 s-1 ty-10 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 0, 0), "w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then stmt (class_mod)
ws, s, g = begin([1], 3, 1)
class K031:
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
t('k', names(K031))
expect('c031', ([1], 3, 1), "w1 s2 s1 s0 tz after k['s', 'w']")
ws, s, g = begin([3], 1, 0)
class K031:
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
t('k', names(K031))
expect('c031', ([3], 1, 0), "w3 after k['w']")
ws, s, g = begin([], 3, 0)
class K031:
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
t('k', names(K031))
expect('c031', ([], 3, 0), "s2 s1 s0 s-1 ty-10 after k['s']")
ws, s, g = begin([], 0, 0)
class K031:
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
t('k', names(K031))
expect('c031', ([], 0, 0), 'after k[]')


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then stmt (class_mod_super)
ws, s, g = begin([2, 1], 3, 1)
class K032(Base):
    def m(self):
        return super().tag()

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
t('k', names(K032))
t('m', K032().m())
expect('c032', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1, 3, 2], 3, 1)
class K032(Base):
    def m(self):
        return super().tag()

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
t('k', names(K032))
t('m', K032().m())
expect('c032', ([1, 3, 2], 3, 1), "w1 w3 after k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 1)
class K032(Base):
    def m(self):
        return super().tag()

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
t('k', names(K032))
t('m', K032().m())
expect('c032', ([], 0, 1), "after k['m'] tag'base' m'base'")
ws, s, g = begin([2, 1], 3, 0)
class K032(Base):
    def m(self):
        return super().tag()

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
t('k', names(K032))
t('m', K032().m())
expect('c032', ([2, 1], 3, 0), "w2 w1 s2 s1 s0 s-1 ty-10 after k['m', 's', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then nothing (class_func)
def c033(*args):
    class K033:
        ws, s, g = args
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
    t('k', names(K033))

check('c033', c033, [
    (([1, 3, 2], 3, 1), "w1 w2 s2 s1 s0 tz k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 0, 0), "k['g', 's', 'ws'] -> ret None"),
    (([3, 1], 1, 0), "w1 s0 s-1 ty-10 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then nothing (class_func_super)
def c034(*args):
    class K034(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K034))
    t('m', K034().m())

check('c034', c034, [
    (([3, 1], 3, 1), "w1 s2 s1 s0 tz k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1, 3, 2], 0, 1), "w1 w2 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 1, 0), "s0 s-1 ty-10 k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then nothing (class_mod)
ws, s, g = begin([3, 1], 3, 1)
class K035:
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
t('k', names(K035))
expect('c035', ([3, 1], 3, 1), "w1 s2 s1 s0 tz k['s', 'w']")
ws, s, g = begin([], 0, 0)
class K035:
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
t('k', names(K035))
expect('c035', ([], 0, 0), 'k[]')
ws, s, g = begin([3, 1], 1, 0)
class K035:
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
t('k', names(K035))
expect('c035', ([3, 1], 1, 0), "w1 s0 s-1 ty-10 k['s', 'w']")


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 3, 1)
class K036(Base):
    def m(self):
        return super().tag()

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
t('k', names(K036))
t('m', K036().m())
expect('c036', ([3, 1], 3, 1), "w1 s2 s1 s0 tz k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 1)
class K036(Base):
    def m(self):
        return super().tag()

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
t('k', names(K036))
t('m', K036().m())
expect('c036', ([], 0, 1), "k['m'] tag'base' m'base'")
ws, s, g = begin([1, 3, 2], 1, 0)
class K036(Base):
    def m(self):
        return super().tag()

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
t('k', names(K036))
t('m', K036().m())
expect('c036', ([1, 3, 2], 1, 0), "w1 w2 s0 s-1 ty-10 k['m', 's', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then stmt (class_func)
def c037(*args):
    class K037:
        ws, s, g = args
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
    t('k', names(K037))

check('c037', c037, [
    (([1, 3, 2], 3, 1), "w1 w2 s2 s1 s0 tz after k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 0, 1), "after k['g', 's', 'ws'] -> ret None"),
    (([1, 3, 2], 1, 0), "w1 w2 s0 s-1 ty-10 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then stmt (class_func_super)
def c038(*args):
    class K038(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K038))
    t('m', K038().m())

check('c038', c038, [
    (([3, 1], 3, 1), "w1 s2 s1 s0 tz after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 0, 0), "w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1, 3, 2], 1, 0), "w1 w2 s0 s-1 ty-10 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then stmt (class_mod)
ws, s, g = begin([1, 3, 2], 3, 1)
class K039:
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
t('k', names(K039))
expect('c039', ([1, 3, 2], 3, 1), "w1 w2 s2 s1 s0 tz after k['s', 'w']")
ws, s, g = begin([3, 1], 0, 0)
class K039:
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
t('k', names(K039))
expect('c039', ([3, 1], 0, 0), "w1 after k['w']")
ws, s, g = begin([3, 1], 1, 0)
class K039:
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
t('k', names(K039))
expect('c039', ([3, 1], 1, 0), "w1 s0 s-1 ty-10 after k['s', 'w']")


# for_else, else clause: w1 left by break in an if arm, then try; outer left by continue, then stmt (class_mod_super)
ws, s, g = begin([3, 1], 3, 1)
class K040(Base):
    def m(self):
        return super().tag()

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
t('k', names(K040))
t('m', K040().m())
expect('c040', ([3, 1], 3, 1), "w1 s2 s1 s0 tz after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 3, 0)
class K040(Base):
    def m(self):
        return super().tag()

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
t('k', names(K040))
t('m', K040().m())
expect('c040', ([1], 3, 0), "w1 s2 s1 s0 s-1 ty-10 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
class K040(Base):
    def m(self):
        return super().tag()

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
t('k', names(K040))
t('m', K040().m())
expect('c040', ([], 0, 0), "after k['m'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then nothing (class_func)
def c041(*args):
    class K041:
        ws, s, g = args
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
    t('k', names(K041))

check('c041', c041, [
    (([1], 3, 1), "w1 s2 s1 s0 tz k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 0, 0), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 3, 0), "w2 w1 s2 s1 s0 s-1 ty-10 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then nothing (class_func_super)
def c042(*args):
    class K042(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K042))
    t('m', K042().m())

check('c042', c042, [
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3, 1], 3, 0), "w3 w1 s2 s1 s0 s-1 ty-10 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 0, 1), "w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then nothing (class_mod)
ws, s, g = begin([2, 1], 3, 1)
class K043:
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
t('k', names(K043))
expect('c043', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz k['s', 'w']")
ws, s, g = begin([1, 3, 2], 0, 1)
class K043:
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
t('k', names(K043))
expect('c043', ([1, 3, 2], 0, 1), "w1 w3 w2 k['w']")
ws, s, g = begin([1, 3, 2], 3, 0)
class K043:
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
t('k', names(K043))
expect('c043', ([1, 3, 2], 3, 0), "w1 w3 w2 s2 s1 s0 s-1 ty-10 k['s', 'w']")


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then nothing (class_mod_super)
ws, s, g = begin([3], 3, 1)
class K044(Base):
    def m(self):
        return super().tag()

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
t('k', names(K044))
t('m', K044().m())
expect('c044', ([3], 3, 1), "w3 s2 s1 s0 tz k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 1, 0)
class K044(Base):
    def m(self):
        return super().tag()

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
t('k', names(K044))
t('m', K044().m())
expect('c044', ([1], 1, 0), "w1 s0 s-1 ty-10 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
class K044(Base):
    def m(self):
        return super().tag()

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
t('k', names(K044))
t('m', K044().m())
expect('c044', ([], 0, 0), "k['m'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then stmt (class_func)
def c045(*args):
    class K045:
        ws, s, g = args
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
    t('k', names(K045))

check('c045', c045, [
    (([1], 3, 1), "w1 s2 s1 s0 tz after k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 1), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 1, 0), "w1 s0 s-1 ty-10 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then stmt (class_func_super)
def c046(*args):
    class K046(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K046))
    t('m', K046().m())

check('c046', c046, [
    (([1, 3, 2], 3, 1), "w1 w3 w2 s2 s1 s0 tz after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 1, 0), "w2 w1 s0 s-1 ty-10 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then stmt (class_mod)
ws, s, g = begin([2, 1], 3, 1)
class K047:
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
t('k', names(K047))
expect('c047', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz after k['s', 'w']")
ws, s, g = begin([3], 3, 0)
class K047:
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
t('k', names(K047))
expect('c047', ([3], 3, 0), "w3 s2 s1 s0 s-1 ty-10 after k['s', 'w']")
ws, s, g = begin([], 0, 0)
class K047:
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
t('k', names(K047))
expect('c047', ([], 0, 0), 'after k[]')


# for_else, else clause: w1 left by break in an if arm, then try; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([2, 1], 3, 1)
class K048(Base):
    def m(self):
        return super().tag()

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
t('k', names(K048))
t('m', K048().m())
expect('c048', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 3, 0)
class K048(Base):
    def m(self):
        return super().tag()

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
t('k', names(K048))
t('m', K048().m())
expect('c048', ([3, 1], 3, 0), "w3 w1 s2 s1 s0 s-1 ty-10 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3], 0, 0)
class K048(Base):
    def m(self):
        return super().tag()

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
t('k', names(K048))
t('m', K048().m())
expect('c048', ([3], 0, 0), "w3 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then nothing (class_func)
def c049(*args):
    class K049:
        ws, s, g = args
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
    t('k', names(K049))

check('c049', c049, [
    (([1], 1, 0), "w1 s0 s-1 ce wb-1 cx k['g', 's', 'w', 'ws'] -> ret None"),
    (([1, 3, 2], 0, 1), "w1 w3 k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 1), "w2 w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then nothing (class_func_super)
def c050(*args):
    class K050(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K050))
    t('m', K050().m())

check('c050', c050, [
    (([1], 3, 0), "w1 s2 s1 s0 s-1 ce wb-1 cx k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 3, 0), "w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 0, 1), "w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then nothing (class_mod)
ws, s, g = begin([1], 3, 1)
class K051:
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
t('k', names(K051))
expect('c051', ([1], 3, 1), "w1 s2 s1 s0 ce wb0 cx k['s', 'w']")
ws, s, g = begin([1, 3, 2], 0, 0)
class K051:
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
t('k', names(K051))
expect('c051', ([1, 3, 2], 0, 0), "w1 w3 k['w']")
ws, s, g = begin([1], 0, 0)
class K051:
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
t('k', names(K051))
expect('c051', ([1], 0, 0), "w1 k['w']")


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then nothing (class_mod_super)
ws, s, g = begin([1], 3, 1)
class K052(Base):
    def m(self):
        return super().tag()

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
t('k', names(K052))
t('m', K052().m())
expect('c052', ([1], 3, 1), "w1 s2 s1 s0 ce wb0 cx k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1, 3, 2], 0, 1)
class K052(Base):
    def m(self):
        return super().tag()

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
t('k', names(K052))
t('m', K052().m())
expect('c052', ([1, 3, 2], 0, 1), "w1 w3 k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 0, 0)
class K052(Base):
    def m(self):
        return super().tag()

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
t('k', names(K052))
t('m', K052().m())
expect('c052', ([1], 0, 0), "w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then stmt (class_func)
def c053(*args):
    class K053:
        ws, s, g = args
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
    t('k', names(K053))

check('c053', c053, [
    (([1], 3, 1), "w1 s2 s1 s0 ce wb0 cx after k['g', 's', 'w', 'ws'] -> ret None"),
    (([3, 1], 3, 0), "w3 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 0, 0), "after k['g', 's', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then stmt (class_func_super)
def c054(*args):
    class K054(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K054))
    t('m', K054().m())

check('c054', c054, [
    (([2, 1], 1, 0), "w2 w1 s0 s-1 ce wb-1 cx after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3, 1], 0, 0), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 0, 0), "w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then stmt (class_mod)
ws, s, g = begin([2, 1], 3, 1)
class K055:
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
t('k', names(K055))
expect('c055', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 ce wb0 cx after k['s', 'w']")
ws, s, g = begin([3, 1], 3, 0)
class K055:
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
t('k', names(K055))
expect('c055', ([3, 1], 3, 0), "w3 after k['w']")
ws, s, g = begin([1], 0, 1)
class K055:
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
t('k', names(K055))
expect('c055', ([1], 0, 1), "w1 after k['w']")


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then stmt (class_mod_super)
ws, s, g = begin([2, 1], 3, 0)
class K056(Base):
    def m(self):
        return super().tag()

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
t('k', names(K056))
t('m', K056().m())
expect('c056', ([2, 1], 3, 0), "w2 w1 s2 s1 s0 s-1 ce wb-1 cx after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 0, 1)
class K056(Base):
    def m(self):
        return super().tag()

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
t('k', names(K056))
t('m', K056().m())
expect('c056', ([3, 1], 0, 1), "w3 after k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 0, 0)
class K056(Base):
    def m(self):
        return super().tag()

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
t('k', names(K056))
t('m', K056().m())
expect('c056', ([1], 0, 0), "w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then nothing (class_func)
def c057(*args):
    class K057:
        ws, s, g = args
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
    t('k', names(K057))

check('c057', c057, [
    (([3, 1], 3, 1), "w1 s2 s1 s0 ce wb0 cx k['g', 's', 'w', 'ws'] -> ret None"),
    (([3, 1], 0, 1), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then nothing (class_func_super)
def c058(*args):
    class K058(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K058))
    t('m', K058().m())

check('c058', c058, [
    (([1, 3, 2], 3, 0), "w1 w2 s2 s1 s0 s-1 ce wb-1 cx k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then nothing (class_mod)
ws, s, g = begin([3, 1], 3, 0)
class K059:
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
t('k', names(K059))
expect('c059', ([3, 1], 3, 0), "w1 s2 s1 s0 s-1 ce wb-1 cx k['s', 'w']")
ws, s, g = begin([3, 1], 0, 1)
class K059:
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
t('k', names(K059))
expect('c059', ([3, 1], 0, 1), "w1 k['w']")


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 1)
class K060(Base):
    def m(self):
        return super().tag()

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
t('k', names(K060))
t('m', K060().m())
expect('c060', ([1, 3, 2], 3, 1), "w1 w2 s2 s1 s0 ce wb0 cx k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([2, 1], 0, 0)
class K060(Base):
    def m(self):
        return super().tag()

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
t('k', names(K060))
t('m', K060().m())
expect('c060', ([2, 1], 0, 0), "w2 w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then stmt (class_func)
def c061(*args):
    class K061:
        ws, s, g = args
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
    t('k', names(K061))

check('c061', c061, [
    (([1, 3, 2], 3, 1), "w1 w2 s2 s1 s0 ce wb0 cx after k['g', 's', 'w', 'ws'] -> ret None"),
    (([3, 1], 0, 1), "w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then stmt (class_func_super)
def c062(*args):
    class K062(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K062))
    t('m', K062().m())

check('c062', c062, [
    (([3, 1], 1, 0), "w1 s0 s-1 ce wb-1 cx after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 1), "w2 w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then stmt (class_mod)
ws, s, g = begin([3, 1], 3, 0)
class K063:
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
t('k', names(K063))
expect('c063', ([3, 1], 3, 0), "w1 s2 s1 s0 s-1 ce wb-1 cx after k['s', 'w']")
ws, s, g = begin([1, 3, 2], 0, 0)
class K063:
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
t('k', names(K063))
expect('c063', ([1, 3, 2], 0, 0), "w1 w2 after k['w']")


# for_else, else clause: w1 left by break in an if arm, then with; outer left by continue, then stmt (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 0)
class K064(Base):
    def m(self):
        return super().tag()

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
t('k', names(K064))
t('m', K064().m())
expect('c064', ([1, 3, 2], 3, 0), "w1 w2 s2 s1 s0 s-1 ce wb-1 cx after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 0, 0)
class K064(Base):
    def m(self):
        return super().tag()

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
t('k', names(K064))
t('m', K064().m())
expect('c064', ([3, 1], 0, 0), "w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then nothing (class_func)
def c065(*args):
    class K065:
        ws, s, g = args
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
    t('k', names(K065))

check('c065', c065, [
    (([3, 1], 3, 1), "w3 w1 s2 s1 s0 ce wb0 cx k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 1), "w2 w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then nothing (class_func_super)
def c066(*args):
    class K066(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K066))
    t('m', K066().m())

check('c066', c066, [
    (([3, 1], 3, 1), "w3 w1 s2 s1 s0 ce wb0 cx k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3, 1], 0, 0), "w3 w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then nothing (class_mod)
ws, s, g = begin([3, 1], 3, 0)
class K067:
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
t('k', names(K067))
expect('c067', ([3, 1], 3, 0), "w3 w1 s2 s1 s0 s-1 ce wb-1 cx k['s', 'w']")
ws, s, g = begin([3], 0, 0)
class K067:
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
t('k', names(K067))
expect('c067', ([3], 0, 0), "w3 k['w']")


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then nothing (class_mod_super)
ws, s, g = begin([1], 3, 1)
class K068(Base):
    def m(self):
        return super().tag()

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
t('k', names(K068))
t('m', K068().m())
expect('c068', ([1], 3, 1), "w1 s2 s1 s0 ce wb0 cx k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1, 3, 2], 0, 0)
class K068(Base):
    def m(self):
        return super().tag()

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
t('k', names(K068))
t('m', K068().m())
expect('c068', ([1, 3, 2], 0, 0), "w1 w3 w2 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then stmt (class_func)
def c069(*args):
    class K069:
        ws, s, g = args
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
    t('k', names(K069))

check('c069', c069, [
    (([3], 3, 1), "w3 s2 s1 s0 ce wb0 cx after k['g', 's', 'w', 'ws'] -> ret None"),
    (([1, 3, 2], 0, 1), "w1 w3 w2 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then stmt (class_func_super)
def c070(*args):
    class K070(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K070))
    t('m', K070().m())

check('c070', c070, [
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 ce wb0 cx after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then stmt (class_mod)
ws, s, g = begin([1], 1, 0)
class K071:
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
t('k', names(K071))
expect('c071', ([1], 1, 0), "w1 s0 s-1 ce wb-1 cx after k['s', 'w']")
ws, s, g = begin([1, 3, 2], 0, 0)
class K071:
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
t('k', names(K071))
expect('c071', ([1, 3, 2], 0, 0), "w1 w3 w2 after k['w']")


# for_else, else clause: w1 left by break in an if arm, then with; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([1], 3, 1)
class K072(Base):
    def m(self):
        return super().tag()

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
t('k', names(K072))
t('m', K072().m())
expect('c072', ([1], 3, 1), "w1 s2 s1 s0 ce wb0 cx after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3], 0, 1)
class K072(Base):
    def m(self):
        return super().tag()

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
t('k', names(K072))
t('m', K072().m())
expect('c072', ([3], 0, 1), "w3 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then nothing (class_func)
def c073(*args):
    class K073:
        ws, s, g = args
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
    t('k', names(K073))

check('c073', c073, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([3], 3, 0), "w3 k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 1), "w2 w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then nothing (class_func_super)
def c074(*args):
    class K074(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K074))
    t('m', K074().m())

check('c074', c074, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 -> exc Out(0,)'),
    (([1, 3, 2], 1, 0), "w1 w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 0), "w2 w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then nothing (class_mod)
ws, s, g = begin([1], 1, 0)
try:
    class K075:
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
    t('k', names(K075))
except Exception as e:
    left(e)
expect('c075', ([1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    class K075:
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
    t('k', names(K075))
except Exception as e:
    left(e)
expect('c075', ([1, 3, 2], 1, 0), "w1 w3 k['w']")
ws, s, g = begin([1], 0, 0)
try:
    class K075:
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
    t('k', names(K075))
except Exception as e:
    left(e)
expect('c075', ([1], 0, 0), "w1 k['w']")


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then nothing (class_mod_super)
ws, s, g = begin([1], 3, 1)
try:
    class K076(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K076))
    t('m', K076().m())
except Exception as e:
    left(e)
expect('c076', ([1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    class K076(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K076))
    t('m', K076().m())
except Exception as e:
    left(e)
expect('c076', ([1, 3, 2], 0, 0), "w1 w3 k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([2, 1], 0, 0)
try:
    class K076(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K076))
    t('m', K076().m())
except Exception as e:
    left(e)
expect('c076', ([2, 1], 0, 0), "w2 w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then stmt (class_func)
def c077(*args):
    class K077:
        ws, s, g = args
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
    t('k', names(K077))

check('c077', c077, [
    (([1], 1, 0), 'w1 s0 s-1 -> exc Out(-1,)'),
    (([3, 1], 3, 1), "w3 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 0), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then stmt (class_func_super)
def c078(*args):
    class K078(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K078))
    t('m', K078().m())

check('c078', c078, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([3], 3, 0), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then stmt (class_mod)
ws, s, g = begin([1], 1, 0)
try:
    class K079:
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
    t('k', names(K079))
except Exception as e:
    left(e)
expect('c079', ([1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 0, 1)
try:
    class K079:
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
    t('k', names(K079))
except Exception as e:
    left(e)
expect('c079', ([3, 1], 0, 1), "w3 after k['w']")
ws, s, g = begin([], 0, 1)
try:
    class K079:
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
    t('k', names(K079))
except Exception as e:
    left(e)
expect('c079', ([], 0, 1), 'after k[]')


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by break, then stmt (class_mod_super)
ws, s, g = begin([2, 1], 3, 1)
try:
    class K080(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K080))
    t('m', K080().m())
except Exception as e:
    left(e)
expect('c080', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([3, 1], 1, 1)
try:
    class K080(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K080))
    t('m', K080().m())
except Exception as e:
    left(e)
expect('c080', ([3, 1], 1, 1), "w3 after k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 0, 1)
try:
    class K080(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K080))
    t('m', K080().m())
except Exception as e:
    left(e)
expect('c080', ([1], 0, 1), "w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then nothing (class_func)
def c081(*args):
    class K081:
        ws, s, g = args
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
    t('k', names(K081))

check('c081', c081, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 -> exc Out(0,)'),
    (([3, 1], 0, 1), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then nothing (class_func_super)
def c082(*args):
    class K082(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K082))
    t('m', K082().m())

check('c082', c082, [
    (([3, 1], 1, 0), 'w1 s0 s-1 -> exc Out(-1,)'),
    (([], 0, 1), "k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then nothing (class_mod)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K083:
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
    t('k', names(K083))
except Exception as e:
    left(e)
expect('c083', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 0, 0)
try:
    class K083:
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
    t('k', names(K083))
except Exception as e:
    left(e)
expect('c083', ([], 0, 0), 'k[]')


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 1, 0)
try:
    class K084(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K084))
    t('m', K084().m())
except Exception as e:
    left(e)
expect('c084', ([3, 1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1], 0, 1)
try:
    class K084(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K084))
    t('m', K084().m())
except Exception as e:
    left(e)
expect('c084', ([1], 0, 1), "w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then stmt (class_func)
def c085(*args):
    class K085:
        ws, s, g = args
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
    t('k', names(K085))

check('c085', c085, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 0, 1), "w1 w2 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then stmt (class_func_super)
def c086(*args):
    class K086(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K086))
    t('m', K086().m())

check('c086', c086, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 0, 1), "w1 w2 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then stmt (class_mod)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K087:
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
    t('k', names(K087))
except Exception as e:
    left(e)
expect('c087', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 0)
try:
    class K087:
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
    t('k', names(K087))
except Exception as e:
    left(e)
expect('c087', ([3], 0, 0), "after k['w']")


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by continue, then stmt (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    class K088(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K088))
    t('m', K088().m())
except Exception as e:
    left(e)
expect('c088', ([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 left Out(0,)')
ws, s, g = begin([2, 1], 0, 1)
try:
    class K088(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K088))
    t('m', K088().m())
except Exception as e:
    left(e)
expect('c088', ([2, 1], 0, 1), "w2 w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then nothing (class_func)
def c089(*args):
    class K089:
        ws, s, g = args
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
    t('k', names(K089))

check('c089', c089, [
    (([1], 1, 0), 'w1 s0 s-1 -> exc Out(-1,)'),
    (([3, 1], 0, 1), "w3 w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then nothing (class_func_super)
def c090(*args):
    class K090(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K090))
    t('m', K090().m())

check('c090', c090, [
    (([3], 1, 0), 'w3 s0 s-1 -> exc Out(-1,)'),
    (([3], 0, 1), "w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then nothing (class_mod)
ws, s, g = begin([1], 3, 1)
try:
    class K091:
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
    t('k', names(K091))
except Exception as e:
    left(e)
expect('c091', ([1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 0, 0)
try:
    class K091:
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
    t('k', names(K091))
except Exception as e:
    left(e)
expect('c091', ([], 0, 0), 'k[]')


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then nothing (class_mod_super)
ws, s, g = begin([1], 3, 1)
try:
    class K092(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K092))
    t('m', K092().m())
except Exception as e:
    left(e)
expect('c092', ([1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1], 0, 0)
try:
    class K092(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K092))
    t('m', K092().m())
except Exception as e:
    left(e)
expect('c092', ([1], 0, 0), "w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then stmt (class_func)
def c093(*args):
    class K093:
        ws, s, g = args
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
    t('k', names(K093))

check('c093', c093, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 -> exc Out(0,)'),
    (([2, 1], 0, 1), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then stmt (class_func_super)
def c094(*args):
    class K094(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K094))
    t('m', K094().m())

check('c094', c094, [
    (([3], 3, 1), 'w3 s2 s1 s0 -> exc Out(0,)'),
    (([], 0, 0), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then stmt (class_mod)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K095:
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
    t('k', names(K095))
except Exception as e:
    left(e)
expect('c095', ([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 0)
try:
    class K095:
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
    t('k', names(K095))
except Exception as e:
    left(e)
expect('c095', ([3], 0, 0), "w3 after k['w']")


# for_else, else clause: w1 left by return in an if arm, then if_elif; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([2, 1], 3, 1)
try:
    class K096(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K096))
    t('m', K096().m())
except Exception as e:
    left(e)
expect('c096', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 0, 1)
try:
    class K096(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K096))
    t('m', K096().m())
except Exception as e:
    left(e)
expect('c096', ([], 0, 1), "after k['m'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then nothing (class_func)
def c097(*args):
    class K097:
        ws, s, g = args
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
    t('k', names(K097))

check('c097', c097, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 0, 1), "w1 w3 k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 0, 1), "k['g', 's', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then nothing (class_func_super)
def c098(*args):
    class K098(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K098))
    t('m', K098().m())

check('c098', c098, [
    (([1], 1, 0), 'w1 s0 s-1 -> exc Out(-1,)'),
    (([3], 1, 0), "w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 1), "w2 w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then nothing (class_mod)
ws, s, g = begin([2, 1], 1, 0)
try:
    class K099:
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
    t('k', names(K099))
except Exception as e:
    left(e)
expect('c099', ([2, 1], 1, 0), 'w2 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    class K099:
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
    t('k', names(K099))
except Exception as e:
    left(e)
expect('c099', ([1, 3, 2], 1, 0), "w1 w3 k['w']")
ws, s, g = begin([], 0, 0)
try:
    class K099:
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
    t('k', names(K099))
except Exception as e:
    left(e)
expect('c099', ([], 0, 0), 'k[]')


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then nothing (class_mod_super)
ws, s, g = begin([2, 1], 1, 0)
try:
    class K100(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K100))
    t('m', K100().m())
except Exception as e:
    left(e)
expect('c100', ([2, 1], 1, 0), 'w2 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 3, 1)
try:
    class K100(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K100))
    t('m', K100().m())
except Exception as e:
    left(e)
expect('c100', ([3], 3, 1), "w3 k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 0, 0)
try:
    class K100(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K100))
    t('m', K100().m())
except Exception as e:
    left(e)
expect('c100', ([1], 0, 0), "w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then stmt (class_func)
def c101(*args):
    class K101:
        ws, s, g = args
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
    t('k', names(K101))

check('c101', c101, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 3, 1), "w1 w3 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 0), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then stmt (class_func_super)
def c102(*args):
    class K102(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K102))
    t('m', K102().m())

check('c102', c102, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 -> exc Out(0,)'),
    (([1, 3, 2], 0, 1), "w1 w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then stmt (class_mod)
ws, s, g = begin([1], 3, 0)
try:
    class K103:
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
    t('k', names(K103))
except Exception as e:
    left(e)
expect('c103', ([1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 3, 1)
try:
    class K103:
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
    t('k', names(K103))
except Exception as e:
    left(e)
expect('c103', ([3, 1], 3, 1), "w3 after k['w']")
ws, s, g = begin([2, 1], 0, 1)
try:
    class K103:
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
    t('k', names(K103))
except Exception as e:
    left(e)
expect('c103', ([2, 1], 0, 1), "w2 w1 after k['w']")


# for_else, else clause: w1 left by return in an if arm, then try; outer left by break, then stmt (class_mod_super)
ws, s, g = begin([1], 3, 1)
try:
    class K104(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K104))
    t('m', K104().m())
except Exception as e:
    left(e)
expect('c104', ([1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    class K104(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K104))
    t('m', K104().m())
except Exception as e:
    left(e)
expect('c104', ([1, 3, 2], 0, 1), "w1 w3 after k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 1)
try:
    class K104(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K104))
    t('m', K104().m())
except Exception as e:
    left(e)
expect('c104', ([], 0, 1), "after k['m'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then nothing (class_func)
def c105(*args):
    class K105:
        ws, s, g = args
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
    t('k', names(K105))

check('c105', c105, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1], 0, 1), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then nothing (class_func_super)
def c106(*args):
    class K106(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K106))
    t('m', K106().m())

check('c106', c106, [
    (([3, 1], 1, 0), 'w1 s0 s-1 -> exc Out(-1,)'),
    (([], 0, 0), "k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 3, 0)
try:
    class K107:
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
    t('k', names(K107))
except Exception as e:
    left(e)
expect('c107', ([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 0)
try:
    class K107:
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
    t('k', names(K107))
except Exception as e:
    left(e)
expect('c107', ([3], 0, 0), "k['w']")


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K108(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K108))
    t('m', K108().m())
except Exception as e:
    left(e)
expect('c108', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 0)
try:
    class K108(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K108))
    t('m', K108().m())
except Exception as e:
    left(e)
expect('c108', ([3], 0, 0), "k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then stmt (class_func)
def c109(*args):
    class K109:
        ws, s, g = args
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
    t('k', names(K109))

check('c109', c109, [
    (([3, 1], 1, 0), 'w1 s0 s-1 -> exc Out(-1,)'),
    (([3], 0, 1), "after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then stmt (class_func_super)
def c110(*args):
    class K110(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K110))
    t('m', K110().m())

check('c110', c110, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([3, 1], 0, 0), "w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then stmt (class_mod)
ws, s, g = begin([1, 3, 2], 3, 0)
try:
    class K111:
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
    t('k', names(K111))
except Exception as e:
    left(e)
expect('c111', ([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 0, 1)
try:
    class K111:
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
    t('k', names(K111))
except Exception as e:
    left(e)
expect('c111', ([3, 1], 0, 1), "w1 after k['w']")


# for_else, else clause: w1 left by return in an if arm, then try; outer left by continue, then stmt (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    class K112(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K112))
    t('m', K112().m())
except Exception as e:
    left(e)
expect('c112', ([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 left Out(0,)')
ws, s, g = begin([], 0, 1)
try:
    class K112(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K112))
    t('m', K112().m())
except Exception as e:
    left(e)
expect('c112', ([], 0, 1), "after k['m'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then nothing (class_func)
def c113(*args):
    class K113:
        ws, s, g = args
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
    t('k', names(K113))

check('c113', c113, [
    (([1, 3, 2], 3, 0), 'w1 w3 w2 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([], 0, 1), "k['g', 's', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then nothing (class_func_super)
def c114(*args):
    class K114(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K114))
    t('m', K114().m())

check('c114', c114, [
    (([1], 1, 0), 'w1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 0, 0), "w1 w3 w2 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then nothing (class_mod)
ws, s, g = begin([3], 3, 0)
try:
    class K115:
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
    t('k', names(K115))
except Exception as e:
    left(e)
expect('c115', ([3], 3, 0), 'w3 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    class K115:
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
    t('k', names(K115))
except Exception as e:
    left(e)
expect('c115', ([1, 3, 2], 0, 1), "w1 w3 w2 k['w']")


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then nothing (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    class K116(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K116))
    t('m', K116().m())
except Exception as e:
    left(e)
expect('c116', ([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 left Out(0,)')
ws, s, g = begin([3, 1], 0, 0)
try:
    class K116(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K116))
    t('m', K116().m())
except Exception as e:
    left(e)
expect('c116', ([3, 1], 0, 0), "w3 w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then stmt (class_func)
def c117(*args):
    class K117:
        ws, s, g = args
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
    t('k', names(K117))

check('c117', c117, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([3, 1], 0, 0), "w3 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then stmt (class_func_super)
def c118(*args):
    class K118(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K118))
    t('m', K118().m())

check('c118', c118, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 -> exc Out(-1,)'),
    (([3], 0, 1), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then stmt (class_mod)
ws, s, g = begin([2, 1], 1, 0)
try:
    class K119:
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
    t('k', names(K119))
except Exception as e:
    left(e)
expect('c119', ([2, 1], 1, 0), 'w2 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    class K119:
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
    t('k', names(K119))
except Exception as e:
    left(e)
expect('c119', ([1, 3, 2], 0, 0), "w1 w3 w2 after k['w']")


# for_else, else clause: w1 left by return in an if arm, then try; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([3], 1, 0)
try:
    class K120(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K120))
    t('m', K120().m())
except Exception as e:
    left(e)
expect('c120', ([3], 1, 0), 'w3 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 1)
try:
    class K120(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K120))
    t('m', K120().m())
except Exception as e:
    left(e)
expect('c120', ([3], 0, 1), "w3 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then nothing (class_func)
def c121(*args):
    class K121:
        ws, s, g = args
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
    t('k', names(K121))

check('c121', c121, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 1, 0), "w1 w3 k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 0, 1), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then nothing (class_func_super)
def c122(*args):
    class K122(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K122))
    t('m', K122().m())

check('c122', c122, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 1, 1), "w1 w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 1), "k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then nothing (class_mod)
ws, s, g = begin([1], 1, 0)
try:
    class K123:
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
    t('k', names(K123))
except Exception as e:
    left(e)
expect('c123', ([1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 1, 1)
try:
    class K123:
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
    t('k', names(K123))
except Exception as e:
    left(e)
expect('c123', ([1, 3, 2], 1, 1), "w1 w3 k['w']")
ws, s, g = begin([], 0, 1)
try:
    class K123:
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
    t('k', names(K123))
except Exception as e:
    left(e)
expect('c123', ([], 0, 1), 'k[]')


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then nothing (class_mod_super)
ws, s, g = begin([2, 1], 1, 0)
try:
    class K124(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K124))
    t('m', K124().m())
except Exception as e:
    left(e)
expect('c124', ([2, 1], 1, 0), 'w2 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 3, 0)
try:
    class K124(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K124))
    t('m', K124().m())
except Exception as e:
    left(e)
expect('c124', ([1, 3, 2], 3, 0), "w1 w3 k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 0, 0)
try:
    class K124(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K124))
    t('m', K124().m())
except Exception as e:
    left(e)
expect('c124', ([1], 0, 0), "w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then stmt (class_func)
def c125(*args):
    class K125:
        ws, s, g = args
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
    t('k', names(K125))

check('c125', c125, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 3, 1), "w1 w3 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 0), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then stmt (class_func_super)
def c126(*args):
    class K126(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K126))
    t('m', K126().m())

check('c126', c126, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 -> exc Out(-1,)'),
    (([3], 3, 0), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 1), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then stmt (class_mod)
ws, s, g = begin([2, 1], 3, 0)
try:
    class K127:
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
    t('k', names(K127))
except Exception as e:
    left(e)
expect('c127', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 0, 1)
try:
    class K127:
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
    t('k', names(K127))
except Exception as e:
    left(e)
expect('c127', ([3, 1], 0, 1), "w3 after k['w']")
ws, s, g = begin([], 0, 1)
try:
    class K127:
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
    t('k', names(K127))
except Exception as e:
    left(e)
expect('c127', ([], 0, 1), 'after k[]')


# for_else, else clause: w1 left by return in an if arm, then with; outer left by break, then stmt (class_mod_super)
ws, s, g = begin([2, 1], 1, 0)
try:
    class K128(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K128))
    t('m', K128().m())
except Exception as e:
    left(e)
expect('c128', ([2, 1], 1, 0), 'w2 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 3, 1)
try:
    class K128(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K128))
    t('m', K128().m())
except Exception as e:
    left(e)
expect('c128', ([3], 3, 1), "w3 after k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 0, 0)
try:
    class K128(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K128))
    t('m', K128().m())
except Exception as e:
    left(e)
expect('c128', ([1], 0, 0), "w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then nothing (class_func)
def c129(*args):
    class K129:
        ws, s, g = args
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
    t('k', names(K129))

check('c129', c129, [
    (([3, 1], 1, 0), 'w1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 0, 0), "w1 w2 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then nothing (class_func_super)
def c130(*args):
    class K130(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K130))
    t('m', K130().m())

check('c130', c130, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 0, 0), "w1 w2 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then nothing (class_mod)
ws, s, g = begin([3, 1], 3, 1)
try:
    class K131:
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
    t('k', names(K131))
except Exception as e:
    left(e)
expect('c131', ([3, 1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    class K131:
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
    t('k', names(K131))
except Exception as e:
    left(e)
expect('c131', ([1, 3, 2], 0, 0), "w1 w2 k['w']")


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 3, 1)
try:
    class K132(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K132))
    t('m', K132().m())
except Exception as e:
    left(e)
expect('c132', ([3, 1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1], 0, 0)
try:
    class K132(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K132))
    t('m', K132().m())
except Exception as e:
    left(e)
expect('c132', ([1], 0, 0), "w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then stmt (class_func)
def c133(*args):
    class K133:
        ws, s, g = args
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
    t('k', names(K133))

check('c133', c133, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 -> exc Out(-1,)'),
    (([3, 1], 0, 0), "w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then stmt (class_func_super)
def c134(*args):
    class K134(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K134))
    t('m', K134().m())

check('c134', c134, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 -> exc Out(0,)'),
    (([1, 3, 2], 0, 0), "w1 w2 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then stmt (class_mod)
ws, s, g = begin([1, 3, 2], 3, 0)
try:
    class K135:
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
    t('k', names(K135))
except Exception as e:
    left(e)
expect('c135', ([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([], 0, 1)
try:
    class K135:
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
    t('k', names(K135))
except Exception as e:
    left(e)
expect('c135', ([], 0, 1), 'after k[]')


# for_else, else clause: w1 left by return in an if arm, then with; outer left by continue, then stmt (class_mod_super)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K136(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K136))
    t('m', K136().m())
except Exception as e:
    left(e)
expect('c136', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1], 0, 0)
try:
    class K136(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K136))
    t('m', K136().m())
except Exception as e:
    left(e)
expect('c136', ([1], 0, 0), "w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then nothing (class_func)
def c137(*args):
    class K137:
        ws, s, g = args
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
    t('k', names(K137))

check('c137', c137, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([3, 1], 0, 0), "w3 w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then nothing (class_func_super)
def c138(*args):
    class K138(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K138))
    t('m', K138().m())

check('c138', c138, [
    (([3], 3, 1), 'w3 s2 s1 s0 -> exc Out(0,)'),
    (([2, 1], 0, 1), "w2 w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    class K139:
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
    t('k', names(K139))
except Exception as e:
    left(e)
expect('c139', ([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 left Out(0,)')
ws, s, g = begin([3], 0, 0)
try:
    class K139:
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
    t('k', names(K139))
except Exception as e:
    left(e)
expect('c139', ([3], 0, 0), "w3 k['w']")


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then nothing (class_mod_super)
ws, s, g = begin([3], 3, 0)
try:
    class K140(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K140))
    t('m', K140().m())
except Exception as e:
    left(e)
expect('c140', ([3], 3, 0), 'w3 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    class K140(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K140))
    t('m', K140().m())
except Exception as e:
    left(e)
expect('c140', ([1, 3, 2], 0, 0), "w1 w3 w2 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then stmt (class_func)
def c141(*args):
    class K141:
        ws, s, g = args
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
    t('k', names(K141))

check('c141', c141, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([3, 1], 0, 1), "w3 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then stmt (class_func_super)
def c142(*args):
    class K142(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K142))
    t('m', K142().m())

check('c142', c142, [
    (([3], 3, 1), 'w3 s2 s1 s0 -> exc Out(0,)'),
    (([3], 0, 1), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then stmt (class_mod)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K143:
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
    t('k', names(K143))
except Exception as e:
    left(e)
expect('c143', ([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 0, 1)
try:
    class K143:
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
    t('k', names(K143))
except Exception as e:
    left(e)
expect('c143', ([3, 1], 0, 1), "w3 w1 after k['w']")


# for_else, else clause: w1 left by return in an if arm, then with; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([3], 3, 1)
try:
    class K144(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K144))
    t('m', K144().m())
except Exception as e:
    left(e)
expect('c144', ([3], 3, 1), 'w3 s2 s1 s0 left Out(0,)')
ws, s, g = begin([3, 1], 0, 1)
try:
    class K144(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K144))
    t('m', K144().m())
except Exception as e:
    left(e)
expect('c144', ([3, 1], 0, 1), "w3 w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then nothing (class_func)
def c145(*args):
    class K145:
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
    t('k', names(K145))

check('c145', c145, [
    (([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g2 k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 1, 1), "w2 w1 s0 g1 g1 k['g', 's', 'w', 'ws'] -> ret None"),
    (([1, 3, 2], 3, 0), "w1 w3 k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 0), "w2 w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then nothing (class_func_super)
def c146(*args):
    class K146(Base):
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
    t('k', names(K146))
    t('m', K146().m())

check('c146', c146, [
    (([1], 1, 0), "w1 s0 s-1 g0 g2 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3, 1], 3, 1), "w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 g1 g1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 0, 1), "w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then nothing (class_mod)
ws, s, g = begin([1], 1, 0)
class K147:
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
t('k', names(K147))
expect('c147', ([1], 1, 0), "w1 s0 s-1 g0 g2 k['s', 'w']")
ws, s, g = begin([1, 3, 2], 0, 1)
class K147:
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
t('k', names(K147))
expect('c147', ([1, 3, 2], 0, 1), "w1 w3 k['w']")
ws, s, g = begin([1], 3, 1)
class K147:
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
t('k', names(K147))
expect('c147', ([1], 3, 1), "w1 s2 s1 s0 g1 g1 k['s', 'w']")
ws, s, g = begin([], 0, 0)
class K147:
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
t('k', names(K147))
expect('c147', ([], 0, 0), 'k[]')


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then nothing (class_mod_super)
ws, s, g = begin([1], 3, 0)
class K148(Base):
    def m(self):
        return super().tag()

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
t('k', names(K148))
t('m', K148().m())
expect('c148', ([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g2 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([2, 1], 3, 1)
class K148(Base):
    def m(self):
        return super().tag()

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
t('k', names(K148))
t('m', K148().m())
expect('c148', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 g1 g1 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3], 3, 0)
class K148(Base):
    def m(self):
        return super().tag()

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
t('k', names(K148))
t('m', K148().m())
expect('c148', ([3], 3, 0), "w3 k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([2, 1], 0, 0)
class K148(Base):
    def m(self):
        return super().tag()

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
t('k', names(K148))
t('m', K148().m())
expect('c148', ([2, 1], 0, 0), "w2 w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then stmt (class_func)
def c149(*args):
    class K149:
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
        t('after')
    t('k', names(K149))

check('c149', c149, [
    (([1], 1, 0), "w1 s0 s-1 g0 g2 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([3], 0, 1), "w3 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 3, 1), "w1 s2 s1 s0 g1 g1 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 0), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then stmt (class_func_super)
def c150(*args):
    class K150(Base):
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
        t('after')
    t('k', names(K150))
    t('m', K150().m())

check('c150', c150, [
    (([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g2 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 0, 1), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 1, 1), "s0 g1 g1 after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 1), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then stmt (class_mod)
ws, s, g = begin([2, 1], 1, 0)
class K151:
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
t('k', names(K151))
expect('c151', ([2, 1], 1, 0), "w2 w1 s0 s-1 g0 g2 after k['s', 'w']")
ws, s, g = begin([1], 1, 1)
class K151:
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
t('k', names(K151))
expect('c151', ([1], 1, 1), "w1 s0 g1 g1 after k['s', 'w']")
ws, s, g = begin([3, 1], 1, 1)
class K151:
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
t('k', names(K151))
expect('c151', ([3, 1], 1, 1), "w3 after k['w']")
ws, s, g = begin([], 0, 1)
class K151:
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
t('k', names(K151))
expect('c151', ([], 0, 1), 'after k[]')


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then stmt (class_mod_super)
ws, s, g = begin([1], 3, 0)
class K152(Base):
    def m(self):
        return super().tag()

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
t('k', names(K152))
t('m', K152().m())
expect('c152', ([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g2 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3], 1, 1)
class K152(Base):
    def m(self):
        return super().tag()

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
t('k', names(K152))
t('m', K152().m())
expect('c152', ([3], 1, 1), "w3 after k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 1, 1)
class K152(Base):
    def m(self):
        return super().tag()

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
t('k', names(K152))
t('m', K152().m())
expect('c152', ([], 1, 1), "s0 g1 g1 after k['m', 's'] tag'base' m'base'")
ws, s, g = begin([2, 1], 0, 0)
class K152(Base):
    def m(self):
        return super().tag()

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
t('k', names(K152))
t('m', K152().m())
expect('c152', ([2, 1], 0, 0), "w2 w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then nothing (class_func)
def c153(*args):
    class K153:
        ws, s, g = args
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
    t('k', names(K153))

check('c153', c153, [
    (([1, 3, 2], 1, 0), "w1 w2 s0 s-1 g0 g2 k['g', 's', 'w', 'ws'] -> ret None"),
    (([3], 1, 1), "s0 g1 g1 k['g', 's', 'w', 'ws'] -> ret None"),
    (([1, 3, 2], 0, 0), "w1 w2 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then nothing (class_func_super)
def c154(*args):
    class K154(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K154))
    t('m', K154().m())

check('c154', c154, [
    (([1, 3, 2], 1, 0), "w1 w2 s0 s-1 g0 g2 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 1, 1), "s0 g1 g1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 0), "w2 w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 1, 0)
class K155:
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
t('k', names(K155))
expect('c155', ([1, 3, 2], 1, 0), "w1 w2 s0 s-1 g0 g2 k['s', 'w']")
ws, s, g = begin([1], 3, 1)
class K155:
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
t('k', names(K155))
expect('c155', ([1], 3, 1), "w1 s2 s1 s0 g1 g1 k['s', 'w']")
ws, s, g = begin([], 0, 1)
class K155:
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
t('k', names(K155))
expect('c155', ([], 0, 1), 'k[]')


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([1, 3, 2], 1, 0)
class K156(Base):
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
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
t('k', names(K156))
t('m', K156().m())
expect('c156', ([1, 3, 2], 1, 0), "w1 w2 s0 s-1 g0 g2 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1, 3, 2], 1, 1)
class K156(Base):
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
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
t('k', names(K156))
t('m', K156().m())
expect('c156', ([1, 3, 2], 1, 1), "w1 w2 s0 g1 g1 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([2, 1], 0, 1)
class K156(Base):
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
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
t('k', names(K156))
t('m', K156().m())
expect('c156', ([2, 1], 0, 1), "w2 w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then stmt (class_func)
def c157(*args):
    class K157:
        ws, s, g = args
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
    t('k', names(K157))

check('c157', c157, [
    (([1, 3, 2], 1, 0), "w1 w2 s0 s-1 g0 g2 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([3], 1, 1), "s0 g1 g1 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([3, 1], 0, 1), "w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then stmt (class_func_super)
def c158(*args):
    class K158(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K158))
    t('m', K158().m())

check('c158', c158, [
    (([1, 3, 2], 1, 0), "w1 w2 s0 s-1 g0 g2 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 g1 g1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 1), "w2 w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then stmt (class_mod)
ws, s, g = begin([1, 3, 2], 3, 0)
class K159:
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
t('k', names(K159))
expect('c159', ([1, 3, 2], 3, 0), "w1 w2 s2 s1 s0 s-1 g0 g2 after k['s', 'w']")
ws, s, g = begin([2, 1], 1, 1)
class K159:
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
t('k', names(K159))
expect('c159', ([2, 1], 1, 1), "w2 w1 s0 g1 g1 after k['s', 'w']")
ws, s, g = begin([2, 1], 0, 0)
class K159:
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
t('k', names(K159))
expect('c159', ([2, 1], 0, 0), "w2 w1 after k['w']")


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by continue, then stmt (class_mod_super)
ws, s, g = begin([3, 1], 1, 0)
class K160(Base):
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
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
t('k', names(K160))
t('m', K160().m())
expect('c160', ([3, 1], 1, 0), "w1 s0 s-1 g0 g2 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 3, 1)
class K160(Base):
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
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
t('k', names(K160))
t('m', K160().m())
expect('c160', ([3, 1], 3, 1), "w1 s2 s1 s0 g1 g1 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 0, 1)
class K160(Base):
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
                    break
            if t('g', g):
                t('g1')
            elif s:
                t('g2')
    t('after')
t('k', names(K160))
t('m', K160().m())
expect('c160', ([1], 0, 1), "w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then nothing (class_func)
def c161(*args):
    class K161:
        ws, s, g = args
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
    t('k', names(K161))

check('c161', c161, [
    (([1], 3, 0), "w1 s2 s1 s0 s-1 g0 g2 k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 3, 1), "w1 s2 s1 s0 g1 g1 k['g', 's', 'w', 'ws'] -> ret None"),
    (([3], 0, 0), "w3 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then nothing (class_func_super)
def c162(*args):
    class K162(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K162))
    t('m', K162().m())

check('c162', c162, [
    (([1, 3, 2], 1, 0), "w1 w3 w2 s0 s-1 g0 g2 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 g1 g1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then nothing (class_mod)
ws, s, g = begin([3, 1], 1, 0)
class K163:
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
t('k', names(K163))
expect('c163', ([3, 1], 1, 0), "w3 w1 s0 s-1 g0 g2 k['s', 'w']")
ws, s, g = begin([2, 1], 1, 1)
class K163:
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
t('k', names(K163))
expect('c163', ([2, 1], 1, 1), "w2 w1 s0 g1 g1 k['s', 'w']")
ws, s, g = begin([3, 1], 0, 0)
class K163:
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
t('k', names(K163))
expect('c163', ([3, 1], 0, 0), "w3 w1 k['w']")


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then nothing (class_mod_super)
ws, s, g = begin([2, 1], 1, 0)
class K164(Base):
    def m(self):
        return super().tag()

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
t('k', names(K164))
t('m', K164().m())
expect('c164', ([2, 1], 1, 0), "w2 w1 s0 s-1 g0 g2 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 3, 1)
class K164(Base):
    def m(self):
        return super().tag()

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
t('k', names(K164))
t('m', K164().m())
expect('c164', ([1], 3, 1), "w1 s2 s1 s0 g1 g1 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 0, 0)
class K164(Base):
    def m(self):
        return super().tag()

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
t('k', names(K164))
t('m', K164().m())
expect('c164', ([1], 0, 0), "w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then stmt (class_func)
def c165(*args):
    class K165:
        ws, s, g = args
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
    t('k', names(K165))

check('c165', c165, [
    (([2, 1], 3, 0), "w2 w1 s2 s1 s0 s-1 g0 g2 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 g1 g1 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 0, 0), "w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then stmt (class_func_super)
def c166(*args):
    class K166(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K166))
    t('m', K166().m())

check('c166', c166, [
    (([1], 1, 0), "w1 s0 s-1 g0 g2 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 3, 1), "w3 s2 s1 s0 g1 g1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then stmt (class_mod)
ws, s, g = begin([3], 3, 0)
class K167:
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
t('k', names(K167))
expect('c167', ([3], 3, 0), "w3 s2 s1 s0 s-1 g0 g2 after k['s', 'w']")
ws, s, g = begin([1], 3, 1)
class K167:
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
t('k', names(K167))
expect('c167', ([1], 3, 1), "w1 s2 s1 s0 g1 g1 after k['s', 'w']")
ws, s, g = begin([3, 1], 0, 0)
class K167:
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
t('k', names(K167))
expect('c167', ([3, 1], 0, 0), "w3 w1 after k['w']")


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([1], 1, 0)
class K168(Base):
    def m(self):
        return super().tag()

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
t('k', names(K168))
t('m', K168().m())
expect('c168', ([1], 1, 0), "w1 s0 s-1 g0 g2 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1, 3, 2], 1, 1)
class K168(Base):
    def m(self):
        return super().tag()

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
t('k', names(K168))
t('m', K168().m())
expect('c168', ([1, 3, 2], 1, 1), "w1 w3 w2 s0 g1 g1 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 0, 1)
class K168(Base):
    def m(self):
        return super().tag()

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
t('k', names(K168))
t('m', K168().m())
expect('c168', ([3, 1], 0, 1), "w3 w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then nothing (class_func)
def c169(*args):
    class K169:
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
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
    t('k', names(K169))

check('c169', c169, [
    (([1], 3, 1), "w1 s2 s1 s0 tz k['g', 's', 'w', 'ws'] -> ret None"),
    (([3, 1], 0, 1), "w3 k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 3, 0), "s2 s1 s0 s-1 ty-10 k['g', 's', 'ws'] -> ret None"),
    (([2, 1], 0, 0), "w2 w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then nothing (class_func_super)
def c170(*args):
    class K170(Base):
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
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
    t('k', names(K170))
    t('m', K170().m())

check('c170', c170, [
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1, 3, 2], 3, 0), "w1 w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 3, 0), "w1 s2 s1 s0 s-1 ty-10 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 0, 0), "w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then nothing (class_mod)
ws, s, g = begin([2, 1], 3, 1)
class K171:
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
t('k', names(K171))
expect('c171', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz k['s', 'w']")
ws, s, g = begin([1, 3, 2], 3, 0)
class K171:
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
t('k', names(K171))
expect('c171', ([1, 3, 2], 3, 0), "w1 w3 k['w']")
ws, s, g = begin([], 0, 1)
class K171:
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
t('k', names(K171))
expect('c171', ([], 0, 1), 'k[]')
ws, s, g = begin([], 1, 0)
class K171:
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
t('k', names(K171))
expect('c171', ([], 1, 0), "s0 s-1 ty-10 k['s']")


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then nothing (class_mod_super)
ws, s, g = begin([2, 1], 3, 1)
class K172(Base):
    def m(self):
        return super().tag()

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
t('k', names(K172))
t('m', K172().m())
expect('c172', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1, 3, 2], 0, 1)
class K172(Base):
    def m(self):
        return super().tag()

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
t('k', names(K172))
t('m', K172().m())
expect('c172', ([1, 3, 2], 0, 1), "w1 w3 k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
class K172(Base):
    def m(self):
        return super().tag()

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
t('k', names(K172))
t('m', K172().m())
expect('c172', ([], 0, 0), "k['m'] tag'base' m'base'")
ws, s, g = begin([], 3, 0)
class K172(Base):
    def m(self):
        return super().tag()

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
t('k', names(K172))
t('m', K172().m())
expect('c172', ([], 3, 0), "s2 s1 s0 s-1 ty-10 k['m', 's'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then stmt (class_func)
def c173(*args):
    class K173:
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
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
        t('after')
    t('k', names(K173))

check('c173', c173, [
    (([1], 3, 1), "w1 s2 s1 s0 tz after k['g', 's', 'w', 'ws'] -> ret None"),
    (([1, 3, 2], 0, 0), "w1 w3 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 0), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 3, 0), "w1 s2 s1 s0 s-1 ty-10 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then stmt (class_func_super)
def c174(*args):
    class K174(Base):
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
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
        t('after')
    t('k', names(K174))
    t('m', K174().m())

check('c174', c174, [
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 3, 1), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 1, 0), "w2 w1 s0 s-1 ty-10 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then stmt (class_mod)
ws, s, g = begin([2, 1], 3, 1)
class K175:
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
t('k', names(K175))
expect('c175', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz after k['s', 'w']")
ws, s, g = begin([3, 1], 1, 0)
class K175:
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
t('k', names(K175))
expect('c175', ([3, 1], 1, 0), "w3 after k['w']")
ws, s, g = begin([1], 1, 0)
class K175:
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
t('k', names(K175))
expect('c175', ([1], 1, 0), "w1 s0 s-1 ty-10 after k['s', 'w']")
ws, s, g = begin([], 0, 0)
class K175:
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
t('k', names(K175))
expect('c175', ([], 0, 0), 'after k[]')


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then stmt (class_mod_super)
ws, s, g = begin([1], 3, 1)
class K176(Base):
    def m(self):
        return super().tag()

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
t('k', names(K176))
t('m', K176().m())
expect('c176', ([1], 3, 1), "w1 s2 s1 s0 tz after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3], 3, 0)
class K176(Base):
    def m(self):
        return super().tag()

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
t('k', names(K176))
t('m', K176().m())
expect('c176', ([3], 3, 0), "w3 after k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 1, 0)
class K176(Base):
    def m(self):
        return super().tag()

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
t('k', names(K176))
t('m', K176().m())
expect('c176', ([], 1, 0), "s0 s-1 ty-10 after k['m', 's'] tag'base' m'base'")
ws, s, g = begin([1], 0, 1)
class K176(Base):
    def m(self):
        return super().tag()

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
t('k', names(K176))
t('m', K176().m())
expect('c176', ([1], 0, 1), "w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then nothing (class_func)
def c177(*args):
    class K177:
        ws, s, g = args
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
    t('k', names(K177))

check('c177', c177, [
    (([1, 3, 2], 3, 1), "w1 w2 s2 s1 s0 tz k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 0, 0), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 3, 0), "s2 s1 s0 s-1 ty-10 k['g', 's', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then nothing (class_func_super)
def c178(*args):
    class K178(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K178))
    t('m', K178().m())

check('c178', c178, [
    (([3, 1], 3, 1), "w1 s2 s1 s0 tz k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 3, 0), "s2 s1 s0 s-1 ty-10 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 1), "k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 3, 1)
class K179:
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
t('k', names(K179))
expect('c179', ([1, 3, 2], 3, 1), "w1 w2 s2 s1 s0 tz k['s', 'w']")
ws, s, g = begin([2, 1], 0, 1)
class K179:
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
t('k', names(K179))
expect('c179', ([2, 1], 0, 1), "w2 w1 k['w']")
ws, s, g = begin([1, 3, 2], 3, 0)
class K179:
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
t('k', names(K179))
expect('c179', ([1, 3, 2], 3, 0), "w1 w2 s2 s1 s0 s-1 ty-10 k['s', 'w']")


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 1)
class K180(Base):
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
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
t('k', names(K180))
t('m', K180().m())
expect('c180', ([1, 3, 2], 3, 1), "w1 w2 s2 s1 s0 tz k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 3, 0)
class K180(Base):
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
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
t('k', names(K180))
t('m', K180().m())
expect('c180', ([1], 3, 0), "w1 s2 s1 s0 s-1 ty-10 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 0, 1)
class K180(Base):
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
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
t('k', names(K180))
t('m', K180().m())
expect('c180', ([1], 0, 1), "w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then stmt (class_func)
def c181(*args):
    class K181:
        ws, s, g = args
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
    t('k', names(K181))

check('c181', c181, [
    (([3, 1], 3, 1), "w1 s2 s1 s0 tz after k['g', 's', 'w', 'ws'] -> ret None"),
    (([3], 1, 0), "s0 s-1 ty-10 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 0), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then stmt (class_func_super)
def c182(*args):
    class K182(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K182))
    t('m', K182().m())

check('c182', c182, [
    (([3, 1], 3, 1), "w1 s2 s1 s0 tz after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 1, 0), "s0 s-1 ty-10 after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
    (([3, 1], 0, 1), "w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then stmt (class_mod)
ws, s, g = begin([1, 3, 2], 3, 1)
class K183:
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
t('k', names(K183))
expect('c183', ([1, 3, 2], 3, 1), "w1 w2 s2 s1 s0 tz after k['s', 'w']")
ws, s, g = begin([2, 1], 3, 0)
class K183:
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
t('k', names(K183))
expect('c183', ([2, 1], 3, 0), "w2 w1 s2 s1 s0 s-1 ty-10 after k['s', 'w']")
ws, s, g = begin([], 0, 1)
class K183:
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
t('k', names(K183))
expect('c183', ([], 0, 1), 'after k[]')


# for_else, else clause: wT left by break in an if arm, then try; outer left by continue, then stmt (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 1)
class K184(Base):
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
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
t('k', names(K184))
t('m', K184().m())
expect('c184', ([1, 3, 2], 3, 1), "w1 w2 s2 s1 s0 tz after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3], 1, 0)
class K184(Base):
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
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
t('k', names(K184))
t('m', K184().m())
expect('c184', ([3], 1, 0), "s0 s-1 ty-10 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1, 3, 2], 0, 0)
class K184(Base):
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
                    break
            try:
                t('ty', 10 // s)
            except ZeroDivisionError:
                t('tz')
    t('after')
t('k', names(K184))
t('m', K184().m())
expect('c184', ([1, 3, 2], 0, 0), "w1 w2 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then nothing (class_func)
def c185(*args):
    class K185:
        ws, s, g = args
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
    t('k', names(K185))

check('c185', c185, [
    (([1], 3, 1), "w1 s2 s1 s0 tz k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 0, 1), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
    (([1, 3, 2], 1, 0), "w1 w3 w2 s0 s-1 ty-10 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then nothing (class_func_super)
def c186(*args):
    class K186(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K186))
    t('m', K186().m())

check('c186', c186, [
    (([3, 1], 3, 1), "w3 w1 s2 s1 s0 tz k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 0, 0), "w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 3, 0), "s2 s1 s0 s-1 ty-10 k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 3, 1)
class K187:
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
t('k', names(K187))
expect('c187', ([1, 3, 2], 3, 1), "w1 w3 w2 s2 s1 s0 tz k['s', 'w']")
ws, s, g = begin([3, 1], 0, 1)
class K187:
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
t('k', names(K187))
expect('c187', ([3, 1], 0, 1), "w3 w1 k['w']")
ws, s, g = begin([1], 3, 0)
class K187:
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
t('k', names(K187))
expect('c187', ([1], 3, 0), "w1 s2 s1 s0 s-1 ty-10 k['s', 'w']")


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then nothing (class_mod_super)
ws, s, g = begin([3], 3, 1)
class K188(Base):
    def m(self):
        return super().tag()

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
t('k', names(K188))
t('m', K188().m())
expect('c188', ([3], 3, 1), "w3 s2 s1 s0 tz k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([2, 1], 1, 0)
class K188(Base):
    def m(self):
        return super().tag()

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
t('k', names(K188))
t('m', K188().m())
expect('c188', ([2, 1], 1, 0), "w2 w1 s0 s-1 ty-10 k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
class K188(Base):
    def m(self):
        return super().tag()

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
t('k', names(K188))
t('m', K188().m())
expect('c188', ([], 0, 0), "k['m'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then stmt (class_func)
def c189(*args):
    class K189:
        ws, s, g = args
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
    t('k', names(K189))

check('c189', c189, [
    (([3], 3, 1), "w3 s2 s1 s0 tz after k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 0, 1), "after k['g', 's', 'ws'] -> ret None"),
    (([1], 3, 0), "w1 s2 s1 s0 s-1 ty-10 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then stmt (class_func_super)
def c190(*args):
    class K190(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K190))
    t('m', K190().m())

check('c190', c190, [
    (([1], 3, 1), "w1 s2 s1 s0 tz after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1, 3, 2], 0, 1), "w1 w3 w2 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3, 1], 3, 0), "w3 w1 s2 s1 s0 s-1 ty-10 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then stmt (class_mod)
ws, s, g = begin([2, 1], 3, 1)
class K191:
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
t('k', names(K191))
expect('c191', ([2, 1], 3, 1), "w2 w1 s2 s1 s0 tz after k['s', 'w']")
ws, s, g = begin([3], 1, 0)
class K191:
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
t('k', names(K191))
expect('c191', ([3], 1, 0), "w3 s0 s-1 ty-10 after k['s', 'w']")
ws, s, g = begin([], 0, 0)
class K191:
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
t('k', names(K191))
expect('c191', ([], 0, 0), 'after k[]')


# for_else, else clause: wT left by break in an if arm, then try; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([3], 3, 1)
class K192(Base):
    def m(self):
        return super().tag()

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
t('k', names(K192))
t('m', K192().m())
expect('c192', ([3], 3, 1), "w3 s2 s1 s0 tz after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 1, 0)
class K192(Base):
    def m(self):
        return super().tag()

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
t('k', names(K192))
t('m', K192().m())
expect('c192', ([1], 1, 0), "w1 s0 s-1 ty-10 after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 1)
class K192(Base):
    def m(self):
        return super().tag()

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
t('k', names(K192))
t('m', K192().m())
expect('c192', ([], 0, 1), "after k['m'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then nothing (class_func)
def c193(*args):
    class K193:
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
                with Ctx():
                    t('wb', s)
    t('k', names(K193))

check('c193', c193, [
    (([2, 1], 3, 1), "w2 w1 s2 s1 s0 ce wb0 cx k['g', 's', 'w', 'ws'] -> ret None"),
    (([3], 3, 1), "w3 k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 0, 1), "k['g', 's', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then nothing (class_func_super)
def c194(*args):
    class K194(Base):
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
                with Ctx():
                    t('wb', s)
    t('k', names(K194))
    t('m', K194().m())

check('c194', c194, [
    (([1], 3, 0), "w1 s2 s1 s0 s-1 ce wb-1 cx k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 1, 1), "w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 0), "w2 w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then nothing (class_mod)
ws, s, g = begin([1], 3, 1)
class K195:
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
t('k', names(K195))
expect('c195', ([1], 3, 1), "w1 s2 s1 s0 ce wb0 cx k['s', 'w']")
ws, s, g = begin([3, 1], 0, 1)
class K195:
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
t('k', names(K195))
expect('c195', ([3, 1], 0, 1), "w3 k['w']")
ws, s, g = begin([], 0, 1)
class K195:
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
t('k', names(K195))
expect('c195', ([], 0, 1), 'k[]')


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then nothing (class_mod_super)
ws, s, g = begin([1], 3, 1)
class K196(Base):
    def m(self):
        return super().tag()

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
t('k', names(K196))
t('m', K196().m())
expect('c196', ([1], 3, 1), "w1 s2 s1 s0 ce wb0 cx k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 1, 0)
class K196(Base):
    def m(self):
        return super().tag()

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
t('k', names(K196))
t('m', K196().m())
expect('c196', ([3, 1], 1, 0), "w3 k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
class K196(Base):
    def m(self):
        return super().tag()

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
t('k', names(K196))
t('m', K196().m())
expect('c196', ([], 0, 0), "k['m'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then stmt (class_func)
def c197(*args):
    class K197:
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
                with Ctx():
                    t('wb', s)
        t('after')
    t('k', names(K197))

check('c197', c197, [
    (([2, 1], 1, 0), "w2 w1 s0 s-1 ce wb-1 cx after k['g', 's', 'w', 'ws'] -> ret None"),
    (([3], 1, 1), "w3 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 0, 0), "w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then stmt (class_func_super)
def c198(*args):
    class K198(Base):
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
                with Ctx():
                    t('wb', s)
        t('after')
    t('k', names(K198))
    t('m', K198().m())

check('c198', c198, [
    (([1], 3, 1), "w1 s2 s1 s0 ce wb0 cx after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3, 1], 3, 0), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 1), "w2 w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then stmt (class_mod)
ws, s, g = begin([1], 1, 0)
class K199:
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
t('k', names(K199))
expect('c199', ([1], 1, 0), "w1 s0 s-1 ce wb-1 cx after k['s', 'w']")
ws, s, g = begin([3, 1], 0, 0)
class K199:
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
t('k', names(K199))
expect('c199', ([3, 1], 0, 0), "w3 after k['w']")
ws, s, g = begin([2, 1], 0, 0)
class K199:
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
t('k', names(K199))
expect('c199', ([2, 1], 0, 0), "w2 w1 after k['w']")


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then stmt (class_mod_super)
ws, s, g = begin([2, 1], 1, 0)
class K200(Base):
    def m(self):
        return super().tag()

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
t('k', names(K200))
t('m', K200().m())
expect('c200', ([2, 1], 1, 0), "w2 w1 s0 s-1 ce wb-1 cx after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 3, 0)
class K200(Base):
    def m(self):
        return super().tag()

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
t('k', names(K200))
t('m', K200().m())
expect('c200', ([3, 1], 3, 0), "w3 after k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
class K200(Base):
    def m(self):
        return super().tag()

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
t('k', names(K200))
t('m', K200().m())
expect('c200', ([], 0, 0), "after k['m'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then nothing (class_func)
def c201(*args):
    class K201:
        ws, s, g = args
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
    t('k', names(K201))

check('c201', c201, [
    (([3, 1], 1, 0), "w1 s0 s-1 ce wb-1 cx k['g', 's', 'w', 'ws'] -> ret None"),
    (([3], 0, 1), "k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then nothing (class_func_super)
def c202(*args):
    class K202(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K202))
    t('m', K202().m())

check('c202', c202, [
    (([3, 1], 3, 1), "w1 s2 s1 s0 ce wb0 cx k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3, 1], 0, 1), "w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 1, 0)
class K203:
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
t('k', names(K203))
expect('c203', ([1, 3, 2], 1, 0), "w1 w2 s0 s-1 ce wb-1 cx k['s', 'w']")
ws, s, g = begin([3], 0, 0)
class K203:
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
t('k', names(K203))
expect('c203', ([3], 0, 0), "k['w']")


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 3, 1)
class K204(Base):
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
                    break
            with Ctx():
                t('wb', s)
t('k', names(K204))
t('m', K204().m())
expect('c204', ([3, 1], 3, 1), "w1 s2 s1 s0 ce wb0 cx k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1, 3, 2], 0, 0)
class K204(Base):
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
                    break
            with Ctx():
                t('wb', s)
t('k', names(K204))
t('m', K204().m())
expect('c204', ([1, 3, 2], 0, 0), "w1 w2 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then stmt (class_func)
def c205(*args):
    class K205:
        ws, s, g = args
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
    t('k', names(K205))

check('c205', c205, [
    (([1, 3, 2], 3, 0), "w1 w2 s2 s1 s0 s-1 ce wb-1 cx after k['g', 's', 'w', 'ws'] -> ret None"),
    (([3, 1], 0, 1), "w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then stmt (class_func_super)
def c206(*args):
    class K206(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K206))
    t('m', K206().m())

check('c206', c206, [
    (([3, 1], 1, 0), "w1 s0 s-1 ce wb-1 cx after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([], 0, 0), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then stmt (class_mod)
ws, s, g = begin([1, 3, 2], 3, 0)
class K207:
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
t('k', names(K207))
expect('c207', ([1, 3, 2], 3, 0), "w1 w2 s2 s1 s0 s-1 ce wb-1 cx after k['s', 'w']")
ws, s, g = begin([1], 0, 1)
class K207:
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
t('k', names(K207))
expect('c207', ([1], 0, 1), "w1 after k['w']")


# for_else, else clause: wT left by break in an if arm, then with; outer left by continue, then stmt (class_mod_super)
ws, s, g = begin([3, 1], 1, 0)
class K208(Base):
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
                    break
            with Ctx():
                t('wb', s)
    t('after')
t('k', names(K208))
t('m', K208().m())
expect('c208', ([3, 1], 1, 0), "w1 s0 s-1 ce wb-1 cx after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 0, 1)
class K208(Base):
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
                    break
            with Ctx():
                t('wb', s)
    t('after')
t('k', names(K208))
t('m', K208().m())
expect('c208', ([3, 1], 0, 1), "w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then nothing (class_func)
def c209(*args):
    class K209:
        ws, s, g = args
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
    t('k', names(K209))

check('c209', c209, [
    (([3, 1], 1, 0), "w3 w1 s0 s-1 ce wb-1 cx k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 0, 1), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then nothing (class_func_super)
def c210(*args):
    class K210(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K210))
    t('m', K210().m())

check('c210', c210, [
    (([3], 3, 1), "w3 s2 s1 s0 ce wb0 cx k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([3], 0, 0), "w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 3, 1)
class K211:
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
t('k', names(K211))
expect('c211', ([1, 3, 2], 3, 1), "w1 w3 w2 s2 s1 s0 ce wb0 cx k['s', 'w']")
ws, s, g = begin([3, 1], 0, 1)
class K211:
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
t('k', names(K211))
expect('c211', ([3, 1], 0, 1), "w3 w1 k['w']")


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 1, 0)
class K212(Base):
    def m(self):
        return super().tag()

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
t('k', names(K212))
t('m', K212().m())
expect('c212', ([3, 1], 1, 0), "w3 w1 s0 s-1 ce wb-1 cx k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 0, 0)
class K212(Base):
    def m(self):
        return super().tag()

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
t('k', names(K212))
t('m', K212().m())
expect('c212', ([1], 0, 0), "w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then stmt (class_func)
def c213(*args):
    class K213:
        ws, s, g = args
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
    t('k', names(K213))

check('c213', c213, [
    (([1], 3, 1), "w1 s2 s1 s0 ce wb0 cx after k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 0, 0), "after k['g', 's', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then stmt (class_func_super)
def c214(*args):
    class K214(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K214))
    t('m', K214().m())

check('c214', c214, [
    (([3, 1], 3, 1), "w3 w1 s2 s1 s0 ce wb0 cx after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 1), "w2 w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then stmt (class_mod)
ws, s, g = begin([3, 1], 3, 1)
class K215:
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
t('k', names(K215))
expect('c215', ([3, 1], 3, 1), "w3 w1 s2 s1 s0 ce wb0 cx after k['s', 'w']")
ws, s, g = begin([1], 0, 0)
class K215:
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
t('k', names(K215))
expect('c215', ([1], 0, 0), "w1 after k['w']")


# for_else, else clause: wT left by break in an if arm, then with; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 0)
class K216(Base):
    def m(self):
        return super().tag()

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
t('k', names(K216))
t('m', K216().m())
expect('c216', ([1, 3, 2], 3, 0), "w1 w3 w2 s2 s1 s0 s-1 ce wb-1 cx after k['m', 's', 'w'] tag'base' m'base'")
ws, s, g = begin([3, 1], 0, 1)
class K216(Base):
    def m(self):
        return super().tag()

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
t('k', names(K216))
t('m', K216().m())
expect('c216', ([3, 1], 0, 1), "w3 w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then nothing (class_func)
def c217(*args):
    class K217:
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
                        raise Out(s)
                if t('g', g):
                    t('g1')
                elif s:
                    t('g2')
    t('k', names(K217))

check('c217', c217, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 3, 0), "w1 w3 k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 1), "w2 w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then nothing (class_func_super)
def c218(*args):
    class K218(Base):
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
                        raise Out(s)
                if t('g', g):
                    t('g1')
                elif s:
                    t('g2')
    t('k', names(K218))
    t('m', K218().m())

check('c218', c218, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 0, 1), "w1 w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 0, 0), "w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then nothing (class_mod)
ws, s, g = begin([2, 1], 1, 0)
try:
    class K219:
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
    t('k', names(K219))
except Exception as e:
    left(e)
expect('c219', ([2, 1], 1, 0), 'w2 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 1, 0)
try:
    class K219:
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
    t('k', names(K219))
except Exception as e:
    left(e)
expect('c219', ([3, 1], 1, 0), "w3 k['w']")
ws, s, g = begin([1], 0, 1)
try:
    class K219:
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
    t('k', names(K219))
except Exception as e:
    left(e)
expect('c219', ([1], 0, 1), "w1 k['w']")


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then nothing (class_mod_super)
ws, s, g = begin([1], 3, 1)
try:
    class K220(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K220))
    t('m', K220().m())
except Exception as e:
    left(e)
expect('c220', ([1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1, 3, 2], 1, 1)
try:
    class K220(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K220))
    t('m', K220().m())
except Exception as e:
    left(e)
expect('c220', ([1, 3, 2], 1, 1), "w1 w3 k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 1)
try:
    class K220(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K220))
    t('m', K220().m())
except Exception as e:
    left(e)
expect('c220', ([], 0, 1), "k['m'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then stmt (class_func)
def c221(*args):
    class K221:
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
                        raise Out(s)
                if t('g', g):
                    t('g1')
                elif s:
                    t('g2')
        t('after')
    t('k', names(K221))

check('c221', c221, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 -> exc Out(0,)'),
    (([3, 1], 1, 1), "w3 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([], 0, 0), "after k['g', 's', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then stmt (class_func_super)
def c222(*args):
    class K222(Base):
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
                        raise Out(s)
                if t('g', g):
                    t('g1')
                elif s:
                    t('g2')
        t('after')
    t('k', names(K222))
    t('m', K222().m())

check('c222', c222, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 1, 0), "w1 w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 0), "w2 w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then stmt (class_mod)
ws, s, g = begin([1], 3, 1)
try:
    class K223:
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
    t('k', names(K223))
except Exception as e:
    left(e)
expect('c223', ([1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    class K223:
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
    t('k', names(K223))
except Exception as e:
    left(e)
expect('c223', ([1, 3, 2], 0, 1), "w1 w3 after k['w']")
ws, s, g = begin([1], 0, 0)
try:
    class K223:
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
    t('k', names(K223))
except Exception as e:
    left(e)
expect('c223', ([1], 0, 0), "w1 after k['w']")


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by break, then stmt (class_mod_super)
ws, s, g = begin([1], 1, 0)
try:
    class K224(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K224))
    t('m', K224().m())
except Exception as e:
    left(e)
expect('c224', ([1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    class K224(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K224))
    t('m', K224().m())
except Exception as e:
    left(e)
expect('c224', ([1, 3, 2], 1, 0), "w1 w3 after k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 0)
try:
    class K224(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K224))
    t('m', K224().m())
except Exception as e:
    left(e)
expect('c224', ([], 0, 0), "after k['m'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then nothing (class_func)
def c225(*args):
    class K225:
        ws, s, g = args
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
    t('k', names(K225))

check('c225', c225, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 -> exc Out(0,)'),
    (([1], 0, 0), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then nothing (class_func_super)
def c226(*args):
    class K226(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K226))
    t('m', K226().m())

check('c226', c226, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([2, 1], 0, 0), "w2 w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then nothing (class_mod)
ws, s, g = begin([3, 1], 1, 0)
try:
    class K227:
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
    t('k', names(K227))
except Exception as e:
    left(e)
expect('c227', ([3, 1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    class K227:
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
    t('k', names(K227))
except Exception as e:
    left(e)
expect('c227', ([1, 3, 2], 0, 0), "w1 w2 k['w']")


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 3, 1)
try:
    class K228(Base):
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
    t('k', names(K228))
    t('m', K228().m())
except Exception as e:
    left(e)
expect('c228', ([3, 1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([2, 1], 0, 1)
try:
    class K228(Base):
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
    t('k', names(K228))
    t('m', K228().m())
except Exception as e:
    left(e)
expect('c228', ([2, 1], 0, 1), "w2 w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then stmt (class_func)
def c229(*args):
    class K229:
        ws, s, g = args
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
    t('k', names(K229))

check('c229', c229, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 -> exc Out(0,)'),
    (([2, 1], 0, 1), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then stmt (class_func_super)
def c230(*args):
    class K230(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K230))
    t('m', K230().m())

check('c230', c230, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1], 0, 0), "w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then stmt (class_mod)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K231:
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
    t('k', names(K231))
except Exception as e:
    left(e)
expect('c231', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    class K231:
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
    t('k', names(K231))
except Exception as e:
    left(e)
expect('c231', ([1, 3, 2], 0, 1), "w1 w2 after k['w']")


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by continue, then stmt (class_mod_super)
ws, s, g = begin([3, 1], 1, 0)
try:
    class K232(Base):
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
        t('after')
    t('k', names(K232))
    t('m', K232().m())
except Exception as e:
    left(e)
expect('c232', ([3, 1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1], 0, 0)
try:
    class K232(Base):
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
        t('after')
    t('k', names(K232))
    t('m', K232().m())
except Exception as e:
    left(e)
expect('c232', ([1], 0, 0), "w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then nothing (class_func)
def c233(*args):
    class K233:
        ws, s, g = args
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
    t('k', names(K233))

check('c233', c233, [
    (([3, 1], 3, 1), 'w3 w1 s2 s1 s0 -> exc Out(0,)'),
    (([3], 0, 0), "w3 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then nothing (class_func_super)
def c234(*args):
    class K234(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K234))
    t('m', K234().m())

check('c234', c234, [
    (([3, 1], 3, 0), 'w3 w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([2, 1], 0, 0), "w2 w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 3, 0)
try:
    class K235:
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
    t('k', names(K235))
except Exception as e:
    left(e)
expect('c235', ([1, 3, 2], 3, 0), 'w1 w3 w2 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 1)
try:
    class K235:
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
    t('k', names(K235))
except Exception as e:
    left(e)
expect('c235', ([3], 0, 1), "w3 k['w']")


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then nothing (class_mod_super)
ws, s, g = begin([1], 1, 0)
try:
    class K236(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K236))
    t('m', K236().m())
except Exception as e:
    left(e)
expect('c236', ([1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 0, 1)
try:
    class K236(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K236))
    t('m', K236().m())
except Exception as e:
    left(e)
expect('c236', ([3, 1], 0, 1), "w3 w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then stmt (class_func)
def c237(*args):
    class K237:
        ws, s, g = args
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
    t('k', names(K237))

check('c237', c237, [
    (([1], 3, 1), 'w1 s2 s1 s0 -> exc Out(0,)'),
    (([], 0, 0), "after k['g', 's', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then stmt (class_func_super)
def c238(*args):
    class K238(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K238))
    t('m', K238().m())

check('c238', c238, [
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([3, 1], 0, 0), "w3 w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then stmt (class_mod)
ws, s, g = begin([3], 3, 0)
try:
    class K239:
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
    t('k', names(K239))
except Exception as e:
    left(e)
expect('c239', ([3], 3, 0), 'w3 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([2, 1], 0, 1)
try:
    class K239:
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
    t('k', names(K239))
except Exception as e:
    left(e)
expect('c239', ([2, 1], 0, 1), "w2 w1 after k['w']")


# for_else, else clause: wT left by return in an if arm, then if_elif; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([1], 3, 1)
try:
    class K240(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K240))
    t('m', K240().m())
except Exception as e:
    left(e)
expect('c240', ([1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([3, 1], 0, 0)
try:
    class K240(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K240))
    t('m', K240().m())
except Exception as e:
    left(e)
expect('c240', ([3, 1], 0, 0), "w3 w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then nothing (class_func)
def c241(*args):
    class K241:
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
                        raise Out(s)
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
    t('k', names(K241))

check('c241', c241, [
    (([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([3, 1], 0, 1), "w3 k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 0, 1), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then nothing (class_func_super)
def c242(*args):
    class K242(Base):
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
                        raise Out(s)
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
    t('k', names(K242))
    t('m', K242().m())

check('c242', c242, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 -> exc Out(0,)'),
    (([1, 3, 2], 0, 0), "w1 w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 1), "w2 w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then nothing (class_mod)
ws, s, g = begin([2, 1], 3, 0)
try:
    class K243:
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
    t('k', names(K243))
except Exception as e:
    left(e)
expect('c243', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    class K243:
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
    t('k', names(K243))
except Exception as e:
    left(e)
expect('c243', ([1, 3, 2], 3, 1), "w1 w3 k['w']")
ws, s, g = begin([2, 1], 0, 0)
try:
    class K243:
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
    t('k', names(K243))
except Exception as e:
    left(e)
expect('c243', ([2, 1], 0, 0), "w2 w1 k['w']")


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then nothing (class_mod_super)
ws, s, g = begin([1], 3, 0)
try:
    class K244(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K244))
    t('m', K244().m())
except Exception as e:
    left(e)
expect('c244', ([1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    class K244(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K244))
    t('m', K244().m())
except Exception as e:
    left(e)
expect('c244', ([1, 3, 2], 3, 1), "w1 w3 k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 1)
try:
    class K244(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K244))
    t('m', K244().m())
except Exception as e:
    left(e)
expect('c244', ([], 0, 1), "k['m'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then stmt (class_func)
def c245(*args):
    class K245:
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
                        raise Out(s)
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
        t('after')
    t('k', names(K245))

check('c245', c245, [
    (([1], 3, 0), 'w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([3, 1], 0, 0), "w3 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([2, 1], 0, 0), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then stmt (class_func_super)
def c246(*args):
    class K246(Base):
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
                        raise Out(s)
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
        t('after')
    t('k', names(K246))
    t('m', K246().m())

check('c246', c246, [
    (([1], 3, 1), 'w1 s2 s1 s0 -> exc Out(0,)'),
    (([3, 1], 0, 1), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 0), "w2 w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then stmt (class_mod)
ws, s, g = begin([1], 3, 1)
try:
    class K247:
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
    t('k', names(K247))
except Exception as e:
    left(e)
expect('c247', ([1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([3], 1, 0)
try:
    class K247:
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
    t('k', names(K247))
except Exception as e:
    left(e)
expect('c247', ([3], 1, 0), "w3 after k['w']")
ws, s, g = begin([2, 1], 0, 1)
try:
    class K247:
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
    t('k', names(K247))
except Exception as e:
    left(e)
expect('c247', ([2, 1], 0, 1), "w2 w1 after k['w']")


# for_else, else clause: wT left by return in an if arm, then try; outer left by break, then stmt (class_mod_super)
ws, s, g = begin([1], 3, 1)
try:
    class K248(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K248))
    t('m', K248().m())
except Exception as e:
    left(e)
expect('c248', ([1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1, 3, 2], 1, 1)
try:
    class K248(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K248))
    t('m', K248().m())
except Exception as e:
    left(e)
expect('c248', ([1, 3, 2], 1, 1), "w1 w3 after k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([1], 0, 0)
try:
    class K248(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K248))
    t('m', K248().m())
except Exception as e:
    left(e)
expect('c248', ([1], 0, 0), "w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then nothing (class_func)
def c249(*args):
    class K249:
        ws, s, g = args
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
    t('k', names(K249))

check('c249', c249, [
    (([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1], 0, 1), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then nothing (class_func_super)
def c250(*args):
    class K250(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K250))
    t('m', K250().m())

check('c250', c250, [
    (([3, 1], 3, 1), 'w1 s2 s1 s0 -> exc Out(0,)'),
    (([1, 3, 2], 0, 0), "w1 w2 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 3, 0)
try:
    class K251:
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
    t('k', names(K251))
except Exception as e:
    left(e)
expect('c251', ([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([2, 1], 0, 0)
try:
    class K251:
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
    t('k', names(K251))
except Exception as e:
    left(e)
expect('c251', ([2, 1], 0, 0), "w2 w1 k['w']")


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 3, 1)
try:
    class K252(Base):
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
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
    t('k', names(K252))
    t('m', K252().m())
except Exception as e:
    left(e)
expect('c252', ([3, 1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([2, 1], 0, 0)
try:
    class K252(Base):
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
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
    t('k', names(K252))
    t('m', K252().m())
except Exception as e:
    left(e)
expect('c252', ([2, 1], 0, 0), "w2 w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then stmt (class_func)
def c253(*args):
    class K253:
        ws, s, g = args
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
    t('k', names(K253))

check('c253', c253, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 -> exc Out(0,)'),
    (([2, 1], 0, 0), "w2 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then stmt (class_func_super)
def c254(*args):
    class K254(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K254))
    t('m', K254().m())

check('c254', c254, [
    (([1, 3, 2], 3, 0), 'w1 w2 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1, 3, 2], 0, 0), "w1 w2 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then stmt (class_mod)
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    class K255:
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
    t('k', names(K255))
except Exception as e:
    left(e)
expect('c255', ([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 1)
try:
    class K255:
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
    t('k', names(K255))
except Exception as e:
    left(e)
expect('c255', ([3], 0, 1), "after k['w']")


# for_else, else clause: wT left by return in an if arm, then try; outer left by continue, then stmt (class_mod_super)
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    class K256(Base):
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
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
        t('after')
    t('k', names(K256))
    t('m', K256().m())
except Exception as e:
    left(e)
expect('c256', ([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1], 0, 0)
try:
    class K256(Base):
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
                try:
                    t('ty', 10 // s)
                except ZeroDivisionError:
                    t('tz')
        t('after')
    t('k', names(K256))
    t('m', K256().m())
except Exception as e:
    left(e)
expect('c256', ([1], 0, 0), "w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then nothing (class_func)
def c257(*args):
    class K257:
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
    t('k', names(K257))

check('c257', c257, [
    (([3], 3, 0), 'w3 s2 s1 s0 s-1 -> exc Out(-1,)'),
    (([1], 0, 1), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then nothing (class_func_super)
def c258(*args):
    class K258(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K258))
    t('m', K258().m())

check('c258', c258, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 -> exc Out(-1,)'),
    (([3], 0, 0), "w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then nothing (class_mod)
ws, s, g = begin([2, 1], 3, 1)
try:
    class K259:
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
    t('k', names(K259))
except Exception as e:
    left(e)
expect('c259', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([2, 1], 0, 1)
try:
    class K259:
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
    t('k', names(K259))
except Exception as e:
    left(e)
expect('c259', ([2, 1], 0, 1), "w2 w1 k['w']")


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then nothing (class_mod_super)
ws, s, g = begin([1], 1, 0)
try:
    class K260(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K260))
    t('m', K260().m())
except Exception as e:
    left(e)
expect('c260', ([1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 1)
try:
    class K260(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K260))
    t('m', K260().m())
except Exception as e:
    left(e)
expect('c260', ([3], 0, 1), "w3 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then stmt (class_func)
def c261(*args):
    class K261:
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
    t('k', names(K261))

check('c261', c261, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 -> exc Out(-1,)'),
    (([3, 1], 0, 1), "w3 w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then stmt (class_func_super)
def c262(*args):
    class K262(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K262))
    t('m', K262().m())

check('c262', c262, [
    (([3], 3, 1), 'w3 s2 s1 s0 -> exc Out(0,)'),
    (([2, 1], 0, 0), "w2 w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then stmt (class_mod)
ws, s, g = begin([3], 3, 1)
try:
    class K263:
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
    t('k', names(K263))
except Exception as e:
    left(e)
expect('c263', ([3], 3, 1), 'w3 s2 s1 s0 left Out(0,)')
ws, s, g = begin([3], 0, 1)
try:
    class K263:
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
    t('k', names(K263))
except Exception as e:
    left(e)
expect('c263', ([3], 0, 1), "w3 after k['w']")


# for_else, else clause: wT left by return in an if arm, then try; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([3, 1], 1, 0)
try:
    class K264(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K264))
    t('m', K264().m())
except Exception as e:
    left(e)
expect('c264', ([3, 1], 1, 0), 'w3 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    class K264(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K264))
    t('m', K264().m())
except Exception as e:
    left(e)
expect('c264', ([1, 3, 2], 0, 1), "w1 w3 w2 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then nothing (class_func)
def c265(*args):
    class K265:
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
                        raise Out(s)
                with Ctx():
                    t('wb', s)
    t('k', names(K265))

check('c265', c265, [
    (([1], 3, 1), 'w1 s2 s1 s0 -> exc Out(0,)'),
    (([3], 1, 1), "w3 k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 0, 1), "w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then nothing (class_func_super)
def c266(*args):
    class K266(Base):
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
                        raise Out(s)
                with Ctx():
                    t('wb', s)
    t('k', names(K266))
    t('m', K266().m())

check('c266', c266, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 -> exc Out(-1,)'),
    (([3], 1, 0), "w3 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([2, 1], 0, 1), "w2 w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then nothing (class_mod)
ws, s, g = begin([2, 1], 3, 0)
try:
    class K267:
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
    t('k', names(K267))
except Exception as e:
    left(e)
expect('c267', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 1, 0)
try:
    class K267:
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
    t('k', names(K267))
except Exception as e:
    left(e)
expect('c267', ([3, 1], 1, 0), "w3 k['w']")
ws, s, g = begin([2, 1], 0, 1)
try:
    class K267:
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
    t('k', names(K267))
except Exception as e:
    left(e)
expect('c267', ([2, 1], 0, 1), "w2 w1 k['w']")


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then nothing (class_mod_super)
ws, s, g = begin([1], 1, 0)
try:
    class K268(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K268))
    t('m', K268().m())
except Exception as e:
    left(e)
expect('c268', ([1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3, 1], 1, 1)
try:
    class K268(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K268))
    t('m', K268().m())
except Exception as e:
    left(e)
expect('c268', ([3, 1], 1, 1), "w3 k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([], 0, 1)
try:
    class K268(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K268))
    t('m', K268().m())
except Exception as e:
    left(e)
expect('c268', ([], 0, 1), "k['m'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then stmt (class_func)
def c269(*args):
    class K269:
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
                        raise Out(s)
                with Ctx():
                    t('wb', s)
        t('after')
    t('k', names(K269))

check('c269', c269, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 -> exc Out(0,)'),
    (([3], 3, 1), "w3 after k['g', 's', 'w', 'ws'] -> ret None"),
    (([1], 0, 0), "w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then stmt (class_func_super)
def c270(*args):
    class K270(Base):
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
                        raise Out(s)
                with Ctx():
                    t('wb', s)
        t('after')
    t('k', names(K270))
    t('m', K270().m())

check('c270', c270, [
    (([1], 3, 1), 'w1 s2 s1 s0 -> exc Out(0,)'),
    (([3, 1], 1, 0), "w3 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
    (([1], 0, 1), "w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then stmt (class_mod)
ws, s, g = begin([2, 1], 1, 0)
try:
    class K271:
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
    t('k', names(K271))
except Exception as e:
    left(e)
expect('c271', ([2, 1], 1, 0), 'w2 w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 3, 0)
try:
    class K271:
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
    t('k', names(K271))
except Exception as e:
    left(e)
expect('c271', ([1, 3, 2], 3, 0), "w1 w3 after k['w']")
ws, s, g = begin([], 0, 0)
try:
    class K271:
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
    t('k', names(K271))
except Exception as e:
    left(e)
expect('c271', ([], 0, 0), 'after k[]')


# for_else, else clause: wT left by return in an if arm, then with; outer left by break, then stmt (class_mod_super)
ws, s, g = begin([1], 1, 0)
try:
    class K272(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K272))
    t('m', K272().m())
except Exception as e:
    left(e)
expect('c272', ([1], 1, 0), 'w1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    class K272(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K272))
    t('m', K272().m())
except Exception as e:
    left(e)
expect('c272', ([1, 3, 2], 0, 0), "w1 w3 after k['m', 'w'] tag'base' m'base'")
ws, s, g = begin([2, 1], 0, 1)
try:
    class K272(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K272))
    t('m', K272().m())
except Exception as e:
    left(e)
expect('c272', ([2, 1], 0, 1), "w2 w1 after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then nothing (class_func)
def c273(*args):
    class K273:
        ws, s, g = args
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
    t('k', names(K273))

check('c273', c273, [
    (([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 -> exc Out(-1,)'),
    (([2, 1], 0, 0), "w2 w1 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then nothing (class_func_super)
def c274(*args):
    class K274(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K274))
    t('m', K274().m())

check('c274', c274, [
    (([3, 1], 1, 0), 'w1 s0 s-1 -> exc Out(-1,)'),
    (([3, 1], 0, 1), "w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    class K275:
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
    t('k', names(K275))
except Exception as e:
    left(e)
expect('c275', ([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 1)
try:
    class K275:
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
    t('k', names(K275))
except Exception as e:
    left(e)
expect('c275', ([3], 0, 1), "k['w']")


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then nothing (class_mod_super)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K276(Base):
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
                with Ctx():
                    t('wb', s)
    t('k', names(K276))
    t('m', K276().m())
except Exception as e:
    left(e)
expect('c276', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1], 0, 1)
try:
    class K276(Base):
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
                with Ctx():
                    t('wb', s)
    t('k', names(K276))
    t('m', K276().m())
except Exception as e:
    left(e)
expect('c276', ([1], 0, 1), "w1 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then stmt (class_func)
def c277(*args):
    class K277:
        ws, s, g = args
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
    t('k', names(K277))

check('c277', c277, [
    (([3, 1], 1, 0), 'w1 s0 s-1 -> exc Out(-1,)'),
    (([3], 0, 1), "after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then stmt (class_func_super)
def c278(*args):
    class K278(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K278))
    t('m', K278().m())

check('c278', c278, [
    (([1, 3, 2], 3, 1), 'w1 w2 s2 s1 s0 -> exc Out(0,)'),
    (([], 0, 0), "after k['g', 'm', 's', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then stmt (class_mod)
ws, s, g = begin([1, 3, 2], 1, 0)
try:
    class K279:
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
    t('k', names(K279))
except Exception as e:
    left(e)
expect('c279', ([1, 3, 2], 1, 0), 'w1 w2 s0 s-1 left Out(-1,)')
ws, s, g = begin([1], 0, 0)
try:
    class K279:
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
    t('k', names(K279))
except Exception as e:
    left(e)
expect('c279', ([1], 0, 0), "w1 after k['w']")


# for_else, else clause: wT left by return in an if arm, then with; outer left by continue, then stmt (class_mod_super)
ws, s, g = begin([3, 1], 3, 0)
try:
    class K280(Base):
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
                with Ctx():
                    t('wb', s)
        t('after')
    t('k', names(K280))
    t('m', K280().m())
except Exception as e:
    left(e)
expect('c280', ([3, 1], 3, 0), 'w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 0)
try:
    class K280(Base):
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
                with Ctx():
                    t('wb', s)
        t('after')
    t('k', names(K280))
    t('m', K280().m())
except Exception as e:
    left(e)
expect('c280', ([3], 0, 0), "after k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then nothing (class_func)
def c281(*args):
    class K281:
        ws, s, g = args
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
    t('k', names(K281))

check('c281', c281, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 -> exc Out(-1,)'),
    (([3], 0, 0), "w3 k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then nothing (class_func_super)
def c282(*args):
    class K282(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K282))
    t('m', K282().m())

check('c282', c282, [
    (([1, 3, 2], 1, 0), 'w1 w3 w2 s0 s-1 -> exc Out(-1,)'),
    (([2, 1], 0, 0), "w2 w1 k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then nothing (class_mod)
ws, s, g = begin([1, 3, 2], 3, 1)
try:
    class K283:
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
    t('k', names(K283))
except Exception as e:
    left(e)
expect('c283', ([1, 3, 2], 3, 1), 'w1 w3 w2 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1, 3, 2], 0, 1)
try:
    class K283:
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
    t('k', names(K283))
except Exception as e:
    left(e)
expect('c283', ([1, 3, 2], 0, 1), "w1 w3 w2 k['w']")


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then nothing (class_mod_super)
ws, s, g = begin([2, 1], 3, 0)
try:
    class K284(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K284))
    t('m', K284().m())
except Exception as e:
    left(e)
expect('c284', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([3], 0, 0)
try:
    class K284(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K284))
    t('m', K284().m())
except Exception as e:
    left(e)
expect('c284', ([3], 0, 0), "w3 k['m', 'w'] tag'base' m'base'")


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then stmt (class_func)
def c285(*args):
    class K285:
        ws, s, g = args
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
    t('k', names(K285))

check('c285', c285, [
    (([2, 1], 3, 1), 'w2 w1 s2 s1 s0 -> exc Out(0,)'),
    (([1], 0, 1), "w1 after k['g', 's', 'w', 'ws'] -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then stmt (class_func_super)
def c286(*args):
    class K286(Base):
        def m(self):
            return super().tag()

        ws, s, g = args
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
    t('k', names(K286))
    t('m', K286().m())

check('c286', c286, [
    (([2, 1], 1, 0), 'w2 w1 s0 s-1 -> exc Out(-1,)'),
    (([1], 0, 1), "w1 after k['g', 'm', 's', 'w', 'ws'] tag'base' m'base' -> ret None"),
])


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then stmt (class_mod)
ws, s, g = begin([2, 1], 3, 0)
try:
    class K287:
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
    t('k', names(K287))
except Exception as e:
    left(e)
expect('c287', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 left Out(-1,)')
ws, s, g = begin([1], 0, 1)
try:
    class K287:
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
    t('k', names(K287))
except Exception as e:
    left(e)
expect('c287', ([1], 0, 1), "w1 after k['w']")


# for_else, else clause: wT left by return in an if arm, then with; outer left by neither, then stmt (class_mod_super)
ws, s, g = begin([1], 3, 1)
try:
    class K288(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K288))
    t('m', K288().m())
except Exception as e:
    left(e)
expect('c288', ([1], 3, 1), 'w1 s2 s1 s0 left Out(0,)')
ws, s, g = begin([1, 3, 2], 0, 0)
try:
    class K288(Base):
        def m(self):
            return super().tag()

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
    t('k', names(K288))
    t('m', K288().m())
except Exception as e:
    left(e)
expect('c288', ([1, 3, 2], 0, 0), "w1 w3 w2 after k['m', 'w'] tag'base' m'base'")


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
