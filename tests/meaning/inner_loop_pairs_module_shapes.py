# Loops inside loops: an inner while True / while 1 / while TEST / for loop (with and without
# else) whose body goes round by continue (under a plain if, an and, a not, nested ifs, an or,
# a chained comparison, an elif chain or an except clause, with and without a statement before
# it) and leaves by return, break or raise, or only leaves (return, raise, break); standing in
# an if arm (with an else, an elif and else, or neither), an elif or else arm, a try body, an
# except clause or a with body; inside an outer while x / while ... else / while True /
# while 1 / for / for ... else loop or a generator's `while True: m = yield`, followed there by
# nothing, a statement, continue, break or return.
# Here: every pair of values of those dimensions, at module level, each case written
# out for each of its inputs (in a try whose handler logs what left it where some input
# leaves by an exception; raise Out(...) stands for return).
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


# wT raise in except_clause, outer for_else, then nothing (module)
a, b, seq = begin(2, 1, [1, 1, 2, 0, 2, 3])
try:
    src = Src(seq)
    for m in (1, 0):
        try:
            chk(a)
        except E:
            while True:
                x = src.get()
                if x > 1:
                    raise E(x)
                t('w', x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c001', (2, 1, [1, 1, 2, 0, 2, 3]), 'k2 x1 w1 x1 w1 x2 left E(2,)')
a, b, seq = begin(0, 0, [2])
try:
    src = Src(seq)
    for m in (1, 0):
        try:
            chk(a)
        except E:
            while True:
                x = src.get()
                if x > 1:
                    raise E(x)
                t('w', x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c001', (0, 0, [2]), 'k0 k0 oe end')
a, b, seq = begin(1, 1, [0, 1, 0, 1])
try:
    src = Src(seq)
    for m in (1, 0):
        try:
            chk(a)
        except E:
            while True:
                x = src.get()
                if x > 1:
                    raise E(x)
                t('w', x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c001', (1, 1, [0, 1, 0, 1]), 'k1 x0 w0 x1 w1 x0 w0 x1 w1 none left Exhausted()')


# wTest cont_if then return in elif_arm, outer while_1, then stmt (module)
a, b, seq = begin(1, 1, [0, 1, 0, 1])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if x == 0:
                    continue
                raise Out(x)
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c002', (1, 1, [0, 1, 0, 1]), 'dn1 p1 moTrue x0 moTrue x1 left Out(1,)')
a, b, seq = begin(2, 1, [1, 1, 2, 0, 2, 3])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if x == 0:
                    continue
                raise Out(x)
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c002', (2, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pa s1 dn0 p2 pa s0 done left Done()')
a, b, seq = begin(0, 0, [0, 3])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if x == 0:
                    continue
                raise Out(x)
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c002', (0, 0, [0, 3]), 'dn1 p0 s1 dn0 p0 s0 done left Done()')
a, b, seq = begin(1, 1, [])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if x == 0:
                    continue
                raise Out(x)
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c002', (1, 1, []), 'dn1 p1 moFalse s1 dn0 p1 moFalse s0 done left Done()')


# w1 cont_elif_s then break in if_only, outer while_x, then continue (module)
a, b, seq = begin(2, 1, [3, 0, 1])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    t('c', x)
                    continue
                break
        continue
    t('end')
except Exception as e:
    left(e)
expect('c003', (2, 1, [3, 0, 1]), 'p2 x3 three p2 x0 c0 x1 c1 none left Exhausted()')
a, b, seq = begin(0, 0, [0, 0, 1, 5])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    t('c', x)
                    continue
                break
        continue
    t('end')
except Exception as e:
    left(e)
expect('c003', (0, 0, [0, 0, 1, 5]), 'p0 p0 end')
a, b, seq = begin(2, 0, [0, 0, 1, 5])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    t('c', x)
                    continue
                break
        continue
    t('end')
except Exception as e:
    left(e)
expect('c003', (2, 0, [0, 0, 1, 5]), 'p2 x0 c0 x0 c0 x1 c1 x5 p2 none left Exhausted()')


# for cont_and then return in with_body, outer for, then break (module)
a, b, seq = begin(1, 1, [1, 1, 2, 0, 2, 3])
try:
    src = Src(seq)
    for m in (1, 0):
        with Ctx():
            for x in src:
                if x < 2 and t('q', b):
                    continue
                raise Out(x)
        break
    t('end')
except Exception as e:
    left(e)
expect('c004', (1, 1, [1, 1, 2, 0, 2, 3]), 'ce x1 q1 x1 q1 x2 cx left Out(2,)')
a, b, seq = begin(1, 0, [])
try:
    src = Src(seq)
    for m in (1, 0):
        with Ctx():
            for x in src:
                if x < 2 and t('q', b):
                    continue
                raise Out(x)
        break
    t('end')
except Exception as e:
    left(e)
expect('c004', (1, 0, []), 'ce cx end')


# wTest cont_and then break in if_else, outer while_True, then return (module)
a, b, seq = begin(1, 1, [0, 3])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while src.more():
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                break
        else:
            t('pe')
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c005', (1, 1, [0, 3]), 'dn1 p1 moTrue x0 q1 moTrue x3 left Out(1,)')
a, b, seq = begin(0, 1, [0, 0, 1, 5])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while src.more():
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                break
        else:
            t('pe')
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c005', (0, 1, [0, 0, 1, 5]), 'dn1 p0 pe left Out(1,)')
a, b, seq = begin(1, 0, [])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while src.more():
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                break
        else:
            t('pe')
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c005', (1, 0, []), 'dn1 p1 moFalse left Out(1,)')


# wTest cont_chain_s then raise in if_elif_else, outer while_else, then continue (module)
a, b, seq = begin(1, 1, [1, 1, 2, 0, 2, 3])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while src.more():
                x = src.get()
                if 0 <= x < 2:
                    t('c', x)
                    continue
                raise E(x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c006', (1, 1, [1, 1, 2, 0, 2, 3]), 'p1 moTrue x1 c1 moTrue x1 c1 moTrue x2 left E(2,)')
a, b, seq = begin(0, 1, [3, 0, 1])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while src.more():
                x = src.get()
                if 0 <= x < 2:
                    t('c', x)
                    continue
                raise E(x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c006', (0, 1, [3, 0, 1]), 'p0 pc p0 pc oe end')
a, b, seq = begin(2, 0, [])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while src.more():
                x = src.get()
                if 0 <= x < 2:
                    t('c', x)
                    continue
                raise E(x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c006', (2, 0, []), 'p2 pb p2 pb oe end')
a, b, seq = begin(1, 0, [])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            while src.more():
                x = src.get()
                if 0 <= x < 2:
                    t('c', x)
                    continue
                raise E(x)
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c006', (1, 0, []), 'p1 moFalse p1 moFalse oe end')


# wT_else cont_except then break in elif_arm_else, outer for, then break (module)
a, b, seq = begin(1, 1, [0, 1, 0, 1])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 2:
            t('pa')
        elif a:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                break
            else:
                t('ie')
        else:
            t('pc')
        break
    t('end')
except Exception as e:
    left(e)
expect('c007', (1, 1, [0, 1, 0, 1]), 'p1 x0 x1 r10 end')
a, b, seq = begin(1, 1, [])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 2:
            t('pa')
        elif a:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                break
            else:
                t('ie')
        else:
            t('pc')
        break
    t('end')
except Exception as e:
    left(e)
expect('c007', (1, 1, []), 'p1 none left Exhausted()')
a, b, seq = begin(0, 0, [2])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 2:
            t('pa')
        elif a:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                break
            else:
                t('ie')
        else:
            t('pc')
        break
    t('end')
except Exception as e:
    left(e)
expect('c007', (0, 0, [2]), 'p0 pc end')
a, b, seq = begin(2, 0, [0, 0, 1, 5])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 2:
            t('pa')
        elif a:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                break
            else:
                t('ie')
        else:
            t('pc')
        break
    t('end')
except Exception as e:
    left(e)
expect('c007', (2, 0, [0, 0, 1, 5]), 'p2 pa end')


# w1_else cont_or then raise in try_body, outer while_1, then return (module)
a, b, seq = begin(1, 1, [1, 0, 2])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        try:
            while 1:
                x = src.get()
                if x == 0 or x == t('q', b):
                    continue
                raise E(x)
            else:
                t('ie')
        except E as e:
            t('h', e.args)
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c008', (1, 1, [1, 0, 2]), 'dn1 x1 q1 x0 x2 q1 h(2,) left Out(1,)')
a, b, seq = begin(1, 0, [])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        try:
            while 1:
                x = src.get()
                if x == 0 or x == t('q', b):
                    continue
                raise E(x)
            else:
                t('ie')
        except E as e:
            t('h', e.args)
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c008', (1, 0, []), 'dn1 none left Exhausted()')


# for_else return in if_only, outer for_else, then break (module)
a, b, seq = begin(2, 0, [0, 3])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            for x in src:
                if x > 1:
                    raise Out(x)
                t('w', x)
            else:
                t('ie')
        break
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c009', (2, 0, [0, 3]), 'p2 x0 w0 x3 left Out(3,)')
a, b, seq = begin(1, 1, [])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            for x in src:
                if x > 1:
                    raise Out(x)
                t('w', x)
            else:
                t('ie')
        break
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c009', (1, 1, []), 'p1 ie end')
a, b, seq = begin(0, 0, [1, 0, 2])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            for x in src:
                if x > 1:
                    raise Out(x)
                t('w', x)
            else:
                t('ie')
        break
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c009', (0, 0, [1, 0, 2]), 'p0 end')


# wTest_else cont_if_s then break in else_arm, outer while_else, then return (module)
a, b, seq = begin(0, 1, [0, 3])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            t('pa')
        else:
            while src.more():
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                break
            else:
                t('ie')
        raise Out(m)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c010', (0, 1, [0, 3]), 'p0 moTrue x0 c0 moTrue x3 left Out(1,)')
a, b, seq = begin(0, 0, [])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            t('pa')
        else:
            while src.more():
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                break
            else:
                t('ie')
        raise Out(m)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c010', (0, 0, []), 'p0 moFalse ie left Out(1,)')
a, b, seq = begin(1, 1, [])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            t('pa')
        else:
            while src.more():
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                break
            else:
                t('ie')
        raise Out(m)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c010', (1, 1, []), 'p1 pa left Out(1,)')


# w1 cont_and_s then raise in with_body, outer while_True, then nothing (module)
a, b, seq = begin(0, 1, [1, 1, 2, 0, 2, 3])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        with Ctx():
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                raise E(x)
    t('end')
except Exception as e:
    left(e)
expect('c011', (0, 1, [1, 1, 2, 0, 2, 3]), 'dn1 ce x1 q1 c1 x1 q1 c1 x2 cx left E(2,)')
a, b, seq = begin(1, 0, [])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        with Ctx():
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                raise E(x)
    t('end')
except Exception as e:
    left(e)
expect('c011', (1, 0, []), 'dn1 ce none cx left Exhausted()')


# for_else cont_nested_s then raise in else_arm, outer while_True, then nothing (module)
a, b, seq = begin(0, 1, [0, 1, 0, 1])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            t('pa')
        else:
            for x in src:
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                raise E(x)
            else:
                t('ie')
    t('end')
except Exception as e:
    left(e)
expect('c012', (0, 1, [0, 1, 0, 1]), 'dn1 p0 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 ie dn0 p0 ie done left Done()')
a, b, seq = begin(0, 0, [0, 1, 0, 1])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            t('pa')
        else:
            for x in src:
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                raise E(x)
            else:
                t('ie')
    t('end')
except Exception as e:
    left(e)
expect('c012', (0, 0, [0, 1, 0, 1]), 'dn1 p0 x0 q0 left E(0,)')
a, b, seq = begin(2, 0, [1, 1, 2, 0, 2, 3])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            t('pa')
        else:
            for x in src:
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                raise E(x)
            else:
                t('ie')
    t('end')
except Exception as e:
    left(e)
expect('c012', (2, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pa dn0 p2 pa done left Done()')
a, b, seq = begin(0, 0, [3, 0, 1])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            t('pa')
        else:
            for x in src:
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                raise E(x)
            else:
                t('ie')
    t('end')
except Exception as e:
    left(e)
expect('c012', (0, 0, [3, 0, 1]), 'dn1 p0 x3 left E(3,)')


# for cont_elif then break in elif_arm, outer for_else, then nothing (module)
a, b, seq = begin(1, 0, [0, 3])
src = Src(seq)
for m in (1, 0):
    if t('p', a) == 2:
        t('pa')
    elif a:
        for x in src:
            if x == 3:
                t('three')
            elif x < 2:
                continue
            break
else:
    t('oe')
t('end')
expect('c013', (1, 0, [0, 3]), 'p1 x0 x3 three p1 oe end')
a, b, seq = begin(2, 1, [0, 3])
src = Src(seq)
for m in (1, 0):
    if t('p', a) == 2:
        t('pa')
    elif a:
        for x in src:
            if x == 3:
                t('three')
            elif x < 2:
                continue
            break
else:
    t('oe')
t('end')
expect('c013', (2, 1, [0, 3]), 'p2 pa p2 pa oe end')
a, b, seq = begin(0, 0, [3, 0, 1])
src = Src(seq)
for m in (1, 0):
    if t('p', a) == 2:
        t('pa')
    elif a:
        for x in src:
            if x == 3:
                t('three')
            elif x < 2:
                continue
            break
else:
    t('oe')
t('end')
expect('c013', (0, 0, [3, 0, 1]), 'p0 p0 oe end')
a, b, seq = begin(1, 1, [2])
src = Src(seq)
for m in (1, 0):
    if t('p', a) == 2:
        t('pa')
    elif a:
        for x in src:
            if x == 3:
                t('three')
            elif x < 2:
                continue
            break
else:
    t('oe')
t('end')
expect('c013', (1, 1, [2]), 'p1 x2 p1 oe end')


# wT_else cont_or then return in elif_arm, outer while_x, then break (module)
a, b, seq = begin(1, 1, [0, 0, 1, 5])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            while True:
                x = src.get()
                if x == 0 or x == t('q', b):
                    continue
                raise Out(x)
            else:
                t('ie')
        break
    t('end')
except Exception as e:
    left(e)
expect('c014', (1, 1, [0, 0, 1, 5]), 'p1 x0 x0 x1 q1 x5 q1 left Out(5,)')
a, b, seq = begin(2, 0, [0, 3])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            while True:
                x = src.get()
                if x == 0 or x == t('q', b):
                    continue
                raise Out(x)
            else:
                t('ie')
        break
    t('end')
except Exception as e:
    left(e)
expect('c014', (2, 0, [0, 3]), 'p2 pa end')
a, b, seq = begin(1, 1, [0, 1, 0, 1])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            while True:
                x = src.get()
                if x == 0 or x == t('q', b):
                    continue
                raise Out(x)
            else:
                t('ie')
        break
    t('end')
except Exception as e:
    left(e)
expect('c014', (1, 1, [0, 1, 0, 1]), 'p1 x0 x1 q1 x0 x1 q1 none left Exhausted()')
a, b, seq = begin(0, 0, [0, 1, 0, 1])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            while True:
                x = src.get()
                if x == 0 or x == t('q', b):
                    continue
                raise Out(x)
            else:
                t('ie')
        break
    t('end')
except Exception as e:
    left(e)
expect('c014', (0, 0, [0, 1, 0, 1]), 'p0 end')


# wTest cont_or_s then return in with_body, outer while_1, then nothing (module)
a, b, seq = begin(2, 1, [0, 3])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        with Ctx():
            while src.more():
                x = src.get()
                if x == 0 or x == t('q', b):
                    t('c', x)
                    continue
                raise Out(x)
    t('end')
except Exception as e:
    left(e)
expect('c015', (2, 1, [0, 3]), 'dn1 ce moTrue x0 c0 moTrue x3 q1 cx left Out(3,)')
a, b, seq = begin(2, 1, [])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        with Ctx():
            while src.more():
                x = src.get()
                if x == 0 or x == t('q', b):
                    t('c', x)
                    continue
                raise Out(x)
    t('end')
except Exception as e:
    left(e)
expect('c015', (2, 1, []), 'dn1 ce moFalse cx dn0 ce moFalse cx done left Done()')


# w1_else break in if_else, outer while_True, then return (module)
a, b, seq = begin(2, 1, [0, 3])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x > 1:
                    break
                t('w', x)
            else:
                t('ie')
        else:
            t('pe')
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c016', (2, 1, [0, 3]), 'dn1 p2 x0 w0 x3 left Out(1,)')
a, b, seq = begin(0, 0, [])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x > 1:
                    break
                t('w', x)
            else:
                t('ie')
        else:
            t('pe')
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c016', (0, 0, []), 'dn1 p0 pe left Out(1,)')
a, b, seq = begin(1, 0, [])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x > 1:
                    break
                t('w', x)
            else:
                t('ie')
        else:
            t('pe')
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c016', (1, 0, []), 'dn1 p1 none left Exhausted()')


# for cont_chain then return in if_else, outer while_else, then nothing (module)
a, b, seq = begin(1, 1, [0, 3])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            for x in src:
                if 0 <= x < 2:
                    continue
                raise Out(x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c017', (1, 1, [0, 3]), 'p1 x0 x3 left Out(3,)')
a, b, seq = begin(1, 0, [])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            for x in src:
                if 0 <= x < 2:
                    continue
                raise Out(x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c017', (1, 0, []), 'p1 p1 oe end')
a, b, seq = begin(0, 1, [1, 0, 2])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            for x in src:
                if 0 <= x < 2:
                    continue
                raise Out(x)
        else:
            t('pe')
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c017', (0, 1, [1, 0, 2]), 'p0 pe p0 pe oe end')


# wT_else cont_not then return in with_body, outer while_else, then nothing (module)
a, b, seq = begin(0, 1, [0, 3])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        with Ctx():
            while True:
                x = src.get()
                if not x:
                    continue
                raise Out(x)
            else:
                t('ie')
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c018', (0, 1, [0, 3]), 'ce x0 x3 cx left Out(3,)')
a, b, seq = begin(2, 1, [])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        with Ctx():
            while True:
                x = src.get()
                if not x:
                    continue
                raise Out(x)
            else:
                t('ie')
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c018', (2, 1, []), 'ce none cx left Exhausted()')


# w1_else cont_except_s then return in if_only, outer while_1, then return (module)
a, b, seq = begin(2, 0, [0, 1, 0, 1])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                raise Out(r)
            else:
                t('ie')
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c019', (2, 0, [0, 1, 0, 1]), 'dn1 p2 x0 z0 x1 r10 left Out(10,)')
a, b, seq = begin(0, 1, [2])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                raise Out(r)
            else:
                t('ie')
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c019', (0, 1, [2]), 'dn1 p0 left Out(1,)')
a, b, seq = begin(1, 0, [])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                raise Out(r)
            else:
                t('ie')
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c019', (1, 0, []), 'dn1 p1 none left Exhausted()')


# wTest cont_nested then raise in elif_arm_else, outer while_else, then continue (module)
a, b, seq = begin(1, 1, [0, 3])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                raise E(x)
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c020', (1, 1, [0, 3]), 'p1 moTrue x0 q1 moTrue x3 left E(3,)')
a, b, seq = begin(0, 1, [0, 3])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                raise E(x)
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c020', (0, 1, [0, 3]), 'p0 pc p0 pc oe end')
a, b, seq = begin(2, 1, [0, 0, 1, 5])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                raise E(x)
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c020', (2, 1, [0, 0, 1, 5]), 'p2 pa p2 pa oe end')
a, b, seq = begin(1, 0, [1, 1, 2, 0, 2, 3])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                raise E(x)
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c020', (1, 0, [1, 1, 2, 0, 2, 3]), 'p1 moTrue x1 q0 left E(1,)')
a, b, seq = begin(1, 0, [])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                raise E(x)
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c020', (1, 0, []), 'p1 moFalse p1 moFalse oe end')


# wT cont_except_s then return in if_else, outer for, then break (module)
a, b, seq = begin(2, 0, [0, 1, 0, 1])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                raise Out(r)
        else:
            t('pe')
        break
    t('end')
except Exception as e:
    left(e)
expect('c021', (2, 0, [0, 1, 0, 1]), 'p2 x0 z0 x1 r10 left Out(10,)')
a, b, seq = begin(0, 0, [1, 0, 2])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                raise Out(r)
        else:
            t('pe')
        break
    t('end')
except Exception as e:
    left(e)
expect('c021', (0, 0, [1, 0, 2]), 'p0 pe end')
a, b, seq = begin(2, 0, [])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                raise Out(r)
        else:
            t('pe')
        break
    t('end')
except Exception as e:
    left(e)
expect('c021', (2, 0, []), 'p2 none left Exhausted()')


# w1 cont_elif then return in if_else, outer while_else, then return (module)
a, b, seq = begin(2, 0, [0, 3])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    continue
                raise Out(x)
        else:
            t('pe')
        raise Out(m)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c022', (2, 0, [0, 3]), 'p2 x0 x3 three left Out(3,)')
a, b, seq = begin(0, 0, [2])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    continue
                raise Out(x)
        else:
            t('pe')
        raise Out(m)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c022', (0, 0, [2]), 'p0 pe left Out(1,)')
a, b, seq = begin(2, 1, [])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    continue
                raise Out(x)
        else:
            t('pe')
        raise Out(m)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c022', (2, 1, []), 'p2 none left Exhausted()')
a, b, seq = begin(1, 1, [0, 0, 1, 5])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    continue
                raise Out(x)
        else:
            t('pe')
        raise Out(m)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c022', (1, 1, [0, 0, 1, 5]), 'p1 x0 x0 x1 x5 left Out(5,)')


# wTest cont_not_s then raise in try_body, outer while_x, then nothing (module)
a, b, seq = begin(2, 0, [0, 3])
src = Src(seq)
m = 2
while m:
    m -= 1
    try:
        while src.more():
            x = src.get()
            if not x:
                t('c', x)
                continue
            raise E(x)
    except E as e:
        t('h', e.args)
t('end')
expect('c023', (2, 0, [0, 3]), 'moTrue x0 c0 moTrue x3 h(3,) moFalse end')
a, b, seq = begin(0, 0, [0, 1, 0, 1])
src = Src(seq)
m = 2
while m:
    m -= 1
    try:
        while src.more():
            x = src.get()
            if not x:
                t('c', x)
                continue
            raise E(x)
    except E as e:
        t('h', e.args)
t('end')
expect('c023', (0, 0, [0, 1, 0, 1]), 'moTrue x0 c0 moTrue x1 h(1,) moTrue x0 c0 moTrue x1 h(1,) end')


# wT_else cont_and_s then raise in if_only, outer while_1, then stmt (module)
a, b, seq = begin(1, 1, [0, 0, 1, 5])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                raise E(x)
            else:
                t('ie')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c024', (1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 left E(5,)')
a, b, seq = begin(0, 1, [])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                raise E(x)
            else:
                t('ie')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c024', (0, 1, []), 'dn1 p0 s1 dn0 p0 s0 done left Done()')
a, b, seq = begin(2, 1, [0, 1, 0, 1])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                raise E(x)
            else:
                t('ie')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c024', (2, 1, [0, 1, 0, 1]), 'dn1 p2 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none left Exhausted()')


# wT_else return in if_else, outer for, then nothing (module)
a, b, seq = begin(1, 1, [1, 1, 2, 0, 2, 3])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            while True:
                x = src.get()
                if x > 1:
                    raise Out(x)
                t('w', x)
            else:
                t('ie')
        else:
            t('pe')
    t('end')
except Exception as e:
    left(e)
expect('c025', (1, 1, [1, 1, 2, 0, 2, 3]), 'p1 x1 w1 x1 w1 x2 left Out(2,)')
a, b, seq = begin(0, 1, [0, 1, 0, 1])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            while True:
                x = src.get()
                if x > 1:
                    raise Out(x)
                t('w', x)
            else:
                t('ie')
        else:
            t('pe')
    t('end')
except Exception as e:
    left(e)
expect('c025', (0, 1, [0, 1, 0, 1]), 'p0 pe p0 pe end')
a, b, seq = begin(2, 1, [])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            while True:
                x = src.get()
                if x > 1:
                    raise Out(x)
                t('w', x)
            else:
                t('ie')
        else:
            t('pe')
    t('end')
except Exception as e:
    left(e)
expect('c025', (2, 1, []), 'p2 none left Exhausted()')


# wT cont_nested_s then break in with_body, outer for_else, then continue (module)
a, b, seq = begin(0, 1, [3, 0, 1])
try:
    src = Src(seq)
    for m in (1, 0):
        with Ctx():
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                break
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c026', (0, 1, [3, 0, 1]), 'ce x3 cx ce x0 q1 c0 x1 q1 c1 none cx left Exhausted()')
a, b, seq = begin(1, 0, [0, 1, 0, 1])
try:
    src = Src(seq)
    for m in (1, 0):
        with Ctx():
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                break
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c026', (1, 0, [0, 1, 0, 1]), 'ce x0 q0 cx ce x1 q0 cx oe end')


# wTest cont_elif_s then break in elif_arm, outer for, then continue (module)
a, b, seq = begin(1, 0, [3, 0, 1])
src = Src(seq)
for m in (1, 0):
    if t('p', a) == 2:
        t('pa')
    elif a:
        while src.more():
            x = src.get()
            if x == 3:
                t('three')
            elif x < 2:
                t('c', x)
                continue
            break
    continue
t('end')
expect('c027', (1, 0, [3, 0, 1]), 'p1 moTrue x3 three p1 moTrue x0 c0 moTrue x1 c1 moFalse end')
a, b, seq = begin(2, 0, [2])
src = Src(seq)
for m in (1, 0):
    if t('p', a) == 2:
        t('pa')
    elif a:
        while src.more():
            x = src.get()
            if x == 3:
                t('three')
            elif x < 2:
                t('c', x)
                continue
            break
    continue
t('end')
expect('c027', (2, 0, [2]), 'p2 pa p2 pa end')
a, b, seq = begin(0, 0, [0, 1, 0, 1])
src = Src(seq)
for m in (1, 0):
    if t('p', a) == 2:
        t('pa')
    elif a:
        while src.more():
            x = src.get()
            if x == 3:
                t('three')
            elif x < 2:
                t('c', x)
                continue
            break
    continue
t('end')
expect('c027', (0, 0, [0, 1, 0, 1]), 'p0 p0 end')
a, b, seq = begin(1, 1, [1, 1, 2, 0, 2, 3])
src = Src(seq)
for m in (1, 0):
    if t('p', a) == 2:
        t('pa')
    elif a:
        while src.more():
            x = src.get()
            if x == 3:
                t('three')
            elif x < 2:
                t('c', x)
                continue
            break
    continue
t('end')
expect('c027', (1, 1, [1, 1, 2, 0, 2, 3]), 'p1 moTrue x1 c1 moTrue x1 c1 moTrue x2 p1 moTrue x0 c0 moTrue x2 end')


# wTest cont_chain then raise in try_body, outer for, then continue (module)
a, b, seq = begin(1, 1, [0, 3])
src = Src(seq)
for m in (1, 0):
    try:
        while src.more():
            x = src.get()
            if 0 <= x < 2:
                continue
            raise E(x)
    except E as e:
        t('h', e.args)
    continue
t('end')
expect('c028', (1, 1, [0, 3]), 'moTrue x0 moTrue x3 h(3,) moFalse end')
a, b, seq = begin(1, 1, [2])
src = Src(seq)
for m in (1, 0):
    try:
        while src.more():
            x = src.get()
            if 0 <= x < 2:
                continue
            raise E(x)
    except E as e:
        t('h', e.args)
    continue
t('end')
expect('c028', (1, 1, [2]), 'moTrue x2 h(2,) moFalse end')


# w1_else cont_chain then return in else_arm, outer for_else, then continue (module)
a, b, seq = begin(0, 0, [1, 1, 2, 0, 2, 3])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            t('pa')
        else:
            while 1:
                x = src.get()
                if 0 <= x < 2:
                    continue
                raise Out(x)
            else:
                t('ie')
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c029', (0, 0, [1, 1, 2, 0, 2, 3]), 'p0 x1 x1 x2 left Out(2,)')
a, b, seq = begin(1, 1, [3, 0, 1])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            t('pa')
        else:
            while 1:
                x = src.get()
                if 0 <= x < 2:
                    continue
                raise Out(x)
            else:
                t('ie')
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c029', (1, 1, [3, 0, 1]), 'p1 pa p1 pa oe end')
a, b, seq = begin(0, 1, [])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            t('pa')
        else:
            while 1:
                x = src.get()
                if 0 <= x < 2:
                    continue
                raise Out(x)
            else:
                t('ie')
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c029', (0, 1, []), 'p0 none left Exhausted()')


# for_else cont_chain_s then return in with_body, outer while_True, then stmt (module)
a, b, seq = begin(1, 0, [0, 1, 0, 1])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        with Ctx():
            for x in src:
                if 0 <= x < 2:
                    t('c', x)
                    continue
                raise Out(x)
            else:
                t('ie')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c030', (1, 0, [0, 1, 0, 1]), 'dn1 ce x0 c0 x1 c1 x0 c0 x1 c1 ie cx s1 dn0 ce ie cx s0 done left Done()')
a, b, seq = begin(1, 1, [0, 0, 1, 5])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        with Ctx():
            for x in src:
                if 0 <= x < 2:
                    t('c', x)
                    continue
                raise Out(x)
            else:
                t('ie')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c030', (1, 1, [0, 0, 1, 5]), 'dn1 ce x0 c0 x0 c0 x1 c1 x5 cx left Out(5,)')


# for cont_if_s then return in elif_arm, outer for_else, then continue (module)
a, b, seq = begin(1, 0, [0, 3])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 2:
            t('pa')
        elif a:
            for x in src:
                if x == 0:
                    t('c', x)
                    continue
                raise Out(x)
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c031', (1, 0, [0, 3]), 'p1 x0 c0 x3 left Out(3,)')
a, b, seq = begin(1, 1, [])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 2:
            t('pa')
        elif a:
            for x in src:
                if x == 0:
                    t('c', x)
                    continue
                raise Out(x)
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c031', (1, 1, []), 'p1 p1 oe end')
a, b, seq = begin(2, 1, [2])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 2:
            t('pa')
        elif a:
            for x in src:
                if x == 0:
                    t('c', x)
                    continue
                raise Out(x)
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c031', (2, 1, [2]), 'p2 pa p2 pa oe end')
a, b, seq = begin(0, 1, [2])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 2:
            t('pa')
        elif a:
            for x in src:
                if x == 0:
                    t('c', x)
                    continue
                raise Out(x)
        continue
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('c031', (0, 1, [2]), 'p0 p0 oe end')


# for cont_nested_s then return in if_elif_else, outer for, then stmt (module)
a, b, seq = begin(1, 1, [1, 0, 2])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 1:
            for x in src:
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                raise Out(x)
        elif a:
            t('pb')
        else:
            t('pc')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c032', (1, 1, [1, 0, 2]), 'p1 x1 q1 c1 x0 q1 c0 x2 left Out(2,)')
a, b, seq = begin(2, 1, [2])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 1:
            for x in src:
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                raise Out(x)
        elif a:
            t('pb')
        else:
            t('pc')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c032', (2, 1, [2]), 'p2 pb s1 p2 pb s0 end')
a, b, seq = begin(0, 0, [0, 1, 0, 1])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 1:
            for x in src:
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                raise Out(x)
        elif a:
            t('pb')
        else:
            t('pc')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c032', (0, 0, [0, 1, 0, 1]), 'p0 pc s1 p0 pc s0 end')
a, b, seq = begin(1, 1, [])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 1:
            for x in src:
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                raise Out(x)
        elif a:
            t('pb')
        else:
            t('pc')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c032', (1, 1, []), 'p1 s1 p1 s0 end')
a, b, seq = begin(1, 0, [0, 1, 0, 1])
try:
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 1:
            for x in src:
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                raise Out(x)
        elif a:
            t('pb')
        else:
            t('pc')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c032', (1, 0, [0, 1, 0, 1]), 'p1 x0 q0 left Out(0,)')


# wT_else cont_except then return in else_arm, outer while_x, then return (module)
a, b, seq = begin(0, 0, [0, 3])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            t('pa')
        else:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                raise Out(r)
            else:
                t('ie')
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c033', (0, 0, [0, 3]), 'p0 x0 x3 r3 left Out(3,)')
a, b, seq = begin(1, 1, [3, 0, 1])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            t('pa')
        else:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                raise Out(r)
            else:
                t('ie')
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c033', (1, 1, [3, 0, 1]), 'p1 pa left Out(1,)')
a, b, seq = begin(0, 1, [])
try:
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            t('pa')
        else:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                raise Out(r)
            else:
                t('ie')
        raise Out(m)
    t('end')
except Exception as e:
    left(e)
expect('c033', (0, 1, []), 'p0 none left Exhausted()')


# w1 cont_and then break in except_clause, outer while_True, then nothing (module)
a, b, seq = begin(1, 1, [0, 3])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        try:
            chk(a)
        except E:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                break
    t('end')
except Exception as e:
    left(e)
expect('c034', (1, 1, [0, 3]), 'dn1 k1 x0 q1 x3 dn0 k1 none left Exhausted()')
a, b, seq = begin(0, 1, [])
try:
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        try:
            chk(a)
        except E:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                break
    t('end')
except Exception as e:
    left(e)
expect('c034', (0, 1, []), 'dn1 k0 dn0 k0 done left Done()')


# wT_else cont_and_s then break in elif_arm_else, outer while_1, then stmt (module)
a, b, seq = begin(1, 1, [3, 0, 1])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 2:
            t('pa')
        elif a:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                break
            else:
                t('ie')
        else:
            t('pc')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c035', (1, 1, [3, 0, 1]), 'dn1 p1 x3 s1 dn0 p1 x0 q1 c0 x1 q1 c1 none left Exhausted()')
a, b, seq = begin(0, 0, [0, 3])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 2:
            t('pa')
        elif a:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                break
            else:
                t('ie')
        else:
            t('pc')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c035', (0, 0, [0, 3]), 'dn1 p0 pc s1 dn0 p0 pc s0 done left Done()')
a, b, seq = begin(2, 0, [3, 0, 1])
try:
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 2:
            t('pa')
        elif a:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                break
            else:
                t('ie')
        else:
            t('pc')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('c035', (2, 0, [3, 0, 1]), 'dn1 p2 pa s1 dn0 p2 pa s0 done left Done()')


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
