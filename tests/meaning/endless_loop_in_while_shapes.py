# Loops that never end by their test: while 1 / while True left only by return, raise or
# break, with continue, try/except/finally or with inside, and for and while TEST loops whose
# body always returns or raises; standing bare, in if/elif/else arms, nested ifs, a try body,
# an except clause, a with body, a loop's else clause or an if arm in one; inside an outer
# while loop, followed by a statement or a return.
# Each case is run over several inputs; every call logs itself, so the order of evaluation
# shows, and every loop draws from a finite sequence or a call budget, so a loop that the
# decompiled text no longer leaves fails instead of hanging.

log = []
budget = [0]


class E(Exception):
    pass


class Exhausted(Exception):
    pass


class Runaway(Exception):
    pass


def t(tag, v=None):
    budget[0] += 1
    if budget[0] > 300:
        raise Runaway(tag)
    log.append(tag if v is None else tag + repr(v))
    return v


def nx(it):
    x = next(it, None)
    if x is None:
        t('none')
        raise Exhausted()
    return t('x', x)


class Ctx:
    def __enter__(self):
        t('ce')

    def __exit__(self, kind, value, trace):
        t('cx')
        return False


def drain(g, ys):
    r = yield from g
    ys.append('return %r' % (r,))


def run(fn, args):
    del log[:]
    budget[0] = 0
    try:
        r = fn(*args)
        if hasattr(r, 'gi_frame'):
            ys = []
            for y in drain(r, ys):
                ys.append(repr(y))
            r = ys
        out = 'ret %r' % (r,)
    except Exception as e:
        out = 'exc %s%r' % (type(e).__name__, e.args)
    return ' '.join(log) + ' -> ' + out


def check(fn, table):
    for args, want in table:
        got = run(fn, args)
        assert got == want, (fn.__qualname__, args, got, want)


# wT_break in bare, followed by while_stmt (method)
class C004:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            while True:
                x = nx(it)
                if x > 1:
                    break
                t('w', x)
            t('s', m)
        t('end')

check(C004().run, [
    ((0, 0, 0, [1, 1, 2, 0, 2, 3]), 'x1 w1 x1 w1 x2 s1 x0 w0 x2 s0 end -> ret None'),
    ((0, 0, 0, [0, 3]), 'x0 w0 x3 s1 none -> exc Exhausted()'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 w0 x0 w0 x1 w1 x5 s1 none -> exc Exhausted()'),
])


# w1_count_continue in bare, followed by while_return (nested)
def c007(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            while 1:
                k = t('k', k + 1)
                if k <= c + 1:
                    continue
                return k
            return t('r', m)
        t('end')
    return inner(b, c, seq)

check(c007, [
    ((0, 0, 1, [2]), 'k1 k2 k3 -> ret 3'),
    ((0, 0, 0, [2]), 'k1 k2 -> ret 2'),
])


# wT_with_break in bare, followed by while_stmt (generator)
def c016(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        while True:
            with Ctx():
                x = nx(it)
                if x > 1:
                    break
            t('w', x)
        yield t('s', m)
    t('end')

check(c016, [
    ((0, 0, 0, [1, 1, 2, 0, 2, 3]), "ce x1 cx w1 ce x1 cx w1 ce x2 cx s1 ce x0 cx w0 ce x2 cx s0 end -> ret ['0', '1', '0', 'return None']"),
    ((0, 0, 0, [0, 3]), 'ce x0 cx w0 ce x3 cx s1 ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [0, 0, 1, 5]), 'ce x0 cx w0 ce x0 cx w0 ce x1 cx w1 ce x5 cx s1 ce none cx -> exc Exhausted()'),
])


# wT_continue_break in if_arm, followed by while_return (nested)
def c027(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = nx(it)
                    if not x:
                        continue
                    break
            return t('r', m)
        t('end')
    return inner(b, c, seq)

check(c027, [
    ((1, 0, 0, [0, 3]), 'p1 x0 x3 r1 -> ret 1'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 r1 -> ret 1'),
    ((1, 0, 0, [2]), 'p1 x2 r1 -> ret 1'),
])


# while_test_return_raise in if_arm, followed by while_return (method)
class C040:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while nx(it):
                    if b:
                        return k
                    raise E(k)
            return t('r', m)
        t('end')

check(C040().run, [
    ((1, 0, 0, [0, 3]), 'p1 x0 r1 -> ret 1'),
    ((2, 0, 0, [2]), 'p2 x2 -> exc E(0,)'),
    ((1, 1, 0, [1, 0, 2]), 'p1 x1 -> ret 0'),
    ((1, 0, 0, []), 'p1 none -> exc Exhausted()'),
])


# w1_continue_raise in if_arm_with_else, followed by while_stmt (function)
def c044(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                raise E(x)
        else:
            t('e')
        t('s', m)
    t('end')

check(c044, [
    ((0, 0, 0, [2]), 'p0 e s1 p0 e s0 end -> ret None'),
    ((1, 0, 0, [0, 3]), 'p1 x0 x3 -> exc E(3,)'),
    ((2, 0, 0, [2]), 'p2 x2 -> exc E(2,)'),
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 -> exc E(1,)'),
])


# w1_nested_continue in if_arm_with_else, followed by while_return (generator)
def c047(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = nx(it)
                if x < 2:
                    if not x:
                        continue
                return x
        else:
            t('e')
        return t('r', m)
    t('end')

check(c047, [
    ((0, 0, 0, [2]), "p0 e r1 -> ret ['0', 'return 1']"),
    ((1, 0, 0, [0]), 'p1 x0 none -> exc Exhausted()'),
    ((2, 0, 0, [2]), "p2 x2 -> ret ['0', 'return 2']"),
    ((1, 0, 0, [3, 1]), "p1 x3 -> ret ['0', 'return 3']"),
])


# wT_try_finally in else_arm, followed by while_return (function)
def c067(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            t('i')
        else:
            while True:
                try:
                    x = nx(it)
                    if x > 1:
                        return x
                finally:
                    t('f')
        return t('r', m)
    t('end')

check(c067, [
    ((0, 0, 0, [1, 0, 2]), 'p0 x1 f x0 f x2 f -> ret 2'),
    ((1, 0, 0, [2]), 'p1 i r1 -> ret 1'),
    ((0, 0, 0, []), 'p0 none f -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'p0 x3 f -> ret 3'),
])


# wT_return_only in else_arm, followed by while_stmt (method)
class C076:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a):
                t('i')
            else:
                while True:
                    x = nx(it)
                    t('w', x)
                    return x * 10
            t('s', m)
        t('end')

check(C076().run, [
    ((1, 0, 0, [2]), 'p1 i s1 p1 i s0 end -> ret None'),
    ((0, 0, 0, [0, 3]), 'p0 x0 w0 -> ret 0'),
    ((0, 0, 0, [2]), 'p0 x2 w2 -> ret 20'),
    ((0, 0, 0, [1, 0, 2]), 'p0 x1 w1 -> ret 10'),
])


# w1_try_except in elif_arm, followed by while_stmt (nested)
def c084(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a) == 2:
                t('i')
            elif b:
                while 1:
                    try:
                        x = nx(it)
                        return 10 // x
                    except ZeroDivisionError:
                        t('z')
            else:
                t('e')
            t('s', m)
        t('end')
    return inner(b, c, seq)

check(c084, [
    ((0, 0, 0, [2]), 'p0 e s1 p0 e s0 end -> ret None'),
    ((1, 1, 0, [0]), 'p1 x0 z none -> exc Exhausted()'),
    ((0, 1, 0, [2]), 'p0 x2 -> ret 5'),
    ((0, 1, 0, [3, 1]), 'p0 x3 -> ret 3'),
])


# w1_with in elif_arm, followed by while_return (function)
def c087(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('i')
        elif b:
            while 1:
                with Ctx():
                    x = nx(it)
                    if x:
                        return x
                t('w', x)
        else:
            t('e')
        return t('r', m)
    t('end')

check(c087, [
    ((0, 1, 0, [0, 3]), 'p0 ce x0 cx w0 ce x3 cx -> ret 3'),
    ((1, 0, 0, [2]), 'p1 e r1 -> ret 1'),
    ((0, 1, 0, []), 'p0 ce none cx -> exc Exhausted()'),
    ((0, 1, 0, [2]), 'p0 ce x2 cx -> ret 2'),
])


# w1_continue_raise in elif_arm, followed by while_return (function)
def c100(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('i')
        elif b:
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                raise E(x)
        else:
            t('e')
        return t('r', m)
    t('end')

check(c100, [
    ((0, 0, 0, [2]), 'p0 e r1 -> ret 1'),
    ((1, 1, 0, [0, 3]), 'p1 x0 x3 -> exc E(3,)'),
    ((0, 1, 0, [2]), 'p0 x2 -> exc E(2,)'),
    ((0, 1, 0, [1, 0, 2]), 'p0 x1 -> exc E(1,)'),
])


# w1_try_continue in nested_if, followed by while_stmt (generator)
def c104(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        if t('p', a):
            if t('q', b):
                while 1:
                    try:
                        x = 10 // nx(it)
                    except ZeroDivisionError:
                        continue
                    return x
        yield t('s', m)
    t('end')

check(c104, [
    ((1, 0, 0, [2]), "p1 q0 s1 p1 q0 s0 end -> ret ['0', '1', '0', 'return None']"),
    ((2, 1, 0, [0]), 'p2 q1 x0 none -> exc Exhausted()'),
    ((1, 2, 0, [2]), "p1 q2 x2 -> ret ['0', 'return 5']"),
    ((1, 1, 0, [3, 1]), "p1 q1 x3 -> ret ['0', 'return 3']"),
])


# for_return_raise in nested_if, followed by while_return (method)
class C107:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a):
                if t('q', b):
                    for x in seq:
                        if x > 1:
                            return x
                        raise E(x)
            return t('r', m)
        t('end')

check(C107().run, [
    ((1, 0, 0, [2]), 'p1 q0 r1 -> ret 1'),
    ((2, 1, 0, [0, 3]), 'p2 q1 -> exc E(0,)'),
    ((1, 2, 0, [2]), 'p1 q2 -> ret 2'),
    ((1, 1, 0, [3, 1]), 'p1 q1 -> ret 3'),
])


# wT_with_break in try_body, followed by while_stmt (nested)
def c124(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            try:
                while True:
                    with Ctx():
                        x = nx(it)
                        if x > 1:
                            break
                    t('w', x)
            except E:
                t('caught')
            t('s', m)
        t('end')
    return inner(b, c, seq)

check(c124, [
    ((0, 0, 0, [1, 1, 2, 0, 2, 3]), 'ce x1 cx w1 ce x1 cx w1 ce x2 cx s1 ce x0 cx w0 ce x2 cx s0 end -> ret None'),
    ((0, 0, 0, [0, 3]), 'ce x0 cx w0 ce x3 cx s1 ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [0, 0, 1, 5]), 'ce x0 cx w0 ce x0 cx w0 ce x1 cx w1 ce x5 cx s1 ce none cx -> exc Exhausted()'),
])


# while_test_return in try_body, followed by while_return (generator)
def c127(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        try:
            while t('wt', c):
                t('w')
                return c
        except E:
            t('caught')
        return t('r', m)
    t('end')

check(c127, [
    ((0, 0, 1, [2]), "wt1 w -> ret ['0', 'return 1']"),
    ((0, 0, 0, [2]), "wt0 r1 -> ret ['0', 'return 1']"),
])


# for_return in except_clause, followed by while_stmt (function)
def c144(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        try:
            t('d', 1 // a)
        except ZeroDivisionError:
            for x in seq:
                t('w', x)
                return x
        t('s', m)
    t('end')

check(c144, [
    ((1, 0, 0, [2]), 'd1 s1 d1 s0 end -> ret None'),
    ((0, 0, 0, [2]), 'w2 -> ret 2'),
    ((0, 0, 0, [0, 3]), 'w0 -> ret 0'),
    ((0, 0, 0, [1, 0, 2]), 'w1 -> ret 1'),
])


# w1_return in except_clause, followed by while_return (generator)
def c147(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        try:
            t('d', 1 // a)
        except ZeroDivisionError:
            while 1:
                x = nx(it)
                if x > 1:
                    return x
                t('w', x)
        return t('r', m)
    t('end')

check(c147, [
    ((0, 0, 0, [1, 0, 2]), "x1 w1 x0 w0 x2 -> ret ['0', 'return 2']"),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((1, 0, 0, [2]), "d1 r1 -> ret ['0', 'return 1']"),
    ((0, 0, 0, [3, 1]), "x3 -> ret ['0', 'return 3']"),
])


# w1_try_continue in except_clause, followed by while_return (nested)
def c160(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            try:
                t('d', 1 // a)
            except ZeroDivisionError:
                while 1:
                    try:
                        x = 10 // nx(it)
                    except ZeroDivisionError:
                        continue
                    return x
            return t('r', m)
        t('end')
    return inner(b, c, seq)

check(c160, [
    ((0, 0, 0, [0, 3]), 'x0 x3 -> ret 3'),
    ((1, 0, 0, [2]), 'd1 r1 -> ret 1'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 5'),
])


# while_test_return_raise in with_body, followed by while_stmt (method)
class C164:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            with Ctx():
                while nx(it):
                    if b:
                        return k
                    raise E(k)
            t('s', m)
        t('end')

check(C164().run, [
    ((0, 0, 0, [0, 0, 1, 5]), 'ce x0 cx s1 ce x0 cx s0 end -> ret None'),
    ((0, 0, 0, [2]), 'ce x2 cx -> exc E(0,)'),
    ((0, 1, 0, [1, 0, 2]), 'ce x1 cx -> ret 0'),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
])


# w1_raise in with_body, followed by while_return (function)
def c167(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        with Ctx():
            while 1:
                x = nx(it)
                if x > 1:
                    raise E(x)
                t('w', x)
        return t('r', m)
    t('end')

check(c167, [
    ((0, 0, 0, [1, 0, 2]), 'ce x1 w1 x0 w0 x2 cx -> exc E(2,)'),
    ((0, 0, 0, [3, 1]), 'ce x3 cx -> exc E(3,)'),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [0, 0, 1, 5]), 'ce x0 w0 x0 w0 x1 w1 x5 cx -> exc E(5,)'),
])


# wT_return_only in for_else, followed by while_stmt (function)
def c184(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        for j in range(b):
            t('j', j)
        else:
            while True:
                x = nx(it)
                t('w', x)
                return x * 10
        t('s', m)
    t('end')

check(c184, [
    ((0, 2, 0, [0, 3]), 'j0 j1 x0 w0 -> ret 0'),
    ((0, 0, 0, [2]), 'x2 w2 -> ret 20'),
    ((0, 0, 0, [1, 0, 2]), 'x1 w1 -> ret 10'),
    ((0, 0, 0, [3, 1]), 'x3 w3 -> ret 30'),
])


# w1_continue_bare in for_else, followed by while_return (method)
class C187:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            for j in range(b):
                t('j', j)
            else:
                while 1:
                    x = nx(it)
                    if x == 0:
                        continue
                    return x
            return t('r', m)
        t('end')

check(C187().run, [
    ((0, 2, 0, [0, 3]), 'j0 j1 x0 x3 -> ret 3'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 2'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> ret 1'),
])


# w1_try_continue in for_else, followed by while_stmt (nested)
def c196(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            for j in range(b):
                t('j', j)
            else:
                while 1:
                    try:
                        x = 10 // nx(it)
                    except ZeroDivisionError:
                        continue
                    return x
            t('s', m)
        t('end')
    return inner(b, c, seq)

check(c196, [
    ((0, 2, 0, [0, 3]), 'j0 j1 x0 x3 -> ret 3'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 5'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> ret 10'),
])


# wT_break in while_else, followed by while_stmt (generator)
def c204(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while True:
                x = nx(it)
                if x > 1:
                    break
                t('w', x)
        yield t('s', m)
    t('end')

check(c204, [
    ((0, 2, 0, [1, 1, 2, 0, 2, 3]), "j1 j0 x1 w1 x1 w1 x2 s1 j1 j0 x0 w0 x2 s0 end -> ret ['0', '1', '0', 'return None']"),
    ((0, 0, 0, [0, 3]), 'x0 w0 x3 s1 none -> exc Exhausted()'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 w0 x0 w0 x1 w1 x5 s1 none -> exc Exhausted()'),
])


# w1_count_continue in while_else, followed by while_return (method)
class C207:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            j = b
            while j:
                j = t('j', j - 1)
            else:
                while 1:
                    k = t('k', k + 1)
                    if k <= c + 1:
                        continue
                    return k
            return t('r', m)
        t('end')

check(C207().run, [
    ((0, 2, 1, [2]), 'j1 j0 k1 k2 k3 -> ret 3'),
    ((0, 0, 0, [2]), 'k1 k2 -> ret 2'),
])


# while_test_return_raise in while_else, followed by while_return (function)
def c220(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while nx(it):
                if b:
                    return k
                raise E(k)
        return t('r', m)
    t('end')

check(c220, [
    ((0, 2, 0, [0, 3]), 'j1 j0 x0 r1 -> ret 1'),
    ((0, 0, 0, [2]), 'x2 -> exc E(0,)'),
    ((0, 1, 0, [1, 0, 2]), 'j0 x1 -> ret 0'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
])


# wT_continue_break in for_else_if, followed by while_return (nested)
def c227(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            for j in range(b):
                t('j', j)
            else:
                if t('p', a):
                    while True:
                        x = nx(it)
                        if not x:
                            continue
                        break
            return t('r', m)
        t('end')
    return inner(b, c, seq)

check(c227, [
    ((1, 2, 0, [0, 3]), 'j0 j1 p1 x0 x3 r1 -> ret 1'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 r1 -> ret 1'),
    ((1, 0, 0, [2]), 'p1 x2 r1 -> ret 1'),
])


# w1_continue_raise in while_else_if, followed by while_stmt (generator)
def c244(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        j = b
        while j:
            j = t('j', j - 1)
        else:
            if t('p', a):
                while 1:
                    x = nx(it)
                    if x == 0:
                        continue
                    raise E(x)
        yield t('s', m)
    t('end')

check(c244, [
    ((0, 2, 0, [2]), "j1 j0 p0 s1 j1 j0 p0 s0 end -> ret ['0', '1', '0', 'return None']"),
    ((1, 0, 0, [0, 3]), 'p1 x0 x3 -> exc E(3,)'),
    ((2, 0, 0, [2]), 'p2 x2 -> exc E(2,)'),
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 -> exc E(1,)'),
])


# w1_nested_continue in while_else_if, followed by while_return (function)
def c247(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        j = b
        while j:
            j = t('j', j - 1)
        else:
            if t('p', a):
                while 1:
                    x = nx(it)
                    if x < 2:
                        if not x:
                            continue
                    return x
        return t('r', m)
    t('end')

check(c247, [
    ((1, 2, 0, [0, 3]), 'j1 j0 p1 x0 x3 -> ret 3'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 r1 -> ret 1'),
    ((1, 0, 0, [2]), 'p1 x2 -> ret 2'),
])


# w1_return in while_else_if, followed by while_stmt (function)
def c256(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        j = b
        while j:
            j = t('j', j - 1)
        else:
            if t('p', a):
                while 1:
                    x = nx(it)
                    if x > 1:
                        return x
                    t('w', x)
        t('s', m)
    t('end')

check(c256, [
    ((1, 2, 0, [1, 0, 2]), 'j1 j0 p1 x1 w1 x0 w0 x2 -> ret 2'),
    ((0, 0, 0, [2]), 'p0 s1 p0 s0 end -> ret None'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((1, 0, 0, [3, 1]), 'p1 x3 -> ret 3'),
])
