# Loops inside loops: an inner while True / while 1 / while TEST / for loop (with and without
# else) whose body goes round by continue (under a plain if, an and, a not, nested ifs, an or,
# a chained comparison, an elif chain or an except clause, with and without a statement before
# it) and leaves by return, break or raise, or only leaves (return, raise, break); standing in
# an if arm (with an else, an elif and else, or neither), an elif or else arm, a try body, an
# except clause or a with body; inside an outer while x / while ... else / while True /
# while 1 / for / for ... else loop or a generator's `while True: m = yield`, followed there by
# nothing, a statement, continue, break or return.
# Here: every pair of values of those dimensions, in functions, methods and generators.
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


# wTest cont_if_s then raise in try_body, outer for, then nothing (generator)
def c001(a, b, seq):
    src = Src(seq)
    yield 'start'
    for m in (1, 0):
        try:
            while src.more():
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                raise E(x)
        except E as e:
            t('h', e.args)
    t('end')

check('c001', c001, [
    ((0, 1, [0, 3]), "<'start' moTrue x0 c0 moTrue x3 h(3,) moFalse end -> ret None"),
    ((2, 0, [3, 0, 1]), "<'start' moTrue x3 h(3,) moTrue x0 c0 moTrue x1 h(1,) end -> ret None"),
])


# wT cont_or then break in else_arm, outer gen_yield, then stmt (generator)
def c002(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            t('pa')
        else:
            while True:
                x = src.get()
                if x == 0 or x == t('q', b):
                    continue
                break
        yield t('s', m)
    t('end')

check('c002', c002, [
    ((0, 1, [0, 0, 1, 5]), '<None p0 x0 x0 x1 q1 x5 q1 s1 <1 <None p0 none -> exc Exhausted()'),
    ((1, 1, [0, 1, 0, 1]), '<None p1 pa s1 <1 <None p1 pa s0 <0 <None closed -> ret None'),
], sends=(1, None, 0, None))


# for cont_and_s then return in if_elif_else, outer while_x, then return (generator)
def c003(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            for x in src:
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
        elif a:
            t('pb')
        else:
            t('pc')
        return t('fr', m)
    t('end')

check('c003', c003, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 fr1 -> ret 1"),
    ((2, 0, []), "<'start' p2 pb fr1 -> ret 1"),
    ((0, 0, [0, 0, 1, 5]), "<'start' p0 pc fr1 -> ret 1"),
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 x0 q0 ir0 -> ret 0"),
])


# wTest_else cont_except then raise in if_else, outer for_else, then stmt (function)
def c004(a, b, seq):
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            while src.more():
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                raise E(r)
            else:
                t('ie')
        else:
            t('pe')
        t('s', m)
    else:
        t('oe')
    t('end')

check('c004', c004, [
    ((1, 0, [0, 3]), 'p1 moTrue x0 moTrue x3 r3 -> exc E(3,)'),
    ((1, 0, []), 'p1 moFalse ie s1 p1 moFalse ie s0 oe end -> ret None'),
    ((0, 0, [0, 0, 1, 5]), 'p0 pe s1 p0 pe s0 oe end -> ret None'),
])


# w1_else return in with_body, outer while_else, then continue (generator)
def c005(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        with Ctx():
            while 1:
                x = src.get()
                if x > 1:
                    return t('ir', x)
                t('w', x)
            else:
                t('ie')
        continue
    else:
        t('oe')
    t('end')

check('c005', c005, [
    ((0, 1, [0, 0, 1, 5]), "<'start' ce x0 w0 x0 w0 x1 w1 x5 ir5 cx -> ret 5"),
    ((1, 0, []), "<'start' ce none cx -> exc Exhausted()"),
])


# w1 cont_chain_s then raise in elif_arm, outer while_True, then break (generator)
def c006(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 2:
            t('pa')
        elif a:
            while 1:
                x = src.get()
                if 0 <= x < 2:
                    t('c', x)
                    continue
                raise E(x)
        break
    t('end')

check('c006', c006, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 p1 x1 c1 x1 c1 x2 -> exc E(2,)"),
    ((2, 0, []), "<'start' dn1 p2 pa end -> ret None"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
    ((0, 1, [3, 0, 1]), "<'start' dn1 p0 end -> ret None"),
])


# wTest_else cont_not then break in try_body, outer while_1, then break (method)
class C007:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            try:
                while src.more():
                    x = src.get()
                    if not x:
                        continue
                    break
                else:
                    t('ie')
            except E as e:
                t('h', e.args)
            break
        t('end')

check('C007().run', C007().run, [
    ((0, 0, [0, 0, 1, 5]), 'dn1 moTrue x0 moTrue x0 moTrue x1 end -> ret None'),
    ((1, 1, []), 'dn1 moFalse ie end -> ret None'),
])


# for_else cont_or then return in if_else, outer while_else, then nothing (method)
class C008:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                for x in src:
                    if x == 0 or x == t('q', b):
                        continue
                    return t('ir', x)
                else:
                    t('ie')
            else:
                t('pe')
        else:
            t('oe')
        t('end')

check('C008().run', C008().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 x1 q1 x0 x1 q1 ie p1 ie oe end -> ret None'),
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 x2 q1 ir2 -> ret 2'),
    ((0, 0, [0, 3]), 'p0 pe p0 pe oe end -> ret None'),
])


# wT_else cont_if_s then return in except_clause, outer while_True, then continue (function)
def c009(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        try:
            chk(a)
        except E:
            while True:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
            else:
                t('ie')
        continue
    t('end')

check('c009', c009, [
    ((2, 0, [0, 3]), 'dn1 k2 x0 c0 x3 ir3 -> ret 3'),
    ((0, 0, [1, 0, 2]), 'dn1 k0 dn0 k0 done -> exc Done()'),
    ((1, 1, []), 'dn1 k1 none -> exc Exhausted()'),
])


# wT_else cont_chain then raise in if_only, outer gen_yield, then return (generator)
def c010(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while True:
                x = src.get()
                if 0 <= x < 2:
                    continue
                raise E(x)
            else:
                t('ie')
        return t('fr', m)
    t('end')

check('c010', c010, [
    ((2, 0, [1, 0, 2]), '<None p2 x1 x0 x2 -> exc E(2,)'),
    ((0, 0, []), '<None p0 fr1 -> ret 1'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# for_else cont_nested then break in with_body, outer for, then return (function)
def c011(a, b, seq):
    src = Src(seq)
    for m in (1, 0):
        with Ctx():
            for x in src:
                if x < 2:
                    if t('q', b):
                        continue
                break
            else:
                t('ie')
        return t('fr', m)
    t('end')

check('c011', c011, [
    ((0, 1, [0, 1, 0, 1]), 'ce x0 q1 x1 q1 x0 q1 x1 q1 ie cx fr1 -> ret 1'),
    ((0, 1, [2]), 'ce x2 cx fr1 -> ret 1'),
    ((2, 0, [0, 3]), 'ce x0 q0 cx fr1 -> ret 1'),
])


# w1_else cont_except then break in if_elif_else, outer while_True, then nothing (method)
class C012:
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
                    break
                else:
                    t('ie')
            elif a:
                t('pb')
            else:
                t('pc')
        t('end')

check('C012().run', C012().run, [
    ((1, 0, [1, 0, 2]), 'dn1 p1 x1 r10 dn0 p1 x0 x2 r5 done -> exc Done()'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p2 pb dn0 p2 pb done -> exc Done()'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 r3 dn0 p1 none -> exc Exhausted()'),
])


# wT cont_not then raise in elif_arm_else, outer while_x, then continue (method)
class C013:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a) == 2:
                t('pa')
            elif a:
                while True:
                    x = src.get()
                    if not x:
                        continue
                    raise E(x)
            else:
                t('pc')
            continue
        t('end')

check('C013().run', C013().run, [
    ((1, 0, [0, 3]), 'p1 x0 x3 -> exc E(3,)'),
    ((0, 0, [3, 0, 1]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [0, 3]), 'p2 pa p2 pa end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1_else cont_elif then return in else_arm, outer while_x, then break (function)
def c014(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            t('pa')
        else:
            while 1:
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    continue
                return t('ir', x)
            else:
                t('ie')
        break
    t('end')

check('c014', c014, [
    ((0, 1, [0, 3]), 'p0 x0 x3 three ir3 -> ret 3'),
    ((2, 0, [0, 3]), 'p2 pa end -> ret None'),
    ((0, 0, [0, 1, 0, 1]), 'p0 x0 x1 x0 x1 none -> exc Exhausted()'),
    ((0, 1, [1, 0, 2]), 'p0 x1 x0 x2 ir2 -> ret 2'),
])


# w1 cont_if then return in elif_arm_else, outer for_else, then return (method)
class C015:
    def run(self, a, b, seq):
        src = Src(seq)
        for m in (1, 0):
            if t('p', a) == 2:
                t('pa')
            elif a:
                while 1:
                    x = src.get()
                    if x == 0:
                        continue
                    return t('ir', x)
            else:
                t('pc')
            return t('fr', m)
        else:
            t('oe')
        t('end')

check('C015().run', C015().run, [
    ((1, 0, [0, 3]), 'p1 x0 x3 ir3 -> ret 3'),
    ((2, 1, [0, 3]), 'p2 pa fr1 -> ret 1'),
    ((0, 0, [0, 3]), 'p0 pc fr1 -> ret 1'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wTest break in if_only, outer while_else, then break (function)
def c016(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while src.more():
                x = src.get()
                if x > 1:
                    break
                t('w', x)
        break
    else:
        t('oe')
    t('end')

check('c016', c016, [
    ((2, 1, [0, 3]), 'p2 moTrue x0 w0 moTrue x3 end -> ret None'),
    ((0, 0, []), 'p0 end -> ret None'),
    ((1, 0, []), 'p1 moFalse end -> ret None'),
])


# for cont_elif_s then raise in elif_arm_else, outer while_1, then nothing (function)
def c017(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 2:
            t('pa')
        elif a:
            for x in src:
                if x == 3:
                    t('three')
                elif x < 2:
                    t('c', x)
                    continue
                raise E(x)
        else:
            t('pc')
    t('end')

check('c017', c017, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 c0 x3 three -> exc E(3,)'),
    ((1, 0, []), 'dn1 p1 dn0 p1 done -> exc Done()'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pa dn0 p2 pa done -> exc Done()'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, [2]), 'dn1 p1 x2 -> exc E(2,)'),
])


# wT_else break in with_body, outer while_x, then stmt (method)
class C018:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            with Ctx():
                while True:
                    x = src.get()
                    if x > 1:
                        break
                    t('w', x)
                else:
                    t('ie')
            t('s', m)
        t('end')

check('C018().run', C018().run, [
    ((0, 0, [1, 0, 2]), 'ce x1 w1 x0 w0 x2 cx s1 ce none cx -> exc Exhausted()'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'ce x1 w1 x1 w1 x2 cx s1 ce x0 w0 x2 cx s0 end -> ret None'),
])


# for cont_chain_s then break in except_clause, outer for, then stmt (method)
class C019:
    def run(self, a, b, seq):
        src = Src(seq)
        for m in (1, 0):
            try:
                chk(a)
            except E:
                for x in src:
                    if 0 <= x < 2:
                        t('c', x)
                        continue
                    break
            t('s', m)
        t('end')

check('C019().run', C019().run, [
    ((1, 0, [3, 0, 1]), 'k1 x3 s1 k1 x0 c0 x1 c1 s0 end -> ret None'),
    ((0, 1, [2]), 'k0 s1 k0 s0 end -> ret None'),
])


# wT cont_or_s then break in elif_arm, outer while_else, then return (function)
def c020(a, b, seq):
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
                    t('c', x)
                    continue
                break
        return t('fr', m)
    else:
        t('oe')
    t('end')

check('c020', c020, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 q0 fr1 -> ret 1'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 1, [0, 0, 1, 5]), 'p2 pa fr1 -> ret 1'),
    ((0, 1, [0, 3]), 'p0 fr1 -> ret 1'),
])


# for_else cont_elif then raise in except_clause, outer while_1, then continue (generator)
def c021(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        try:
            chk(a)
        except E:
            for x in src:
                if x == 3:
                    t('three')
                elif x < 2:
                    continue
                raise E(x)
            else:
                t('ie')
        continue
    t('end')

check('c021', c021, [
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 k2 x0 x1 x0 x1 ie dn0 k2 ie done -> exc Done()"),
    ((1, 1, [3, 0, 1]), "<'start' dn1 k1 x3 three -> exc E(3,)"),
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 k2 x1 x1 x2 -> exc E(2,)"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 k0 dn0 k0 done -> exc Done()"),
])


# w1 cont_except then return in try_body, outer while_else, then stmt (function)
def c022(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        try:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                return t('ir', r)
        except E as e:
            t('h', e.args)
        t('s', m)
    else:
        t('oe')
    t('end')

check('c022', c022, [
    ((0, 1, [0, 3]), 'x0 x3 r3 ir3 -> ret 3'),
    ((2, 1, []), 'none -> exc Exhausted()'),
])


# wTest_else raise in elif_arm, outer for, then continue (method)
class C023:
    def run(self, a, b, seq):
        src = Src(seq)
        for m in (1, 0):
            if t('p', a) == 2:
                t('pa')
            elif a:
                while src.more():
                    x = src.get()
                    if x > 1:
                        raise E(x)
                    t('w', x)
                else:
                    t('ie')
            continue
        t('end')

check('C023().run', C023().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 moTrue x0 w0 moTrue x1 w1 moTrue x0 w0 moTrue x1 w1 moFalse ie p1 moFalse ie end -> ret None'),
    ((1, 1, [0, 3]), 'p1 moTrue x0 w0 moTrue x3 -> exc E(3,)'),
    ((2, 0, [0, 0, 1, 5]), 'p2 pa p2 pa end -> ret None'),
    ((0, 0, [0, 1, 0, 1]), 'p0 p0 end -> ret None'),
])


# w1_else cont_nested_s then return in elif_arm_else, outer gen_yield, then stmt (generator)
def c024(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 2:
            t('pa')
        elif a:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
            else:
                t('ie')
        else:
            t('pc')
        yield t('s', m)
    t('end')

check('c024', c024, [
    ((1, 1, [0, 0, 1, 5]), '<None p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 ir5 -> ret 5'),
    ((0, 1, []), '<None p0 pc s1 <1 <None p0 pc s0 <0 <None closed -> ret None'),
    ((2, 0, [0, 1, 0, 1]), '<None p2 pa s1 <1 <None p2 pa s0 <0 <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
    ((1, 0, [0, 3]), '<None p1 x0 q0 ir0 -> ret 0'),
], sends=(1, None, 0, None))


# wTest cont_and_s then raise in else_arm, outer for_else, then continue (method)
class C025:
    def run(self, a, b, seq):
        src = Src(seq)
        for m in (1, 0):
            if t('p', a):
                t('pa')
            else:
                while src.more():
                    x = src.get()
                    if x < 2 and t('q', b):
                        t('c', x)
                        continue
                    raise E(x)
            continue
        else:
            t('oe')
        t('end')

check('C025().run', C025().run, [
    ((0, 1, [0, 1, 0, 1]), 'p0 moTrue x0 q1 c0 moTrue x1 q1 c1 moTrue x0 q1 c0 moTrue x1 q1 c1 moFalse p0 moFalse oe end -> ret None'),
    ((0, 0, [0, 0, 1, 5]), 'p0 moTrue x0 q0 -> exc E(0,)'),
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 pa p1 pa oe end -> ret None'),
])


# wTest_else cont_chain_s then return in if_only, outer gen_yield, then nothing (generator)
def c026(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while src.more():
                x = src.get()
                if 0 <= x < 2:
                    t('c', x)
                    continue
                return t('ir', x)
            else:
                t('ie')
    t('end')

check('c026', c026, [
    ((1, 0, [0, 1, 0, 1]), '<None p1 moTrue x0 c0 moTrue x1 c1 moTrue x0 c0 moTrue x1 c1 moFalse ie <None p1 moFalse ie <None closed -> ret None'),
    ((1, 1, [0, 3]), '<None p1 moTrue x0 c0 moTrue x3 ir3 -> ret 3'),
    ((0, 0, []), '<None p0 <None p0 <None closed -> ret None'),
], sends=(1, 0))


# wT cont_elif then return in if_only, outer while_True, then stmt (method)
class C027:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a):
                while True:
                    x = src.get()
                    if x == 3:
                        t('three')
                    elif x < 2:
                        continue
                    return t('ir', x)
            t('s', m)
        t('end')

check('C027().run', C027().run, [
    ((2, 1, [0, 3]), 'dn1 p2 x0 x3 three ir3 -> ret 3'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 s1 dn0 p0 s0 done -> exc Done()'),
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 x1 x0 x1 none -> exc Exhausted()'),
    ((2, 0, [2]), 'dn1 p2 x2 ir2 -> ret 2'),
])


# for cont_or then break in if_only, outer for_else, then continue (function)
def c028(a, b, seq):
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            for x in src:
                if x == 0 or x == t('q', b):
                    continue
                break
        continue
    else:
        t('oe')
    t('end')

check('c028', c028, [
    ((1, 1, [3, 0, 1]), 'p1 x3 q1 p1 x0 x1 q1 oe end -> ret None'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 p0 oe end -> ret None'),
])


# wTest cont_nested_s then break in except_clause, outer while_x, then return (method)
class C029:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            try:
                chk(a)
            except E:
                while src.more():
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            t('c', x)
                            continue
                    break
            return t('fr', m)
        t('end')

check('C029().run', C029().run, [
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'k2 moTrue x1 q1 c1 moTrue x1 q1 c1 moTrue x2 fr1 -> ret 1'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'k0 fr1 -> ret 1'),
    ((1, 0, []), 'k1 moFalse fr1 -> ret 1'),
    ((1, 0, [0, 0, 1, 5]), 'k1 moTrue x0 q0 fr1 -> ret 1'),
])


# for break in try_body, outer gen_yield, then continue (generator)
def c030(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        try:
            for x in src:
                if x > 1:
                    break
                t('w', x)
        except E as e:
            t('h', e.args)
        continue
    t('end')

check('c030', c030, [
    ((1, 1, [0, 0, 1, 5]), '<None x0 w0 x0 w0 x1 w1 x5 <None <None closed -> ret None'),
    ((1, 0, [0, 1, 0, 1]), '<None x0 w0 x1 w1 x0 w0 x1 w1 <None <None closed -> ret None'),
], sends=(1, 0))


# wT cont_chain then break in if_elif_else, outer while_1, then break (function)
def c031(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if 0 <= x < 2:
                    continue
                break
        elif a:
            t('pb')
        else:
            t('pc')
        break
    t('end')

check('c031', c031, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 end -> ret None'),
    ((2, 1, [2]), 'dn1 p2 pb end -> ret None'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((0, 1, [2]), 'dn1 p0 pc end -> ret None'),
])


# w1_else cont_not then return in if_else, outer for_else, then return (generator)
def c032(a, b, seq):
    src = Src(seq)
    yield 'start'
    for m in (1, 0):
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
            else:
                t('ie')
        else:
            t('pe')
        return t('fr', m)
    else:
        t('oe')
    t('end')

check('c032', c032, [
    ((2, 1, [0, 1, 0, 1]), "<'start' p2 x0 x1 ir1 -> ret 1"),
    ((0, 0, [0, 1, 0, 1]), "<'start' p0 pe fr1 -> ret 1"),
    ((2, 0, []), "<'start' p2 none -> exc Exhausted()"),
])


# w1 cont_nested_s then raise in if_else, outer while_1, then continue (function)
def c033(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                raise E(x)
        else:
            t('pe')
        continue
    t('end')

check('c033', c033, [
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 -> exc E(5,)'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p2 x1 q0 -> exc E(1,)'),
])


# wT cont_and_s then break in if_else, outer for, then break (function)
def c034(a, b, seq):
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                break
        else:
            t('pe')
        break
    t('end')

check('c034', c034, [
    ((1, 1, [0, 3]), 'p1 x0 q1 c0 x3 end -> ret None'),
    ((0, 1, []), 'p0 pe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT cont_nested then return in elif_arm, outer while_x, then nothing (method)
class C035:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a) == 2:
                t('pa')
            elif a:
                while True:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            continue
                    return t('ir', x)
        t('end')

check('C035().run', C035().run, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
    ((2, 0, [3, 0, 1]), 'p2 pa p2 pa end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
    ((0, 0, [0, 3]), 'p0 p0 end -> ret None'),
    ((1, 0, [0, 3]), 'p1 x0 q0 ir0 -> ret 0'),
])


# w1 cont_not_s then return in if_elif_else, outer for, then stmt (function)
def c036(a, b, seq):
    src = Src(seq)
    for m in (1, 0):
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
        t('s', m)
    t('end')

check('c036', c036, [
    ((1, 0, [0, 0, 1, 5]), 'p1 x0 c0 x0 c0 x1 ir1 -> ret 1'),
    ((0, 0, [1, 0, 2]), 'p0 pc s1 p0 pc s0 end -> ret None'),
    ((2, 0, [0, 1, 0, 1]), 'p2 pb s1 p2 pb s0 end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT_else cont_except_s then break in try_body, outer for_else, then nothing (function)
def c037(a, b, seq):
    src = Src(seq)
    for m in (1, 0):
        try:
            while True:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                break
            else:
                t('ie')
        except E as e:
            t('h', e.args)
    else:
        t('oe')
    t('end')

check('c037', c037, [
    ((2, 1, [0, 0, 1, 5]), 'x0 z0 x0 z0 x1 r10 x5 r2 oe end -> ret None'),
    ((2, 0, [0, 3]), 'x0 z0 x3 r3 none -> exc Exhausted()'),
])


# for_else cont_or_s then raise in try_body, outer while_True, then stmt (method)
class C038:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            try:
                for x in src:
                    if x == 0 or x == t('q', b):
                        t('c', x)
                        continue
                    raise E(x)
                else:
                    t('ie')
            except E as e:
                t('h', e.args)
            t('s', m)
        t('end')

check('C038().run', C038().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 x0 c0 x0 c0 x1 q1 c1 x5 q1 h(5,) s1 dn0 ie s0 done -> exc Done()'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 x0 c0 x1 q0 h(1,) s1 dn0 x0 c0 x1 q0 h(1,) s0 done -> exc Done()'),
])


# w1 return in else_arm, outer while_1, then return (function)
def c039(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            t('pa')
        else:
            while 1:
                x = src.get()
                if x > 1:
                    return t('ir', x)
                t('w', x)
        return t('fr', m)
    t('end')

check('c039', c039, [
    ((0, 1, [0, 0, 1, 5]), 'dn1 p0 x0 w0 x0 w0 x1 w1 x5 ir5 -> ret 5'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 pa fr1 -> ret 1'),
    ((0, 0, []), 'dn1 p0 none -> exc Exhausted()'),
])


# wT_else cont_and then raise in if_elif_else, outer for_else, then continue (generator)
def c040(a, b, seq):
    src = Src(seq)
    yield 'start'
    for m in (1, 0):
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                raise E(x)
            else:
                t('ie')
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    else:
        t('oe')
    t('end')

check('c040', c040, [
    ((1, 1, [1, 0, 2]), "<'start' p1 x1 q1 x0 q1 x2 -> exc E(2,)"),
    ((0, 0, [0, 1, 0, 1]), "<'start' p0 pc p0 pc oe end -> ret None"),
    ((2, 0, [0, 0, 1, 5]), "<'start' p2 pb p2 pb oe end -> ret None"),
    ((1, 0, []), "<'start' p1 none -> exc Exhausted()"),
])


# wT cont_if_s then break in with_body, outer for_else, then stmt (method)
class C041:
    def run(self, a, b, seq):
        src = Src(seq)
        for m in (1, 0):
            with Ctx():
                while True:
                    x = src.get()
                    if x == 0:
                        t('c', x)
                        continue
                    break
            t('s', m)
        else:
            t('oe')
        t('end')

check('C041().run', C041().run, [
    ((0, 0, [3, 0, 1]), 'ce x3 cx s1 ce x0 c0 x1 cx s0 oe end -> ret None'),
    ((1, 0, [0, 3]), 'ce x0 c0 x3 cx s1 ce none cx -> exc Exhausted()'),
])


# w1_else cont_nested_s then return in if_only, outer for, then break (method)
class C042:
    def run(self, a, b, seq):
        src = Src(seq)
        for m in (1, 0):
            if t('p', a):
                while 1:
                    x = src.get()
                    if x < 2:
                        if t('q', b):
                            t('c', x)
                            continue
                    return t('ir', x)
                else:
                    t('ie')
            break
        t('end')

check('C042().run', C042().run, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 c1 x0 q1 c0 x2 ir2 -> ret 2'),
    ((0, 0, [1, 0, 2]), 'p0 end -> ret None'),
    ((2, 1, []), 'p2 none -> exc Exhausted()'),
    ((1, 0, [1, 0, 2]), 'p1 x1 q0 ir1 -> ret 1'),
])


# wT_else cont_nested_s then return in try_body, outer while_else, then continue (generator)
def c043(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        try:
            while True:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
            else:
                t('ie')
        except E as e:
            t('h', e.args)
        continue
    else:
        t('oe')
    t('end')

check('c043', c043, [
    ((1, 1, [0, 1, 0, 1]), "<'start' x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 none -> exc Exhausted()"),
    ((1, 0, [2]), "<'start' x2 ir2 -> ret 2"),
    ((1, 0, [1, 0, 2]), "<'start' x1 q0 ir1 -> ret 1"),
])


# w1_else cont_not_s then break in except_clause, outer while_else, then break (method)
class C044:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            try:
                chk(a)
            except E:
                while 1:
                    x = src.get()
                    if not x:
                        t('c', x)
                        continue
                    break
                else:
                    t('ie')
            break
        else:
            t('oe')
        t('end')

check('C044().run', C044().run, [
    ((2, 0, [0, 0, 1, 5]), 'k2 x0 c0 x0 c0 x1 end -> ret None'),
    ((2, 0, []), 'k2 none -> exc Exhausted()'),
    ((0, 0, [0, 3]), 'k0 end -> ret None'),
])


# wTest cont_elif then raise in try_body, outer gen_yield, then break (generator)
def c045(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        try:
            while src.more():
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    continue
                raise E(x)
        except E as e:
            t('h', e.args)
        break
    t('end')

check('c045', c045, [
    ((0, 0, [0, 3]), '<None moTrue x0 moTrue x3 three h(3,) end -> ret None'),
    ((2, 1, []), '<None moFalse end -> ret None'),
    ((1, 1, [1, 1, 2, 0, 2, 3]), '<None moTrue x1 moTrue x1 moTrue x2 h(2,) end -> ret None'),
], sends=(1, 0))


# wT_else cont_and then raise in else_arm, outer while_1, then nothing (function)
def c046(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            t('pa')
        else:
            while True:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                raise E(x)
            else:
                t('ie')
    t('end')

check('c046', c046, [
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p0 x1 q1 x1 q1 x2 -> exc E(2,)'),
    ((1, 0, []), 'dn1 p1 pa dn0 p1 pa done -> exc Done()'),
    ((0, 1, []), 'dn1 p0 none -> exc Exhausted()'),
])


# w1 cont_except_s then return in except_clause, outer gen_yield, then stmt (generator)
def c047(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        try:
            chk(a)
        except E:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                return t('ir', r)
        yield t('s', m)
    t('end')

check('c047', c047, [
    ((2, 0, [0, 3]), '<None k2 x0 z0 x3 r3 ir3 -> ret 3'),
    ((0, 0, [3, 0, 1]), '<None k0 s1 <1 <None k0 s0 <0 <None closed -> ret None'),
    ((1, 1, []), '<None k1 none -> exc Exhausted()'),
], sends=(1, None, 0, None))


# w1 cont_or then return in elif_arm_else, outer while_True, then continue (method)
class C048:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a) == 2:
                t('pa')
            elif a:
                while 1:
                    x = src.get()
                    if x == 0 or x == t('q', b):
                        continue
                    return t('ir', x)
            else:
                t('pc')
            continue
        t('end')

check('C048().run', C048().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 p1 x0 x0 x1 q1 x5 q1 ir5 -> ret 5'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 pc dn0 p0 pc done -> exc Done()'),
    ((1, 0, []), 'dn1 p1 none -> exc Exhausted()'),
    ((2, 1, [0, 0, 1, 5]), 'dn1 p2 pa dn0 p2 pa done -> exc Done()'),
])


# for cont_or_s then break in else_arm, outer for, then continue (generator)
def c049(a, b, seq):
    src = Src(seq)
    yield 'start'
    for m in (1, 0):
        if t('p', a):
            t('pa')
        else:
            for x in src:
                if x == 0 or x == t('q', b):
                    t('c', x)
                    continue
                break
        continue
    t('end')

check('c049', c049, [
    ((0, 1, [0, 3]), "<'start' p0 x0 c0 x3 q1 p0 end -> ret None"),
    ((2, 1, []), "<'start' p2 pa p2 pa end -> ret None"),
])


# for_else cont_except then break in elif_arm, outer gen_yield, then return (generator)
def c050(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 2:
            t('pa')
        elif a:
            for x in src:
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                break
            else:
                t('ie')
        return t('fr', m)
    t('end')

check('c050', c050, [
    ((1, 0, [0, 0, 1, 5]), '<None p1 x0 x0 x1 r10 fr1 -> ret 1'),
    ((1, 1, []), '<None p1 ie fr1 -> ret 1'),
    ((2, 1, [0, 0, 1, 5]), '<None p2 pa fr1 -> ret 1'),
    ((0, 1, [0, 0, 1, 5]), '<None p0 fr1 -> ret 1'),
], sends=(1, 0))


# w1_else cont_and_s then raise in elif_arm, outer while_else, then stmt (function)
def c051(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                raise E(x)
            else:
                t('ie')
        t('s', m)
    else:
        t('oe')
    t('end')

check('c051', c051, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 q1 c0 x0 q1 c0 x1 q1 c1 x5 -> exc E(5,)'),
    ((2, 0, [2]), 'p2 pa s1 p2 pa s0 oe end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
    ((0, 1, [0, 0, 1, 5]), 'p0 s1 p0 s0 oe end -> ret None'),
])


# wTest_else cont_elif_s then return in if_elif_else, outer while_True, then return (method)
class C052:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a) == 1:
                while src.more():
                    x = src.get()
                    if x == 3:
                        t('three')
                    elif x < 2:
                        t('c', x)
                        continue
                    return t('ir', x)
                else:
                    t('ie')
            elif a:
                t('pb')
            else:
                t('pc')
            return t('fr', m)
        t('end')

check('C052().run', C052().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 moTrue x0 c0 moTrue x1 c1 moTrue x0 c0 moTrue x1 c1 moFalse ie fr1 -> ret 1'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pc fr1 -> ret 1'),
    ((1, 0, [3, 0, 1]), 'dn1 p1 moTrue x3 three ir3 -> ret 3'),
    ((2, 0, [2]), 'dn1 p2 pb fr1 -> ret 1'),
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p1 moTrue x1 c1 moTrue x1 c1 moTrue x2 ir2 -> ret 2'),
])


# for_else break in if_elif_else, outer while_x, then nothing (generator)
def c053(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 1:
            for x in src:
                if x > 1:
                    break
                t('w', x)
            else:
                t('ie')
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c053', c053, [
    ((1, 1, [3, 0, 1]), "<'start' p1 x3 p1 x0 w0 x1 w1 ie end -> ret None"),
    ((2, 1, [1, 1, 2, 0, 2, 3]), "<'start' p2 pb p2 pb end -> ret None"),
    ((0, 1, [0, 3]), "<'start' p0 pc p0 pc end -> ret None"),
])


# for_else cont_chain_s then raise in elif_arm_else, outer while_else, then return (function)
def c054(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            for x in src:
                if 0 <= x < 2:
                    t('c', x)
                    continue
                raise E(x)
            else:
                t('ie')
        else:
            t('pc')
        return t('fr', m)
    else:
        t('oe')
    t('end')

check('c054', c054, [
    ((1, 1, [0, 1, 0, 1]), 'p1 x0 c0 x1 c1 x0 c0 x1 c1 ie fr1 -> ret 1'),
    ((1, 1, [0, 3]), 'p1 x0 c0 x3 -> exc E(3,)'),
    ((0, 0, [3, 0, 1]), 'p0 pc fr1 -> ret 1'),
    ((2, 1, [3, 0, 1]), 'p2 pa fr1 -> ret 1'),
])


# wTest_else cont_except_s then raise in elif_arm_else, outer while_x, then break (method)
class C055:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a) == 2:
                t('pa')
            elif a:
                while src.more():
                    x = src.get()
                    try:
                        r = t('r', 10 // x)
                    except ZeroDivisionError:
                        t('z', x)
                        continue
                    raise E(r)
                else:
                    t('ie')
            else:
                t('pc')
            break
        t('end')

check('C055().run', C055().run, [
    ((1, 0, [0, 3]), 'p1 moTrue x0 z0 moTrue x3 r3 -> exc E(3,)'),
    ((2, 0, [0, 3]), 'p2 pa end -> ret None'),
    ((1, 1, []), 'p1 moFalse ie end -> ret None'),
    ((0, 1, [3, 0, 1]), 'p0 pc end -> ret None'),
])


# wT cont_except then break in try_body, outer while_x, then continue (method)
class C056:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            try:
                while True:
                    x = src.get()
                    try:
                        r = t('r', 10 // x)
                    except ZeroDivisionError:
                        continue
                    break
            except E as e:
                t('h', e.args)
            continue
        t('end')

check('C056().run', C056().run, [
    ((1, 0, [0, 3]), 'x0 x3 r3 none -> exc Exhausted()'),
    ((1, 1, [1, 0, 2]), 'x1 r10 x0 x2 r5 end -> ret None'),
])


# wTest_else cont_if then break in with_body, outer gen_yield, then nothing (generator)
def c057(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        with Ctx():
            while src.more():
                x = src.get()
                if x == 0:
                    continue
                break
            else:
                t('ie')
    t('end')

check('c057', c057, [
    ((1, 1, [0, 3]), '<None ce moTrue x0 moTrue x3 cx <None ce moFalse ie cx <None closed -> ret None'),
    ((2, 0, [1, 1, 2, 0, 2, 3]), '<None ce moTrue x1 cx <None ce moTrue x1 cx <None closed -> ret None'),
], sends=(1, 0))


# for_else raise in elif_arm_else, outer while_True, then stmt (generator)
def c058(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 2:
            t('pa')
        elif a:
            for x in src:
                if x > 1:
                    raise E(x)
                t('w', x)
            else:
                t('ie')
        else:
            t('pc')
        yield t('s', m)
    t('end')

check('c058', c058, [
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 w0 x1 w1 x0 w0 x1 w1 ie s1 <1 dn0 p1 ie s0 <0 done -> exc Done()"),
    ((1, 0, [2]), "<'start' dn1 p1 x2 -> exc E(2,)"),
    ((2, 0, [0, 3]), "<'start' dn1 p2 pa s1 <1 dn0 p2 pa s0 <0 done -> exc Done()"),
    ((0, 0, [2]), "<'start' dn1 p0 pc s1 <1 dn0 p0 pc s0 <0 done -> exc Done()"),
])


# for return in elif_arm, outer while_True, then nothing (method)
class C059:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a) == 2:
                t('pa')
            elif a:
                for x in src:
                    if x > 1:
                        return t('ir', x)
                    t('w', x)
        t('end')

check('C059().run', C059().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 p1 x0 w0 x1 w1 x0 w0 x1 w1 dn0 p1 done -> exc Done()'),
    ((2, 0, [3, 0, 1]), 'dn1 p2 pa dn0 p2 pa done -> exc Done()'),
    ((1, 1, [0, 3]), 'dn1 p1 x0 w0 x3 ir3 -> ret 3'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 dn0 p0 done -> exc Done()'),
])


# w1 cont_if_s then raise in if_elif_else, outer gen_yield, then break (generator)
def c060(a, b, seq):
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
                raise E(x)
        elif a:
            t('pb')
        else:
            t('pc')
        break
    t('end')

check('c060', c060, [
    ((1, 1, [0, 3]), '<None p1 x0 c0 x3 -> exc E(3,)'),
    ((2, 0, [0, 1, 0, 1]), '<None p2 pb end -> ret None'),
    ((0, 1, [1, 0, 2]), '<None p0 pc end -> ret None'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
], sends=(1, 0))


# wTest raise in if_else, outer while_x, then break (function)
def c061(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while src.more():
                x = src.get()
                if x > 1:
                    raise E(x)
                t('w', x)
        else:
            t('pe')
        break
    t('end')

check('c061', c061, [
    ((2, 1, [1, 0, 2]), 'p2 moTrue x1 w1 moTrue x0 w0 moTrue x2 -> exc E(2,)'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'p0 pe end -> ret None'),
    ((2, 1, [0, 1, 0, 1]), 'p2 moTrue x0 w0 moTrue x1 w1 moTrue x0 w0 moTrue x1 w1 moFalse end -> ret None'),
])


# wTest_else cont_and_s then raise in except_clause, outer gen_yield, then break (generator)
def c062(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        try:
            chk(a)
        except E:
            while src.more():
                x = src.get()
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                raise E(x)
            else:
                t('ie')
        break
    t('end')

check('c062', c062, [
    ((1, 1, [0, 1, 0, 1]), '<None k1 moTrue x0 q1 c0 moTrue x1 q1 c1 moTrue x0 q1 c0 moTrue x1 q1 c1 moFalse ie end -> ret None'),
    ((1, 0, [0, 0, 1, 5]), '<None k1 moTrue x0 q0 -> exc E(0,)'),
    ((0, 0, []), '<None k0 end -> ret None'),
], sends=(1, 0))


# wT_else cont_or_s then raise in if_else, outer while_x, then break (generator)
def c063(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = src.get()
                if x == 0 or x == t('q', b):
                    t('c', x)
                    continue
                raise E(x)
            else:
                t('ie')
        else:
            t('pe')
        break
    t('end')

check('c063', c063, [
    ((1, 1, [0, 3]), "<'start' p1 x0 c0 x3 q1 -> exc E(3,)"),
    ((0, 0, [0, 0, 1, 5]), "<'start' p0 pe end -> ret None"),
    ((1, 1, []), "<'start' p1 none -> exc Exhausted()"),
])


# wTest cont_except_s then raise in with_body, outer while_else, then continue (generator)
def c064(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        with Ctx():
            while src.more():
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                raise E(r)
        continue
    else:
        t('oe')
    t('end')

check('c064', c064, [
    ((2, 1, [0, 1, 0, 1]), "<'start' ce moTrue x0 z0 moTrue x1 r10 cx -> exc E(10,)"),
    ((0, 1, []), "<'start' ce moFalse cx ce moFalse cx oe end -> ret None"),
])


# w1_else cont_if then raise in if_else, outer while_x, then break (function)
def c065(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    continue
                raise E(x)
            else:
                t('ie')
        else:
            t('pe')
        break
    t('end')

check('c065', c065, [
    ((2, 1, [0, 3]), 'p2 x0 x3 -> exc E(3,)'),
    ((0, 1, [0, 3]), 'p0 pe end -> ret None'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT_else cont_chain_s then break in try_body, outer while_x, then stmt (method)
class C066:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            try:
                while True:
                    x = src.get()
                    if 0 <= x < 2:
                        t('c', x)
                        continue
                    break
                else:
                    t('ie')
            except E as e:
                t('h', e.args)
            t('s', m)
        t('end')

check('C066().run', C066().run, [
    ((0, 0, [0, 0, 1, 5]), 'x0 c0 x0 c0 x1 c1 x5 s1 none -> exc Exhausted()'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'x1 c1 x1 c1 x2 s1 x0 c0 x2 s0 end -> ret None'),
])


# wT cont_elif_s then break in if_else, outer gen_yield, then stmt (generator)
def c067(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            while True:
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    t('c', x)
                    continue
                break
        else:
            t('pe')
        yield t('s', m)
    t('end')

check('c067', c067, [
    ((1, 0, [0, 3]), '<None p1 x0 c0 x3 three s1 <1 <None p1 none -> exc Exhausted()'),
    ((0, 0, [1, 0, 2]), '<None p0 pe s1 <1 <None p0 pe s0 <0 <None closed -> ret None'),
    ((1, 0, [2]), '<None p1 x2 s1 <1 <None p1 none -> exc Exhausted()'),
], sends=(1, None, 0, None))


# wTest_else cont_nested_s then return in elif_arm, outer for_else, then return (generator)
def c068(a, b, seq):
    src = Src(seq)
    yield 'start'
    for m in (1, 0):
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if x < 2:
                    if t('q', b):
                        t('c', x)
                        continue
                return t('ir', x)
            else:
                t('ie')
        return t('fr', m)
    else:
        t('oe')
    t('end')

check('c068', c068, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 moTrue x0 q1 c0 moTrue x1 q1 c1 moTrue x0 q1 c0 moTrue x1 q1 c1 moFalse ie fr1 -> ret 1"),
    ((2, 0, [1, 1, 2, 0, 2, 3]), "<'start' p2 pa fr1 -> ret 1"),
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' p1 moTrue x1 q1 c1 moTrue x1 q1 c1 moTrue x2 ir2 -> ret 2"),
    ((0, 0, [0, 0, 1, 5]), "<'start' p0 fr1 -> ret 1"),
    ((1, 0, [0, 1, 0, 1]), "<'start' p1 moTrue x0 q0 ir0 -> ret 0"),
])


# w1 cont_nested then raise in if_else, outer while_True, then stmt (generator)
def c069(a, b, seq):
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
                raise E(x)
        else:
            t('pe')
        yield t('s', m)
    t('end')

check('c069', c069, [
    ((1, 1, [1, 0, 2]), "<'start' dn1 p1 x1 q1 x0 q1 x2 -> exc E(2,)"),
    ((0, 1, [0, 0, 1, 5]), "<'start' dn1 p0 pe s1 <1 dn0 p0 pe s0 <0 done -> exc Done()"),
    ((2, 0, []), "<'start' dn1 p2 none -> exc Exhausted()"),
    ((1, 0, [0, 1, 0, 1]), "<'start' dn1 p1 x0 q0 -> exc E(0,)"),
])


# w1 raise in if_elif_else, outer while_1, then return (function)
def c070(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 1:
            while 1:
                x = src.get()
                if x > 1:
                    raise E(x)
                t('w', x)
        elif a:
            t('pb')
        else:
            t('pc')
        return t('fr', m)
    t('end')

check('c070', c070, [
    ((1, 0, [1, 1, 2, 0, 2, 3]), 'dn1 p1 x1 w1 x1 w1 x2 -> exc E(2,)'),
    ((0, 0, [3, 0, 1]), 'dn1 p0 pc fr1 -> ret 1'),
    ((2, 1, [0, 1, 0, 1]), 'dn1 p2 pb fr1 -> ret 1'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 w0 x1 w1 x0 w0 x1 w1 none -> exc Exhausted()'),
])


# w1 cont_or_s then break in if_only, outer for_else, then nothing (method)
class C071:
    def run(self, a, b, seq):
        src = Src(seq)
        for m in (1, 0):
            if t('p', a):
                while 1:
                    x = src.get()
                    if x == 0 or x == t('q', b):
                        t('c', x)
                        continue
                    break
        else:
            t('oe')
        t('end')

check('C071().run', C071().run, [
    ((2, 0, [0, 0, 1, 5]), 'p2 x0 c0 x0 c0 x1 q0 p2 x5 q0 oe end -> ret None'),
    ((2, 1, [0, 1, 0, 1]), 'p2 x0 c0 x1 q1 c1 x0 c0 x1 q1 c1 none -> exc Exhausted()'),
    ((0, 0, [0, 3]), 'p0 p0 oe end -> ret None'),
])


# wTest cont_except then raise in if_only, outer while_1, then continue (method)
class C072:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            if t('p', a):
                while src.more():
                    x = src.get()
                    try:
                        r = t('r', 10 // x)
                    except ZeroDivisionError:
                        continue
                    raise E(r)
            continue
        t('end')

check('C072().run', C072().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 moTrue x0 moTrue x1 r10 -> exc E(10,)'),
    ((1, 0, []), 'dn1 p1 moFalse dn0 p1 moFalse done -> exc Done()'),
    ((0, 1, [3, 0, 1]), 'dn1 p0 dn0 p0 done -> exc Done()'),
])


# wT return in except_clause, outer while_x, then stmt (method)
class C073:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            try:
                chk(a)
            except E:
                while True:
                    x = src.get()
                    if x > 1:
                        return t('ir', x)
                    t('w', x)
            t('s', m)
        t('end')

check('C073().run', C073().run, [
    ((2, 0, [0, 0, 1, 5]), 'k2 x0 w0 x0 w0 x1 w1 x5 ir5 -> ret 5'),
    ((0, 0, [1, 0, 2]), 'k0 s1 k0 s0 end -> ret None'),
    ((2, 1, []), 'k2 none -> exc Exhausted()'),
])


# for cont_if_s then raise in if_else, outer while_x, then continue (generator)
def c074(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            for x in src:
                if x == 0:
                    t('c', x)
                    continue
                raise E(x)
        else:
            t('pe')
        continue
    t('end')

check('c074', c074, [
    ((2, 1, [0, 3]), "<'start' p2 x0 c0 x3 -> exc E(3,)"),
    ((0, 0, [1, 0, 2]), "<'start' p0 pe p0 pe end -> ret None"),
    ((1, 1, []), "<'start' p1 p1 end -> ret None"),
])


# for_else cont_except_s then break in if_elif_else, outer while_True, then break (generator)
def c075(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            for x in src:
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                break
            else:
                t('ie')
        elif a:
            t('pb')
        else:
            t('pc')
        break
    t('end')

check('c075', c075, [
    ((1, 1, [0, 3]), "<'start' dn1 p1 x0 z0 x3 r3 end -> ret None"),
    ((0, 1, [0, 1, 0, 1]), "<'start' dn1 p0 pc end -> ret None"),
    ((1, 0, []), "<'start' dn1 p1 ie end -> ret None"),
    ((2, 1, []), "<'start' dn1 p2 pb end -> ret None"),
])


# w1 cont_chain then return in elif_arm, outer while_True, then stmt (method)
class C076:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a) == 2:
                t('pa')
            elif a:
                while 1:
                    x = src.get()
                    if 0 <= x < 2:
                        continue
                    return t('ir', x)
            t('s', m)
        t('end')

check('C076().run', C076().run, [
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 x0 x2 ir2 -> ret 2'),
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 pa s1 dn0 p2 pa s0 done -> exc Done()'),
    ((1, 1, []), 'dn1 p1 none -> exc Exhausted()'),
    ((0, 1, [2]), 'dn1 p0 s1 dn0 p0 s0 done -> exc Done()'),
])


# for cont_nested then raise in try_body, outer while_1, then break (method)
class C077:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            try:
                for x in src:
                    if x < 2:
                        if t('q', b):
                            continue
                    raise E(x)
            except E as e:
                t('h', e.args)
            break
        t('end')

check('C077().run', C077().run, [
    ((1, 1, [0, 0, 1, 5]), 'dn1 x0 q1 x0 q1 x1 q1 x5 h(5,) end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 x0 q1 x1 q1 x0 q1 x1 q1 end -> ret None'),
    ((0, 0, [0, 1, 0, 1]), 'dn1 x0 q0 h(0,) end -> ret None'),
])


# w1 cont_not then raise in if_only, outer while_True, then stmt (function)
def c078(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if not x:
                    continue
                raise E(x)
        t('s', m)
    t('end')

check('c078', c078, [
    ((2, 0, [0, 0, 1, 5]), 'dn1 p2 x0 x0 x1 -> exc E(1,)'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 s1 dn0 p0 s0 done -> exc Done()'),
    ((2, 0, []), 'dn1 p2 none -> exc Exhausted()'),
])


# for_else cont_and_s then return in try_body, outer for, then nothing (function)
def c079(a, b, seq):
    src = Src(seq)
    for m in (1, 0):
        try:
            for x in src:
                if x < 2 and t('q', b):
                    t('c', x)
                    continue
                return t('ir', x)
            else:
                t('ie')
        except E as e:
            t('h', e.args)
    t('end')

check('c079', c079, [
    ((1, 1, [0, 1, 0, 1]), 'x0 q1 c0 x1 q1 c1 x0 q1 c0 x1 q1 c1 ie ie end -> ret None'),
    ((0, 1, [0, 3]), 'x0 q1 c0 x3 ir3 -> ret 3'),
])


# wT cont_and then return in if_only, outer while_x, then stmt (method)
class C080:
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
            t('s', m)
        t('end')

check('C080().run', C080().run, [
    ((2, 1, [0, 1, 0, 1]), 'p2 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((0, 1, [0, 1, 0, 1]), 'p0 s1 p0 s0 end -> ret None'),
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 x0 q1 x2 ir2 -> ret 2'),
])


# wTest cont_or then break in except_clause, outer for, then stmt (method)
class C081:
    def run(self, a, b, seq):
        src = Src(seq)
        for m in (1, 0):
            try:
                chk(a)
            except E:
                while src.more():
                    x = src.get()
                    if x == 0 or x == t('q', b):
                        continue
                    break
            t('s', m)
        t('end')

check('C081().run', C081().run, [
    ((2, 1, [3, 0, 1]), 'k2 moTrue x3 q1 s1 k2 moTrue x0 moTrue x1 q1 moFalse s0 end -> ret None'),
    ((0, 1, [0, 0, 1, 5]), 'k0 s1 k0 s0 end -> ret None'),
])


# w1_else cont_elif_s then return in except_clause, outer while_else, then break (generator)
def c082(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        try:
            chk(a)
        except E:
            while 1:
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    t('c', x)
                    continue
                return t('ir', x)
            else:
                t('ie')
        break
    else:
        t('oe')
    t('end')

check('c082', c082, [
    ((2, 1, [0, 3]), "<'start' k2 x0 c0 x3 three ir3 -> ret 3"),
    ((0, 1, [3, 0, 1]), "<'start' k0 end -> ret None"),
    ((2, 1, [0, 1, 0, 1]), "<'start' k2 x0 c0 x1 c1 x0 c0 x1 c1 none -> exc Exhausted()"),
    ((1, 1, [1, 0, 2]), "<'start' k1 x1 c1 x0 c0 x2 ir2 -> ret 2"),
])


# wTest_else cont_elif then raise in elif_arm_else, outer for, then nothing (generator)
def c083(a, b, seq):
    src = Src(seq)
    yield 'start'
    for m in (1, 0):
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    continue
                raise E(x)
            else:
                t('ie')
        else:
            t('pc')
    t('end')

check('c083', c083, [
    ((1, 1, [0, 3]), "<'start' p1 moTrue x0 moTrue x3 three -> exc E(3,)"),
    ((2, 0, [0, 0, 1, 5]), "<'start' p2 pa p2 pa end -> ret None"),
    ((0, 0, [0, 0, 1, 5]), "<'start' p0 pc p0 pc end -> ret None"),
    ((1, 0, []), "<'start' p1 moFalse ie p1 moFalse ie end -> ret None"),
    ((1, 0, [2]), "<'start' p1 moTrue x2 -> exc E(2,)"),
])


# wTest return in elif_arm_else, outer gen_yield, then stmt (generator)
def c084(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if x > 1:
                    return t('ir', x)
                t('w', x)
        else:
            t('pc')
        yield t('s', m)
    t('end')

check('c084', c084, [
    ((1, 0, [0, 1, 0, 1]), '<None p1 moTrue x0 w0 moTrue x1 w1 moTrue x0 w0 moTrue x1 w1 moFalse s1 <1 <None p1 moFalse s0 <0 <None closed -> ret None'),
    ((2, 1, [0, 1, 0, 1]), '<None p2 pa s1 <1 <None p2 pa s0 <0 <None closed -> ret None'),
    ((0, 1, [0, 0, 1, 5]), '<None p0 pc s1 <1 <None p0 pc s0 <0 <None closed -> ret None'),
    ((1, 0, [2]), '<None p1 moTrue x2 ir2 -> ret 2'),
], sends=(1, None, 0, None))


# w1_else cont_if_s then return in if_only, outer while_1, then continue (generator)
def c085(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while 1:
                x = src.get()
                if x == 0:
                    t('c', x)
                    continue
                return t('ir', x)
            else:
                t('ie')
        continue
    t('end')

check('c085', c085, [
    ((1, 0, [0, 0, 1, 5]), "<'start' dn1 p1 x0 c0 x0 c0 x1 ir1 -> ret 1"),
    ((0, 0, [1, 0, 2]), "<'start' dn1 p0 dn0 p0 done -> exc Done()"),
    ((1, 1, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# wTest_else cont_nested then return in if_only, outer for_else, then nothing (generator)
def c086(a, b, seq):
    src = Src(seq)
    yield 'start'
    for m in (1, 0):
        if t('p', a):
            while src.more():
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                return t('ir', x)
            else:
                t('ie')
    else:
        t('oe')
    t('end')

check('c086', c086, [
    ((1, 1, [0, 1, 0, 1]), "<'start' p1 moTrue x0 q1 moTrue x1 q1 moTrue x0 q1 moTrue x1 q1 moFalse ie p1 moFalse ie oe end -> ret None"),
    ((1, 1, [0, 0, 1, 5]), "<'start' p1 moTrue x0 q1 moTrue x0 q1 moTrue x1 q1 moTrue x5 ir5 -> ret 5"),
    ((1, 0, [0, 3]), "<'start' p1 moTrue x0 q0 ir0 -> ret 0"),
    ((0, 1, [1, 0, 2]), "<'start' p0 p0 oe end -> ret None"),
])


# wT cont_not_s then break in else_arm, outer gen_yield, then continue (generator)
def c087(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            t('pa')
        else:
            while True:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                break
        continue
    t('end')

check('c087', c087, [
    ((0, 0, [0, 1, 0, 1]), '<None p0 x0 c0 x1 <None p0 x0 c0 x1 <None closed -> ret None'),
    ((0, 1, [2]), '<None p0 x2 <None p0 none -> exc Exhausted()'),
    ((2, 1, []), '<None p2 pa <None p2 pa <None closed -> ret None'),
], sends=(1, 0))


# for cont_except then raise in with_body, outer while_x, then return (method)
class C088:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            with Ctx():
                for x in src:
                    try:
                        r = t('r', 10 // x)
                    except ZeroDivisionError:
                        continue
                    raise E(r)
            return t('fr', m)
        t('end')

check('C088().run', C088().run, [
    ((0, 0, [0, 0, 1, 5]), 'ce x0 x0 x1 r10 cx -> exc E(10,)'),
    ((1, 0, []), 'ce cx fr1 -> ret 1'),
])


# wTest cont_not then raise in elif_arm, outer for, then nothing (generator)
def c089(a, b, seq):
    src = Src(seq)
    yield 'start'
    for m in (1, 0):
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                if not x:
                    continue
                raise E(x)
    t('end')

check('c089', c089, [
    ((1, 0, [0, 0, 1, 5]), "<'start' p1 moTrue x0 moTrue x0 moTrue x1 -> exc E(1,)"),
    ((2, 1, []), "<'start' p2 pa p2 pa end -> ret None"),
    ((0, 0, [0, 0, 1, 5]), "<'start' p0 p0 end -> ret None"),
    ((1, 0, []), "<'start' p1 moFalse p1 moFalse end -> ret None"),
])


# wTest_else break in elif_arm, outer for_else, then nothing (method)
class C090:
    def run(self, a, b, seq):
        src = Src(seq)
        for m in (1, 0):
            if t('p', a) == 2:
                t('pa')
            elif a:
                while src.more():
                    x = src.get()
                    if x > 1:
                        break
                    t('w', x)
                else:
                    t('ie')
        else:
            t('oe')
        t('end')

check('C090().run', C090().run, [
    ((1, 1, [0, 3]), 'p1 moTrue x0 w0 moTrue x3 p1 moFalse ie oe end -> ret None'),
    ((2, 0, []), 'p2 pa p2 pa oe end -> ret None'),
    ((0, 1, [1, 0, 2]), 'p0 p0 oe end -> ret None'),
])


# wT_else raise in with_body, outer while_else, then break (function)
def c091(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        with Ctx():
            while True:
                x = src.get()
                if x > 1:
                    raise E(x)
                t('w', x)
            else:
                t('ie')
        break
    else:
        t('oe')
    t('end')

check('c091', c091, [
    ((2, 0, [0, 0, 1, 5]), 'ce x0 w0 x0 w0 x1 w1 x5 cx -> exc E(5,)'),
    ((1, 1, []), 'ce none cx -> exc Exhausted()'),
])


# wT cont_chain_s then return in if_else, outer while_1, then continue (function)
def c092(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            while True:
                x = src.get()
                if 0 <= x < 2:
                    t('c', x)
                    continue
                return t('ir', x)
        else:
            t('pe')
        continue
    t('end')

check('c092', c092, [
    ((2, 1, [0, 3]), 'dn1 p2 x0 c0 x3 ir3 -> ret 3'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), 'dn1 p0 pe dn0 p0 pe done -> exc Done()'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 c0 x1 c1 x0 c0 x1 c1 none -> exc Exhausted()'),
])


# wTest_else return in if_elif_else, outer while_True, then stmt (method)
class C093:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            if t('p', a) == 1:
                while src.more():
                    x = src.get()
                    if x > 1:
                        return t('ir', x)
                    t('w', x)
                else:
                    t('ie')
            elif a:
                t('pb')
            else:
                t('pc')
            t('s', m)
        t('end')

check('C093().run', C093().run, [
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 moTrue x0 w0 moTrue x1 w1 moTrue x0 w0 moTrue x1 w1 moFalse ie s1 dn0 p1 moFalse ie s0 done -> exc Done()'),
    ((2, 0, [0, 1, 0, 1]), 'dn1 p2 pb s1 dn0 p2 pb s0 done -> exc Done()'),
    ((0, 1, []), 'dn1 p0 pc s1 dn0 p0 pc s0 done -> exc Done()'),
    ((1, 1, [2]), 'dn1 p1 moTrue x2 ir2 -> ret 2'),
])


# w1_else cont_or_s then break in elif_arm_else, outer gen_yield, then return (generator)
def c094(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 2:
            t('pa')
        elif a:
            while 1:
                x = src.get()
                if x == 0 or x == t('q', b):
                    t('c', x)
                    continue
                break
            else:
                t('ie')
        else:
            t('pc')
        return t('fr', m)
    t('end')

check('c094', c094, [
    ((1, 1, [0, 3]), '<None p1 x0 c0 x3 q1 fr1 -> ret 1'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), '<None p2 pa fr1 -> ret 1'),
    ((1, 1, []), '<None p1 none -> exc Exhausted()'),
    ((0, 0, [0, 3]), '<None p0 pc fr1 -> ret 1'),
], sends=(1, 0))


# for_else cont_if then raise in if_only, outer while_True, then continue (function)
def c095(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            for x in src:
                if x == 0:
                    continue
                raise E(x)
            else:
                t('ie')
        continue
    t('end')

check('c095', c095, [
    ((1, 1, [0, 3]), 'dn1 p1 x0 x3 -> exc E(3,)'),
    ((1, 0, []), 'dn1 p1 ie dn0 p1 ie done -> exc Done()'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 dn0 p0 done -> exc Done()'),
])


# w1_else cont_and then return in elif_arm, outer gen_yield, then stmt (generator)
def c096(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 2:
            t('pa')
        elif a:
            while 1:
                x = src.get()
                if x < 2 and t('q', b):
                    continue
                return t('ir', x)
            else:
                t('ie')
        yield t('s', m)
    t('end')

check('c096', c096, [
    ((1, 1, [0, 3]), '<None p1 x0 q1 x3 ir3 -> ret 3'),
    ((2, 0, [1, 0, 2]), '<None p2 pa s1 <1 <None p2 pa s0 <0 <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), '<None p0 s1 <1 <None p0 s0 <0 <None closed -> ret None'),
], sends=(1, None, 0, None))


# wT_else cont_elif_s then raise in with_body, outer for_else, then stmt (generator)
def c097(a, b, seq):
    src = Src(seq)
    yield 'start'
    for m in (1, 0):
        with Ctx():
            while True:
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    t('c', x)
                    continue
                raise E(x)
            else:
                t('ie')
        yield t('s', m)
    else:
        t('oe')
    t('end')

check('c097', c097, [
    ((0, 1, [0, 3]), "<'start' ce x0 c0 x3 three cx -> exc E(3,)"),
    ((0, 1, []), "<'start' ce none cx -> exc Exhausted()"),
    ((2, 1, [2]), "<'start' ce x2 cx -> exc E(2,)"),
])


# for_else cont_elif_s then break in else_arm, outer while_1, then break (function)
def c098(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            t('pa')
        else:
            for x in src:
                if x == 3:
                    t('three')
                elif x < 2:
                    t('c', x)
                    continue
                break
            else:
                t('ie')
        break
    t('end')

check('c098', c098, [
    ((0, 0, [0, 1, 0, 1]), 'dn1 p0 x0 c0 x1 c1 x0 c0 x1 c1 ie end -> ret None'),
    ((0, 1, [0, 3]), 'dn1 p0 x0 c0 x3 three end -> ret None'),
    ((1, 1, [0, 3]), 'dn1 p1 pa end -> ret None'),
    ((0, 1, [1, 0, 2]), 'dn1 p0 x1 c1 x0 c0 x2 end -> ret None'),
])


# wTest_else cont_or_s then raise in except_clause, outer while_else, then nothing (generator)
def c099(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        try:
            chk(a)
        except E:
            while src.more():
                x = src.get()
                if x == 0 or x == t('q', b):
                    t('c', x)
                    continue
                raise E(x)
            else:
                t('ie')
    else:
        t('oe')
    t('end')

check('c099', c099, [
    ((2, 1, [0, 1, 0, 1]), "<'start' k2 moTrue x0 c0 moTrue x1 q1 c1 moTrue x0 c0 moTrue x1 q1 c1 moFalse ie k2 moFalse ie oe end -> ret None"),
    ((2, 1, [0, 0, 1, 5]), "<'start' k2 moTrue x0 c0 moTrue x0 c0 moTrue x1 q1 c1 moTrue x5 q1 -> exc E(5,)"),
    ((0, 1, []), "<'start' k0 k0 oe end -> ret None"),
])


# for_else cont_not_s then raise in if_else, outer while_True, then return (generator)
def c100(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            for x in src:
                if not x:
                    t('c', x)
                    continue
                raise E(x)
            else:
                t('ie')
        else:
            t('pe')
        return t('fr', m)
    t('end')

check('c100', c100, [
    ((1, 0, [0, 1, 0, 1]), "<'start' dn1 p1 x0 c0 x1 -> exc E(1,)"),
    ((2, 1, []), "<'start' dn1 p2 ie fr1 -> ret 1"),
    ((0, 0, []), "<'start' dn1 p0 pe fr1 -> ret 1"),
])


# wT cont_if then return in else_arm, outer while_else, then break (generator)
def c101(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a):
            t('pa')
        else:
            while True:
                x = src.get()
                if x == 0:
                    continue
                return t('ir', x)
        break
    else:
        t('oe')
    t('end')

check('c101', c101, [
    ((0, 1, [0, 3]), "<'start' p0 x0 x3 ir3 -> ret 3"),
    ((1, 0, [2]), "<'start' p1 pa end -> ret None"),
    ((0, 1, []), "<'start' p0 none -> exc Exhausted()"),
])


# wT_else cont_if then raise in if_elif_else, outer for, then nothing (function)
def c102(a, b, seq):
    src = Src(seq)
    for m in (1, 0):
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 0:
                    continue
                raise E(x)
            else:
                t('ie')
        elif a:
            t('pb')
        else:
            t('pc')
    t('end')

check('c102', c102, [
    ((1, 1, [0, 0, 1, 5]), 'p1 x0 x0 x1 -> exc E(1,)'),
    ((0, 0, [0, 3]), 'p0 pc p0 pc end -> ret None'),
    ((2, 1, [2]), 'p2 pb p2 pb end -> ret None'),
    ((1, 1, []), 'p1 none -> exc Exhausted()'),
])


# wT break in else_arm, outer while_1, then return (function)
def c103(a, b, seq):
    src = Src(seq)
    m = 2
    while 1:
        m = down(m)
        if t('p', a):
            t('pa')
        else:
            while True:
                x = src.get()
                if x > 1:
                    break
                t('w', x)
        return t('fr', m)
    t('end')

check('c103', c103, [
    ((0, 0, [1, 0, 2]), 'dn1 p0 x1 w1 x0 w0 x2 fr1 -> ret 1'),
    ((1, 1, [0, 3]), 'dn1 p1 pa fr1 -> ret 1'),
    ((0, 0, []), 'dn1 p0 none -> exc Exhausted()'),
])


# wT_else cont_nested then return in if_elif_else, outer gen_yield, then stmt (generator)
def c104(a, b, seq):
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
            else:
                t('ie')
        elif a:
            t('pb')
        else:
            t('pc')
        yield t('s', m)
    t('end')

check('c104', c104, [
    ((1, 1, [0, 3]), '<None p1 x0 q1 x3 ir3 -> ret 3'),
    ((0, 1, [0, 0, 1, 5]), '<None p0 pc s1 <1 <None p0 pc s0 <0 <None closed -> ret None'),
    ((2, 1, [0, 3]), '<None p2 pb s1 <1 <None p2 pb s0 <0 <None closed -> ret None'),
    ((1, 0, []), '<None p1 none -> exc Exhausted()'),
    ((1, 0, [0, 0, 1, 5]), '<None p1 x0 q0 ir0 -> ret 0'),
], sends=(1, None, 0, None))


# for raise in if_only, outer gen_yield, then stmt (generator)
def c105(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a):
            for x in src:
                if x > 1:
                    raise E(x)
                t('w', x)
        yield t('s', m)
    t('end')

check('c105', c105, [
    ((2, 1, [0, 1, 0, 1]), '<None p2 x0 w0 x1 w1 x0 w0 x1 w1 s1 <1 <None p2 s0 <0 <None closed -> ret None'),
    ((2, 1, [1, 0, 2]), '<None p2 x1 w1 x0 w0 x2 -> exc E(2,)'),
    ((0, 0, [3, 0, 1]), '<None p0 s1 <1 <None p0 s0 <0 <None closed -> ret None'),
], sends=(1, None, 0, None))


# wT_else cont_not_s then return in with_body, outer while_1, then break (method)
class C106:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            with Ctx():
                while True:
                    x = src.get()
                    if not x:
                        t('c', x)
                        continue
                    return t('ir', x)
                else:
                    t('ie')
            break
        t('end')

check('C106().run', C106().run, [
    ((0, 0, [0, 1, 0, 1]), 'dn1 ce x0 c0 x1 ir1 cx -> ret 1'),
    ((1, 0, []), 'dn1 ce none cx -> exc Exhausted()'),
])


# for_else cont_if_s then break in elif_arm_else, outer while_x, then break (function)
def c107(a, b, seq):
    src = Src(seq)
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            for x in src:
                if x == 0:
                    t('c', x)
                    continue
                break
            else:
                t('ie')
        else:
            t('pc')
        break
    t('end')

check('c107', c107, [
    ((1, 1, [0, 3]), 'p1 x0 c0 x3 end -> ret None'),
    ((1, 0, []), 'p1 ie end -> ret None'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc end -> ret None'),
    ((2, 0, [2]), 'p2 pa end -> ret None'),
])


# w1_else raise in else_arm, outer for_else, then nothing (method)
class C108:
    def run(self, a, b, seq):
        src = Src(seq)
        for m in (1, 0):
            if t('p', a):
                t('pa')
            else:
                while 1:
                    x = src.get()
                    if x > 1:
                        raise E(x)
                    t('w', x)
                else:
                    t('ie')
        else:
            t('oe')
        t('end')

check('C108().run', C108().run, [
    ((0, 0, [0, 0, 1, 5]), 'p0 x0 w0 x0 w0 x1 w1 x5 -> exc E(5,)'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 pa p2 pa oe end -> ret None'),
    ((0, 1, [0, 1, 0, 1]), 'p0 x0 w0 x1 w1 x0 w0 x1 w1 none -> exc Exhausted()'),
])


# wTest_else cont_chain then return in elif_arm_else, outer while_x, then break (method)
class C109:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a) == 2:
                t('pa')
            elif a:
                while src.more():
                    x = src.get()
                    if 0 <= x < 2:
                        continue
                    return t('ir', x)
                else:
                    t('ie')
            else:
                t('pc')
            break
        t('end')

check('C109().run', C109().run, [
    ((1, 1, [0, 1, 0, 1]), 'p1 moTrue x0 moTrue x1 moTrue x0 moTrue x1 moFalse ie end -> ret None'),
    ((1, 0, [0, 0, 1, 5]), 'p1 moTrue x0 moTrue x0 moTrue x1 moTrue x5 ir5 -> ret 5'),
    ((0, 1, [3, 0, 1]), 'p0 pc end -> ret None'),
    ((2, 1, [1, 0, 2]), 'p2 pa end -> ret None'),
])


# wT_else raise in try_body, outer for, then stmt (function)
def c110(a, b, seq):
    src = Src(seq)
    for m in (1, 0):
        try:
            while True:
                x = src.get()
                if x > 1:
                    raise E(x)
                t('w', x)
            else:
                t('ie')
        except E as e:
            t('h', e.args)
        t('s', m)
    t('end')

check('c110', c110, [
    ((2, 0, [3, 0, 1]), 'x3 h(3,) s1 x0 w0 x1 w1 none -> exc Exhausted()'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'x1 w1 x1 w1 x2 h(2,) s1 x0 w0 x2 h(2,) s0 end -> ret None'),
])


# for cont_except_s then return in else_arm, outer while_else, then return (method)
class C111:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a):
                t('pa')
            else:
                for x in src:
                    try:
                        r = t('r', 10 // x)
                    except ZeroDivisionError:
                        t('z', x)
                        continue
                    return t('ir', r)
            return t('fr', m)
        else:
            t('oe')
        t('end')

check('C111().run', C111().run, [
    ((0, 1, [0, 1, 0, 1]), 'p0 x0 z0 x1 r10 ir10 -> ret 10'),
    ((1, 0, [0, 0, 1, 5]), 'p1 pa fr1 -> ret 1'),
    ((0, 0, []), 'p0 fr1 -> ret 1'),
])


# w1_else cont_chain_s then raise in else_arm, outer for_else, then nothing (method)
class C112:
    def run(self, a, b, seq):
        src = Src(seq)
        for m in (1, 0):
            if t('p', a):
                t('pa')
            else:
                while 1:
                    x = src.get()
                    if 0 <= x < 2:
                        t('c', x)
                        continue
                    raise E(x)
                else:
                    t('ie')
        else:
            t('oe')
        t('end')

check('C112().run', C112().run, [
    ((0, 0, [1, 0, 2]), 'p0 x1 c1 x0 c0 x2 -> exc E(2,)'),
    ((1, 0, [2]), 'p1 pa p1 pa oe end -> ret None'),
    ((0, 0, []), 'p0 none -> exc Exhausted()'),
])


# for cont_elif_s then return in try_body, outer while_x, then return (method)
class C113:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            try:
                for x in src:
                    if x == 3:
                        t('three')
                    elif x < 2:
                        t('c', x)
                        continue
                    return t('ir', x)
            except E as e:
                t('h', e.args)
            return t('fr', m)
        t('end')

check('C113().run', C113().run, [
    ((2, 0, [0, 1, 0, 1]), 'x0 c0 x1 c1 x0 c0 x1 c1 fr1 -> ret 1'),
    ((1, 0, [3, 0, 1]), 'x3 three ir3 -> ret 3'),
    ((0, 1, [2]), 'x2 ir2 -> ret 2'),
])


# w1_else cont_nested then raise in except_clause, outer gen_yield, then break (generator)
def c114(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        try:
            chk(a)
        except E:
            while 1:
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                raise E(x)
            else:
                t('ie')
        break
    t('end')

check('c114', c114, [
    ((2, 1, [1, 1, 2, 0, 2, 3]), '<None k2 x1 q1 x1 q1 x2 -> exc E(2,)'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), '<None k0 end -> ret None'),
    ((1, 1, [0, 1, 0, 1]), '<None k1 x0 q1 x1 q1 x0 q1 x1 q1 none -> exc Exhausted()'),
    ((2, 0, [0, 0, 1, 5]), '<None k2 x0 q0 -> exc E(0,)'),
], sends=(1, 0))


# for_else cont_not then return in if_elif_else, outer gen_yield, then continue (generator)
def c115(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            for x in src:
                if not x:
                    continue
                return t('ir', x)
            else:
                t('ie')
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c115', c115, [
    ((0, 1, [0, 3]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((1, 1, [0, 0, 1, 5]), '<None p1 x0 x0 x1 ir1 -> ret 1'),
    ((1, 1, []), '<None p1 ie <None p1 ie <None closed -> ret None'),
    ((2, 0, [0, 1, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
], sends=(1, 0))


# for_else cont_chain then raise in except_clause, outer while_True, then return (method)
class C116:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while True:
            m = down(m)
            try:
                chk(a)
            except E:
                for x in src:
                    if 0 <= x < 2:
                        continue
                    raise E(x)
                else:
                    t('ie')
            return t('fr', m)
        t('end')

check('C116().run', C116().run, [
    ((1, 0, [0, 1, 0, 1]), 'dn1 k1 x0 x1 x0 x1 ie fr1 -> ret 1'),
    ((1, 1, [3, 0, 1]), 'dn1 k1 x3 -> exc E(3,)'),
    ((0, 0, [1, 1, 2, 0, 2, 3]), 'dn1 k0 fr1 -> ret 1'),
])


# wT_else cont_or_s then return in if_elif_else, outer while_else, then return (method)
class C117:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a) == 1:
                while True:
                    x = src.get()
                    if x == 0 or x == t('q', b):
                        t('c', x)
                        continue
                    return t('ir', x)
                else:
                    t('ie')
            elif a:
                t('pb')
            else:
                t('pc')
            return t('fr', m)
        else:
            t('oe')
        t('end')

check('C117().run', C117().run, [
    ((1, 1, [1, 0, 2]), 'p1 x1 q1 c1 x0 c0 x2 q1 ir2 -> ret 2'),
    ((0, 1, [2]), 'p0 pc fr1 -> ret 1'),
    ((2, 1, [2]), 'p2 pb fr1 -> ret 1'),
    ((1, 0, []), 'p1 none -> exc Exhausted()'),
])


# for cont_not then raise in except_clause, outer while_1, then continue (method)
class C118:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while 1:
            m = down(m)
            try:
                chk(a)
            except E:
                for x in src:
                    if not x:
                        continue
                    raise E(x)
            continue
        t('end')

check('C118().run', C118().run, [
    ((2, 0, [0, 1, 0, 1]), 'dn1 k2 x0 x1 -> exc E(1,)'),
    ((2, 0, []), 'dn1 k2 dn0 k2 done -> exc Done()'),
    ((0, 1, [2]), 'dn1 k0 dn0 k0 done -> exc Done()'),
])


# for cont_if then break in try_body, outer while_True, then return (generator)
def c119(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        try:
            for x in src:
                if x == 0:
                    continue
                break
        except E as e:
            t('h', e.args)
        return t('fr', m)
    t('end')

check('c119', c119, [
    ((2, 1, [0, 1, 0, 1]), "<'start' dn1 x0 x1 fr1 -> ret 1"),
    ((0, 1, []), "<'start' dn1 fr1 -> ret 1"),
])


# wTest_else cont_not_s then raise in if_only, outer for_else, then nothing (function)
def c120(a, b, seq):
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            while src.more():
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                raise E(x)
            else:
                t('ie')
    else:
        t('oe')
    t('end')

check('c120', c120, [
    ((2, 1, [0, 0, 1, 5]), 'p2 moTrue x0 c0 moTrue x0 c0 moTrue x1 -> exc E(1,)'),
    ((1, 1, []), 'p1 moFalse ie p1 moFalse ie oe end -> ret None'),
    ((0, 0, [0, 0, 1, 5]), 'p0 p0 oe end -> ret None'),
])


# wT_else cont_elif then raise in if_elif_else, outer while_True, then return (function)
def c121(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 1:
            while True:
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    continue
                raise E(x)
            else:
                t('ie')
        elif a:
            t('pb')
        else:
            t('pc')
        return t('fr', m)
    t('end')

check('c121', c121, [
    ((1, 0, [0, 3]), 'dn1 p1 x0 x3 three -> exc E(3,)'),
    ((0, 1, [0, 1, 0, 1]), 'dn1 p0 pc fr1 -> ret 1'),
    ((1, 1, [0, 1, 0, 1]), 'dn1 p1 x0 x1 x0 x1 none -> exc Exhausted()'),
    ((2, 0, [2]), 'dn1 p2 pb fr1 -> ret 1'),
    ((1, 1, [1, 0, 2]), 'dn1 p1 x1 x0 x2 -> exc E(2,)'),
])


# for cont_if then break in except_clause, outer for, then break (method)
class C122:
    def run(self, a, b, seq):
        src = Src(seq)
        for m in (1, 0):
            try:
                chk(a)
            except E:
                for x in src:
                    if x == 0:
                        continue
                    break
            break
        t('end')

check('C122().run', C122().run, [
    ((2, 0, [0, 3]), 'k2 x0 x3 end -> ret None'),
    ((2, 1, []), 'k2 end -> ret None'),
    ((0, 1, [0, 1, 0, 1]), 'k0 end -> ret None'),
])


# wTest_else cont_and then break in elif_arm_else, outer while_else, then break (method)
class C123:
    def run(self, a, b, seq):
        src = Src(seq)
        m = 2
        while m:
            m -= 1
            if t('p', a) == 2:
                t('pa')
            elif a:
                while src.more():
                    x = src.get()
                    if x < 2 and t('q', b):
                        continue
                    break
                else:
                    t('ie')
            else:
                t('pc')
            break
        else:
            t('oe')
        t('end')

check('C123().run', C123().run, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), 'p1 moTrue x1 q1 moTrue x1 q1 moTrue x2 end -> ret None'),
    ((2, 1, [1, 1, 2, 0, 2, 3]), 'p2 pa end -> ret None'),
    ((0, 1, [0, 0, 1, 5]), 'p0 pc end -> ret None'),
    ((1, 1, []), 'p1 moFalse ie end -> ret None'),
])


# wTest_else cont_nested then raise in else_arm, outer for, then stmt (function)
def c124(a, b, seq):
    src = Src(seq)
    for m in (1, 0):
        if t('p', a):
            t('pa')
        else:
            while src.more():
                x = src.get()
                if x < 2:
                    if t('q', b):
                        continue
                raise E(x)
            else:
                t('ie')
        t('s', m)
    t('end')

check('c124', c124, [
    ((0, 1, [0, 1, 0, 1]), 'p0 moTrue x0 q1 moTrue x1 q1 moTrue x0 q1 moTrue x1 q1 moFalse ie s1 p0 moFalse ie s0 end -> ret None'),
    ((0, 0, [0, 3]), 'p0 moTrue x0 q0 -> exc E(0,)'),
    ((1, 1, [3, 0, 1]), 'p1 pa s1 p1 pa s0 end -> ret None'),
    ((0, 1, [1, 0, 2]), 'p0 moTrue x1 q1 moTrue x0 q1 moTrue x2 -> exc E(2,)'),
])


# for return in try_body, outer while_else, then break (generator)
def c125(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        try:
            for x in src:
                if x > 1:
                    return t('ir', x)
                t('w', x)
        except E as e:
            t('h', e.args)
        break
    else:
        t('oe')
    t('end')

check('c125', c125, [
    ((2, 0, [0, 1, 0, 1]), "<'start' x0 w0 x1 w1 x0 w0 x1 w1 end -> ret None"),
    ((1, 0, [2]), "<'start' x2 ir2 -> ret 2"),
])


# for cont_not_s then raise in elif_arm, outer gen_yield, then return (generator)
def c126(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 2:
            t('pa')
        elif a:
            for x in src:
                if not x:
                    t('c', x)
                    continue
                raise E(x)
        return t('fr', m)
    t('end')

check('c126', c126, [
    ((1, 1, [0, 3]), '<None p1 x0 c0 x3 -> exc E(3,)'),
    ((1, 1, []), '<None p1 fr1 -> ret 1'),
    ((2, 1, [3, 0, 1]), '<None p2 pa fr1 -> ret 1'),
    ((0, 1, [3, 0, 1]), '<None p0 fr1 -> ret 1'),
], sends=(1, 0))


# for_else cont_and then raise in try_body, outer while_x, then continue (generator)
def c127(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        try:
            for x in src:
                if x < 2 and t('q', b):
                    continue
                raise E(x)
            else:
                t('ie')
        except E as e:
            t('h', e.args)
        continue
    t('end')

check('c127', c127, [
    ((0, 1, [3, 0, 1]), "<'start' x3 h(3,) x0 q1 x1 q1 ie end -> ret None"),
    ((0, 0, [1, 0, 2]), "<'start' x1 q0 h(1,) x0 q0 h(0,) end -> ret None"),
])


# w1 break in except_clause, outer for, then continue (generator)
def c128(a, b, seq):
    src = Src(seq)
    yield 'start'
    for m in (1, 0):
        try:
            chk(a)
        except E:
            while 1:
                x = src.get()
                if x > 1:
                    break
                t('w', x)
        continue
    t('end')

check('c128', c128, [
    ((2, 0, [3, 0, 1]), "<'start' k2 x3 k2 x0 w0 x1 w1 none -> exc Exhausted()"),
    ((0, 0, [0, 1, 0, 1]), "<'start' k0 k0 end -> ret None"),
])


# w1 cont_except then break in except_clause, outer gen_yield, then return (generator)
def c129(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        try:
            chk(a)
        except E:
            while 1:
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    continue
                break
        return t('fr', m)
    t('end')

check('c129', c129, [
    ((1, 1, [0, 1, 0, 1]), '<None k1 x0 x1 r10 fr1 -> ret 1'),
    ((1, 0, []), '<None k1 none -> exc Exhausted()'),
    ((0, 1, [1, 1, 2, 0, 2, 3]), '<None k0 fr1 -> ret 1'),
], sends=(1, 0))


# w1_else cont_not_s then raise in elif_arm_else, outer while_True, then break (generator)
def c130(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a) == 2:
            t('pa')
        elif a:
            while 1:
                x = src.get()
                if not x:
                    t('c', x)
                    continue
                raise E(x)
            else:
                t('ie')
        else:
            t('pc')
        break
    t('end')

check('c130', c130, [
    ((1, 1, [0, 0, 1, 5]), "<'start' dn1 p1 x0 c0 x0 c0 x1 -> exc E(1,)"),
    ((2, 1, [3, 0, 1]), "<'start' dn1 p2 pa end -> ret None"),
    ((0, 0, []), "<'start' dn1 p0 pc end -> ret None"),
    ((1, 0, []), "<'start' dn1 p1 none -> exc Exhausted()"),
])


# w1_else break in elif_arm_else, outer while_1, then return (generator)
def c131(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        if t('p', a) == 2:
            t('pa')
        elif a:
            while 1:
                x = src.get()
                if x > 1:
                    break
                t('w', x)
            else:
                t('ie')
        else:
            t('pc')
        return t('fr', m)
    t('end')

check('c131', c131, [
    ((1, 0, [1, 0, 2]), "<'start' dn1 p1 x1 w1 x0 w0 x2 fr1 -> ret 1"),
    ((2, 1, [1, 0, 2]), "<'start' dn1 p2 pa fr1 -> ret 1"),
    ((0, 1, []), "<'start' dn1 p0 pc fr1 -> ret 1"),
    ((1, 1, [0, 1, 0, 1]), "<'start' dn1 p1 x0 w0 x1 w1 x0 w0 x1 w1 none -> exc Exhausted()"),
])


# wTest_else cont_elif then return in with_body, outer while_True, then continue (generator)
def c132(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        with Ctx():
            while src.more():
                x = src.get()
                if x == 3:
                    t('three')
                elif x < 2:
                    continue
                return t('ir', x)
            else:
                t('ie')
        continue
    t('end')

check('c132', c132, [
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 ce moTrue x0 moTrue x1 moTrue x0 moTrue x1 moFalse ie cx dn0 ce moFalse ie cx done -> exc Done()"),
    ((1, 1, [0, 3]), "<'start' dn1 ce moTrue x0 moTrue x3 three ir3 cx -> ret 3"),
    ((2, 0, [1, 0, 2]), "<'start' dn1 ce moTrue x1 moTrue x0 moTrue x2 ir2 cx -> ret 2"),
])


# wTest_else cont_or then return in with_body, outer for, then continue (function)
def c133(a, b, seq):
    src = Src(seq)
    for m in (1, 0):
        with Ctx():
            while src.more():
                x = src.get()
                if x == 0 or x == t('q', b):
                    continue
                return t('ir', x)
            else:
                t('ie')
        continue
    t('end')

check('c133', c133, [
    ((0, 1, [0, 1, 0, 1]), 'ce moTrue x0 moTrue x1 q1 moTrue x0 moTrue x1 q1 moFalse ie cx ce moFalse ie cx end -> ret None'),
    ((0, 1, [0, 3]), 'ce moTrue x0 moTrue x3 q1 ir3 cx -> ret 3'),
])


# wTest cont_except_s then break in elif_arm, outer while_x, then stmt (generator)
def c134(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('pa')
        elif a:
            while src.more():
                x = src.get()
                try:
                    r = t('r', 10 // x)
                except ZeroDivisionError:
                    t('z', x)
                    continue
                break
        yield t('s', m)
    t('end')

check('c134', c134, [
    ((1, 0, [0, 3]), "<'start' p1 moTrue x0 z0 moTrue x3 r3 s1 <1 p1 moFalse s0 <0 end -> ret None"),
    ((2, 1, [0, 3]), "<'start' p2 pa s1 <1 p2 pa s0 <0 end -> ret None"),
    ((0, 1, [1, 1, 2, 0, 2, 3]), "<'start' p0 s1 <1 p0 s0 <0 end -> ret None"),
])


# wT_else cont_not then return in else_arm, outer while_True, then nothing (generator)
def c135(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while True:
        m = down(m)
        if t('p', a):
            t('pa')
        else:
            while True:
                x = src.get()
                if not x:
                    continue
                return t('ir', x)
            else:
                t('ie')
    t('end')

check('c135', c135, [
    ((0, 1, [0, 3]), "<'start' dn1 p0 x0 x3 ir3 -> ret 3"),
    ((1, 0, []), "<'start' dn1 p1 pa dn0 p1 pa done -> exc Done()"),
    ((0, 1, []), "<'start' dn1 p0 none -> exc Exhausted()"),
])


# for_else cont_or then return in if_elif_else, outer gen_yield, then continue (generator)
def c136(a, b, seq):
    src = Src(seq)
    m = 2
    while True:
        m = yield
        if t('p', a) == 1:
            for x in src:
                if x == 0 or x == t('q', b):
                    continue
                return t('ir', x)
            else:
                t('ie')
        elif a:
            t('pb')
        else:
            t('pc')
        continue
    t('end')

check('c136', c136, [
    ((1, 1, [0, 1, 0, 1]), '<None p1 x0 x1 q1 x0 x1 q1 ie <None p1 ie <None closed -> ret None'),
    ((0, 0, [0, 1, 0, 1]), '<None p0 pc <None p0 pc <None closed -> ret None'),
    ((2, 1, [0, 1, 0, 1]), '<None p2 pb <None p2 pb <None closed -> ret None'),
    ((1, 0, [0, 0, 1, 5]), '<None p1 x0 x0 x1 q0 ir1 -> ret 1'),
], sends=(1, 0))


# w1_else cont_chain then break in with_body, outer while_1, then continue (generator)
def c137(a, b, seq):
    src = Src(seq)
    yield 'start'
    m = 2
    while 1:
        m = down(m)
        with Ctx():
            while 1:
                x = src.get()
                if 0 <= x < 2:
                    continue
                break
            else:
                t('ie')
        continue
    t('end')

check('c137', c137, [
    ((1, 1, [1, 1, 2, 0, 2, 3]), "<'start' dn1 ce x1 x1 x2 cx dn0 ce x0 x2 cx done -> exc Done()"),
    ((2, 0, [0, 1, 0, 1]), "<'start' dn1 ce x0 x1 x0 x1 none cx -> exc Exhausted()"),
])


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
