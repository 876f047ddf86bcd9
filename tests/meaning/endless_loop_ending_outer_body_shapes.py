# Loops that never end by their test: while 1 / while True left only by return, raise or
# break, with continue, try/except/finally or with inside, and for and while TEST loops whose
# body always returns or raises; standing bare, in if/elif/else arms, nested ifs, a try body,
# an except clause, a with body, a loop's else clause or an if arm in one; ending the body of
# an outer while or for loop, with or without an else clause.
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


# w1_continue_raise in bare, followed by while_nothing (nested)
def c008(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                raise E(x)
        t('end')
    return inner(b, c, seq)

check(c008, [
    ((0, 0, 0, [0, 3]), 'x0 x3 -> exc E(3,)'),
    ((0, 0, 0, [2]), 'x2 -> exc E(2,)'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> exc E(1,)'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
])


# wT_continue_break in bare, followed by while_else (generator)
def c009(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        while True:
            x = nx(it)
            if not x:
                continue
            break
    else:
        t('oe')
    t('end')

check(c009, [
    ((0, 0, 0, [1, 0, 2]), "x1 x0 x2 oe end -> ret ['0', 'return None']"),
    ((0, 0, 0, [0, 3]), 'x0 x3 none -> exc Exhausted()'),
    ((0, 0, 0, [0, 0, 1, 5]), "x0 x0 x1 x5 oe end -> ret ['0', 'return None']"),
])


# w1_try_continue in bare, followed by for_nothing (generator)
def c014(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        while 1:
            try:
                x = 10 // nx(it)
            except ZeroDivisionError:
                continue
            return x
    t('end')

check(c014, [
    ((0, 0, 0, [0, 3]), "x0 x3 -> ret ['0', 'return 3']"),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "x2 -> ret ['0', 'return 5']"),
    ((0, 0, 0, [1, 0, 2]), "x1 -> ret ['0', 'return 10']"),
])


# w1_else_continue in if_arm, followed by while_nothing (function)
def c028(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = nx(it)
                if x > 1:
                    return x
                else:
                    t('w', x)
                    continue
    t('end')

check(c028, [
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 w1 x0 w0 x2 -> ret 2'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 p0 end -> ret None'),
    ((1, 0, 0, [3, 1]), 'p1 x3 -> ret 3'),
])


# wT_with_break in if_arm, followed by for_nothing (nested)
def c034(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                while True:
                    with Ctx():
                        x = nx(it)
                        if x > 1:
                            break
                    t('w', x)
        t('end')
    return inner(b, c, seq)

check(c034, [
    ((1, 0, 0, [1, 0, 2]), 'p1 ce x1 cx w1 ce x0 cx w0 ce x2 cx p1 ce none cx -> exc Exhausted()'),
    ((2, 0, 0, [1, 2, 3, 4, 5, 6]), 'p2 ce x1 cx w1 ce x2 cx p2 ce x3 cx end -> ret None'),
    ((0, 0, 0, [2]), 'p0 p0 end -> ret None'),
    ((1, 0, 0, [0, 0, 1, 5]), 'p1 ce x0 cx w0 ce x0 cx w0 ce x1 cx w1 ce x5 cx p1 ce none cx -> exc Exhausted()'),
])


# for_return_raise in if_arm, followed by for_else (function)
def c035(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            for x in seq:
                if x > 1:
                    return x
                raise E(x)
    else:
        t('oe')
    t('end')

check(c035, [
    ((0, 0, 0, [2]), 'p0 p0 oe end -> ret None'),
    ((1, 0, 0, [0, 3]), 'p1 -> exc E(0,)'),
    ((2, 0, 0, [2]), 'p2 -> ret 2'),
    ((1, 0, 0, [3, 1]), 'p1 -> ret 3'),
])


# for_return in if_arm, followed by while_nothing (generator)
def c038(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        if t('p', a):
            for x in seq:
                t('w', x)
                return x
    t('end')

check(c038, [
    ((1, 0, 0, [2]), "p1 w2 -> ret ['0', 'return 2']"),
    ((2, 0, 0, [0, 3]), "p2 w0 -> ret ['0', 'return 0']"),
    ((0, 0, 0, [2]), "p0 p0 end -> ret ['0', 'return None']"),
    ((1, 0, 0, [1, 0, 2]), "p1 w1 -> ret ['0', 'return 1']"),
])


# while_test_return in if_arm, followed by for_else (function)
def c039(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            while t('wt', c):
                t('w')
                return c
    else:
        t('oe')
    t('end')

check(c039, [
    ((1, 0, 0, [2]), 'p1 wt0 p1 wt0 oe end -> ret None'),
    ((2, 0, 1, [2]), 'p2 wt1 w -> ret 1'),
    ((0, 0, 0, [2]), 'p0 p0 oe end -> ret None'),
])


# wT_try_finally in if_arm_with_else, followed by while_else (generator)
def c049(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                try:
                    x = nx(it)
                    if x > 1:
                        return x
                finally:
                    t('f')
        else:
            t('e')
    else:
        t('oe')
    t('end')

check(c049, [
    ((1, 0, 0, [1, 0, 2]), "p1 x1 f x0 f x2 f -> ret ['0', 'return 2']"),
    ((0, 0, 0, [2]), "p0 e p0 e oe end -> ret ['0', 'return None']"),
    ((2, 0, 0, []), 'p2 none f -> exc Exhausted()'),
    ((1, 0, 0, [3, 1]), "p1 x3 f -> ret ['0', 'return 3']"),
])


# for_return in if_arm_with_else, followed by for_nothing (function)
def c054(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            for x in seq:
                t('w', x)
                return x
        else:
            t('e')
    t('end')

check(c054, [
    ((0, 0, 0, [2]), 'p0 e p0 e end -> ret None'),
    ((1, 0, 0, [2]), 'p1 w2 -> ret 2'),
    ((2, 0, 0, [0, 3]), 'p2 w0 -> ret 0'),
    ((1, 0, 0, [1, 0, 2]), 'p1 w1 -> ret 1'),
])


# while_test_return in if_arm_with_else, followed by for_else (function)
def c055(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            while t('wt', c):
                t('w')
                return c
        else:
            t('e')
    else:
        t('oe')
    t('end')

check(c055, [
    ((0, 0, 0, [2]), 'p0 e p0 e oe end -> ret None'),
    ((1, 0, 1, [2]), 'p1 wt1 w -> ret 1'),
    ((2, 0, 0, [2]), 'p2 wt0 p2 wt0 oe end -> ret None'),
])


# w1_return in if_arm_with_else, followed by for_nothing (function)
def c056(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            while 1:
                x = nx(it)
                if x > 1:
                    return x
                t('w', x)
        else:
            t('e')
    t('end')

check(c056, [
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 w1 x0 w0 x2 -> ret 2'),
    ((0, 0, 0, [2]), 'p0 e p0 e end -> ret None'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((1, 0, 0, [3, 1]), 'p1 x3 -> ret 3'),
])


# w1_try_continue in else_arm, followed by while_nothing (function)
def c068(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            t('i')
        else:
            while 1:
                try:
                    x = 10 // nx(it)
                except ZeroDivisionError:
                    continue
                return x
    t('end')

check(c068, [
    ((0, 0, 0, [0, 3]), 'p0 x0 x3 -> ret 3'),
    ((1, 0, 0, [2]), 'p1 i p1 i end -> ret None'),
    ((0, 0, 0, []), 'p0 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 x2 -> ret 5'),
])


# w1_with in else_arm, followed by while_else (method)
class C069:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a):
                t('i')
            else:
                while 1:
                    with Ctx():
                        x = nx(it)
                        if x:
                            return x
                    t('w', x)
        else:
            t('oe')
        t('end')

check(C069().run, [
    ((0, 0, 0, [0, 3]), 'p0 ce x0 cx w0 ce x3 cx -> ret 3'),
    ((1, 0, 0, [2]), 'p1 i p1 i oe end -> ret None'),
    ((0, 0, 0, []), 'p0 ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 ce x2 cx -> ret 2'),
])


# while_test_return_raise in else_arm, followed by for_nothing (method)
class C074:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                t('i')
            else:
                while nx(it):
                    if b:
                        return k
                    raise E(k)
        t('end')

check(C074().run, [
    ((0, 1, 0, [0, 3]), 'p0 x0 p0 x3 -> ret 0'),
    ((1, 0, 0, [2]), 'p1 i p1 i end -> ret None'),
    ((0, 0, 0, [2]), 'p0 x2 -> exc E(0,)'),
    ((0, 0, 0, []), 'p0 none -> exc Exhausted()'),
])


# w1_return in else_arm, followed by for_else (nested)
def c075(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                t('i')
            else:
                while 1:
                    x = nx(it)
                    if x > 1:
                        return x
                    t('w', x)
        else:
            t('oe')
        t('end')
    return inner(b, c, seq)

check(c075, [
    ((0, 0, 0, [1, 0, 2]), 'p0 x1 w1 x0 w0 x2 -> ret 2'),
    ((1, 0, 0, [2]), 'p1 i p1 i oe end -> ret None'),
    ((0, 0, 0, []), 'p0 none -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'p0 x3 -> ret 3'),
])


# wT_with_break in elif_arm, followed by while_nothing (generator)
def c088(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        if t('p', a) == 2:
            t('i')
        elif b:
            while True:
                with Ctx():
                    x = nx(it)
                    if x > 1:
                        break
                t('w', x)
        else:
            t('e')
    t('end')

check(c088, [
    ((0, 1, 0, [1, 1, 2, 0, 2, 3]), "p0 ce x1 cx w1 ce x1 cx w1 ce x2 cx p0 ce x0 cx w0 ce x2 cx end -> ret ['0', 'return None']"),
    ((1, 1, 0, [0, 3]), 'p1 ce x0 cx w0 ce x3 cx p1 ce none cx -> exc Exhausted()'),
    ((2, 0, 0, [2]), "p2 i p2 i end -> ret ['0', 'return None']"),
    ((0, 0, 0, [2]), "p0 e p0 e end -> ret ['0', 'return None']"),
])


# for_return_raise in elif_arm, followed by while_else (nested)
def c089(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a) == 2:
                t('i')
            elif b:
                for x in seq:
                    if x > 1:
                        return x
                    raise E(x)
            else:
                t('e')
        else:
            t('oe')
        t('end')
    return inner(b, c, seq)

check(c089, [
    ((0, 0, 0, [2]), 'p0 e p0 e oe end -> ret None'),
    ((1, 1, 0, [0, 3]), 'p1 -> exc E(0,)'),
    ((0, 1, 0, [2]), 'p0 -> ret 2'),
    ((0, 1, 0, [3, 1]), 'p0 -> ret 3'),
])


# wT_return_only in elif_arm, followed by for_nothing (function)
def c094(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a) == 2:
            t('i')
        elif b:
            while True:
                x = nx(it)
                t('w', x)
                return x * 10
        else:
            t('e')
    t('end')

check(c094, [
    ((0, 1, 0, [0, 3]), 'p0 x0 w0 -> ret 0'),
    ((1, 1, 0, [2]), 'p1 x2 w2 -> ret 20'),
    ((2, 0, 0, [2]), 'p2 i p2 i end -> ret None'),
    ((0, 1, 0, [1, 0, 2]), 'p0 x1 w1 -> ret 10'),
])


# w1_raise in elif_arm, followed by for_else (generator)
def c095(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        if t('p', a) == 2:
            t('i')
        elif b:
            while 1:
                x = nx(it)
                if x > 1:
                    raise E(x)
                t('w', x)
        else:
            t('e')
    else:
        t('oe')
    t('end')

check(c095, [
    ((0, 1, 0, [1, 0, 2]), 'p0 x1 w1 x0 w0 x2 -> exc E(2,)'),
    ((1, 0, 0, [2]), "p1 e p1 e oe end -> ret ['0', 'return None']"),
    ((0, 1, 0, [3, 1]), 'p0 x3 -> exc E(3,)'),
    ((0, 1, 0, []), 'p0 none -> exc Exhausted()'),
])


# wT_break in elif_arm, followed by while_else (nested)
def c096(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a) == 2:
                t('i')
            elif b:
                while True:
                    x = nx(it)
                    if x > 1:
                        break
                    t('w', x)
            else:
                t('e')
        else:
            t('oe')
        t('end')
    return inner(b, c, seq)

check(c096, [
    ((0, 1, 0, [1, 1, 2, 0, 2, 3]), 'p0 x1 w1 x1 w1 x2 p0 x0 w0 x2 oe end -> ret None'),
    ((1, 1, 0, [0, 3]), 'p1 x0 w0 x3 p1 none -> exc Exhausted()'),
    ((2, 0, 0, [2]), 'p2 i p2 i oe end -> ret None'),
    ((0, 0, 0, [2]), 'p0 e p0 e oe end -> ret None'),
])


# wT_continue_after_stmt in elif_arm, followed by while_nothing (method)
class C098:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a) == 2:
                t('i')
            elif b:
                while True:
                    x = nx(it)
                    if x == 0:
                        k = t('k', k + 1)
                        continue
                    return (x, k)
            else:
                t('e')
        t('end')

check(C098().run, [
    ((0, 1, 0, [0, 0, 1, 5]), 'p0 x0 k1 x0 k2 x1 -> ret (1, 2)'),
    ((1, 1, 0, [2]), 'p1 x2 -> ret (2, 0)'),
    ((2, 0, 0, [2]), 'p2 i p2 i end -> ret None'),
    ((0, 1, 0, [0, 3]), 'p0 x0 k1 x3 -> ret (3, 1)'),
])


# w1_count_continue in elif_arm, followed by for_else (generator)
def c099(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        if t('p', a) == 2:
            t('i')
        elif b:
            while 1:
                k = t('k', k + 1)
                if k <= c + 1:
                    continue
                return k
        else:
            t('e')
    else:
        t('oe')
    t('end')

check(c099, [
    ((0, 1, 1, [2]), "p0 k1 k2 k3 -> ret ['0', 'return 3']"),
    ((1, 0, 0, [2]), "p1 e p1 e oe end -> ret ['0', 'return None']"),
    ((0, 1, 0, [2]), "p0 k1 k2 -> ret ['0', 'return 2']"),
    ((2, 0, 0, [2]), "p2 i p2 i oe end -> ret ['0', 'return None']"),
])


# for_return in nested_if, followed by while_nothing (nested)
def c108(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a):
                if t('q', b):
                    for x in seq:
                        t('w', x)
                        return x
        t('end')
    return inner(b, c, seq)

check(c108, [
    ((1, 1, 0, [2]), 'p1 q1 w2 -> ret 2'),
    ((2, 2, 0, [0, 3]), 'p2 q2 w0 -> ret 0'),
    ((0, 0, 0, [2]), 'p0 p0 end -> ret None'),
    ((1, 1, 0, [1, 0, 2]), 'p1 q1 w1 -> ret 1'),
])


# while_test_return in nested_if, followed by while_else (method)
class C109:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a):
                if t('q', b):
                    while t('wt', c):
                        t('w')
                        return c
        else:
            t('oe')
        t('end')

check(C109().run, [
    ((1, 1, 0, [2]), 'p1 q1 wt0 p1 q1 wt0 oe end -> ret None'),
    ((2, 2, 1, [2]), 'p2 q2 wt1 w -> ret 1'),
    ((0, 0, 0, [2]), 'p0 p0 oe end -> ret None'),
    ((1, 0, 0, [2]), 'p1 q0 p1 q0 oe end -> ret None'),
])


# wT_break in nested_if, followed by for_nothing (generator)
def c114(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        if t('p', a):
            if t('q', b):
                while True:
                    x = nx(it)
                    if x > 1:
                        break
                    t('w', x)
    t('end')

check(c114, [
    ((1, 1, 0, [1, 1, 2, 0, 2, 3]), "p1 q1 x1 w1 x1 w1 x2 p1 q1 x0 w0 x2 end -> ret ['0', 'return None']"),
    ((2, 2, 0, [0, 3]), 'p2 q2 x0 w0 x3 p2 q2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "p0 p0 end -> ret ['0', 'return None']"),
    ((1, 0, 0, [2]), "p1 q0 p1 q0 end -> ret ['0', 'return None']"),
])


# w1_continue_bare in nested_if, followed by for_else (generator)
def c115(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        if t('p', a):
            if t('q', b):
                while 1:
                    x = nx(it)
                    if x == 0:
                        continue
                    return x
    else:
        t('oe')
    t('end')

check(c115, [
    ((1, 1, 0, [0, 3]), "p1 q1 x0 x3 -> ret ['0', 'return 3']"),
    ((2, 2, 0, []), 'p2 q2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "p0 p0 oe end -> ret ['0', 'return None']"),
    ((1, 1, 0, [2]), "p1 q1 x2 -> ret ['0', 'return 2']"),
])


# wT_continue_after_stmt in nested_if, followed by for_nothing (generator)
def c116(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        if t('p', a):
            if t('q', b):
                while True:
                    x = nx(it)
                    if x == 0:
                        k = t('k', k + 1)
                        continue
                    return (x, k)
    t('end')

check(c116, [
    ((1, 1, 0, [0, 0, 1, 5]), "p1 q1 x0 k1 x0 k2 x1 -> ret ['0', 'return (1, 2)']"),
    ((2, 2, 0, []), 'p2 q2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "p0 p0 end -> ret ['0', 'return None']"),
    ((1, 1, 0, [2]), "p1 q1 x2 -> ret ['0', 'return (2, 0)']"),
])


# while_test_return_raise in try_body, followed by while_nothing (generator)
def c128(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        try:
            while nx(it):
                if b:
                    return k
                raise E(k)
        except E:
            t('caught')
    t('end')

check(c128, [
    ((0, 0, 0, [0, 3]), "x0 x3 caught end -> ret ['0', 'return None']"),
    ((0, 0, 0, [2]), 'x2 caught none -> exc Exhausted()'),
    ((0, 1, 0, [1, 0, 2]), "x1 -> ret ['0', 'return 0']"),
])


# w1_count_continue in try_body, followed by for_else (function)
def c135(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        try:
            while 1:
                k = t('k', k + 1)
                if k <= c + 1:
                    continue
                return k
        except E:
            t('caught')
    else:
        t('oe')
    t('end')

check(c135, [
    ((0, 0, 1, [2]), 'k1 k2 k3 -> ret 3'),
    ((0, 0, 0, [2]), 'k1 k2 -> ret 2'),
])


# wT_return_only in except_clause, followed by while_nothing (method)
class C148:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            try:
                t('d', 1 // a)
            except ZeroDivisionError:
                while True:
                    x = nx(it)
                    t('w', x)
                    return x * 10
        t('end')

check(C148().run, [
    ((0, 0, 0, [0, 3]), 'x0 w0 -> ret 0'),
    ((0, 0, 0, [2]), 'x2 w2 -> ret 20'),
    ((0, 0, 0, [1, 0, 2]), 'x1 w1 -> ret 10'),
    ((0, 0, 0, [3, 1]), 'x3 w3 -> ret 30'),
])


# w1_raise in except_clause, followed by while_else (function)
def c149(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        try:
            t('d', 1 // a)
        except ZeroDivisionError:
            while 1:
                x = nx(it)
                if x > 1:
                    raise E(x)
                t('w', x)
    else:
        t('oe')
    t('end')

check(c149, [
    ((0, 0, 0, [1, 0, 2]), 'x1 w1 x0 w0 x2 -> exc E(2,)'),
    ((1, 0, 0, [2]), 'd1 d1 oe end -> ret None'),
    ((0, 0, 0, [3, 1]), 'x3 -> exc E(3,)'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
])


# w1_continue_raise in except_clause, followed by for_nothing (generator)
def c154(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        try:
            t('d', 1 // a)
        except ZeroDivisionError:
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                raise E(x)
    t('end')

check(c154, [
    ((1, 0, 0, [2]), "d1 d1 end -> ret ['0', 'return None']"),
    ((0, 0, 0, [0, 3]), 'x0 x3 -> exc E(3,)'),
    ((0, 0, 0, [2]), 'x2 -> exc E(2,)'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> exc E(1,)'),
])


# wT_continue_break in except_clause, followed by for_else (method)
class C155:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            try:
                t('d', 1 // a)
            except ZeroDivisionError:
                while True:
                    x = nx(it)
                    if not x:
                        continue
                    break
        else:
            t('oe')
        t('end')

check(C155().run, [
    ((0, 0, 0, [1, 0, 2]), 'x1 x0 x2 oe end -> ret None'),
    ((0, 0, 0, [0, 3]), 'x0 x3 none -> exc Exhausted()'),
    ((1, 0, 0, [2]), 'd1 d1 oe end -> ret None'),
    ((2, 0, 0, [2]), 'd0 d0 oe end -> ret None'),
])


# w1_else_continue in except_clause, followed by while_else (function)
def c156(a, b, c, seq):
    it = iter(seq)
    k = 0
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
                else:
                    t('w', x)
                    continue
    else:
        t('oe')
    t('end')

check(c156, [
    ((0, 0, 0, [1, 0, 2]), 'x1 w1 x0 w0 x2 -> ret 2'),
    ((1, 0, 0, [2]), 'd1 d1 oe end -> ret None'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'x3 -> ret 3'),
])


# wT_try_finally in except_clause, followed by for_else (method)
class C159:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            try:
                t('d', 1 // a)
            except ZeroDivisionError:
                while True:
                    try:
                        x = nx(it)
                        if x > 1:
                            return x
                    finally:
                        t('f')
        else:
            t('oe')
        t('end')

check(C159().run, [
    ((0, 0, 0, [1, 0, 2]), 'x1 f x0 f x2 f -> ret 2'),
    ((1, 0, 0, [2]), 'd1 d1 oe end -> ret None'),
    ((0, 0, 0, []), 'none f -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'x3 f -> ret 3'),
])


# wT_break in with_body, followed by while_nothing (function)
def c168(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        with Ctx():
            while True:
                x = nx(it)
                if x > 1:
                    break
                t('w', x)
    t('end')

check(c168, [
    ((0, 0, 0, [1, 0, 2]), 'ce x1 w1 x0 w0 x2 cx ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [1, 2, 3, 4, 5, 6]), 'ce x1 w1 x2 cx ce x3 cx end -> ret None'),
    ((0, 0, 0, [0, 0, 1, 5]), 'ce x0 w0 x0 w0 x1 w1 x5 cx ce none cx -> exc Exhausted()'),
])


# w1_else_continue in with_body, followed by for_nothing (method)
class C174:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            with Ctx():
                while 1:
                    x = nx(it)
                    if x > 1:
                        return x
                    else:
                        t('w', x)
                        continue
        t('end')

check(C174().run, [
    ((0, 0, 0, [1, 0, 2]), 'ce x1 w1 x0 w0 x2 cx -> ret 2'),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'ce x3 cx -> ret 3'),
    ((0, 0, 0, [0, 0, 1, 5]), 'ce x0 w0 x0 w0 x1 w1 x5 cx -> ret 5'),
])


# w1_nested_continue in with_body, followed by for_else (method)
class C175:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            with Ctx():
                while 1:
                    x = nx(it)
                    if x < 2:
                        if not x:
                            continue
                    return x
        else:
            t('oe')
        t('end')

check(C175().run, [
    ((0, 0, 0, [0, 3]), 'ce x0 x3 cx -> ret 3'),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'ce x2 cx -> ret 2'),
    ((0, 0, 0, [1, 0, 2]), 'ce x1 cx -> ret 1'),
])


# w1_try_except in with_body, followed by for_nothing (method)
class C176:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            with Ctx():
                while 1:
                    try:
                        x = nx(it)
                        return 10 // x
                    except ZeroDivisionError:
                        t('z')
        t('end')

check(C176().run, [
    ((0, 0, 0, [0, 3]), 'ce x0 z x3 cx -> ret 3'),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'ce x2 cx -> ret 5'),
    ((0, 0, 0, [1, 0, 2]), 'ce x1 cx -> ret 10'),
])


# wT_continue_after_stmt in for_else, followed by while_nothing (method)
class C188:
    def run(self, a, b, c, seq):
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
                    if x == 0:
                        k = t('k', k + 1)
                        continue
                    return (x, k)
        t('end')

check(C188().run, [
    ((0, 2, 0, [0, 0, 1, 5]), 'j0 j1 x0 k1 x0 k2 x1 -> ret (1, 2)'),
    ((0, 0, 0, [2]), 'x2 -> ret (2, 0)'),
    ((0, 0, 0, [0, 3]), 'x0 k1 x3 -> ret (3, 1)'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
])


# w1_count_continue in for_else, followed by while_else (nested)
def c189(a, b, c, seq):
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
                    k = t('k', k + 1)
                    if k <= c + 1:
                        continue
                    return k
        else:
            t('oe')
        t('end')
    return inner(b, c, seq)

check(c189, [
    ((0, 2, 1, [2]), 'j0 j1 k1 k2 k3 -> ret 3'),
    ((0, 0, 0, [2]), 'k1 k2 -> ret 2'),
])


# w1_try_except in for_else, followed by for_nothing (nested)
def c194(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            for j in range(b):
                t('j', j)
            else:
                while 1:
                    try:
                        x = nx(it)
                        return 10 // x
                    except ZeroDivisionError:
                        t('z')
        t('end')
    return inner(b, c, seq)

check(c194, [
    ((0, 2, 0, [0, 3]), 'j0 j1 x0 z x3 -> ret 3'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 5'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> ret 10'),
])


# wT_try_finally in for_else, followed by for_else (generator)
def c195(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            while True:
                try:
                    x = nx(it)
                    if x > 1:
                        return x
                finally:
                    t('f')
    else:
        t('oe')
    t('end')

check(c195, [
    ((0, 2, 0, [1, 0, 2]), "j0 j1 x1 f x0 f x2 f -> ret ['0', 'return 2']"),
    ((0, 0, 0, []), 'none f -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), "x3 f -> ret ['0', 'return 3']"),
    ((0, 0, 0, [0, 0, 1, 5]), "x0 f x0 f x1 f x5 f -> ret ['0', 'return 5']"),
])


# wT_continue_break in while_else, followed by while_else (generator)
def c209(a, b, c, seq):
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
                if not x:
                    continue
                break
    else:
        t('oe')
    t('end')

check(c209, [
    ((0, 2, 0, [1, 0, 2]), "j1 j0 x1 j1 j0 x0 x2 oe end -> ret ['0', 'return None']"),
    ((0, 0, 0, [0, 3]), 'x0 x3 none -> exc Exhausted()'),
    ((0, 0, 0, [0, 0, 1, 5]), "x0 x0 x1 x5 oe end -> ret ['0', 'return None']"),
])


# w1_try_continue in while_else, followed by for_nothing (method)
class C214:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            j = b
            while j:
                j = t('j', j - 1)
            else:
                while 1:
                    try:
                        x = 10 // nx(it)
                    except ZeroDivisionError:
                        continue
                    return x
        t('end')

check(C214().run, [
    ((0, 2, 0, [0, 3]), 'j1 j0 x0 x3 -> ret 3'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 5'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> ret 10'),
])


# wT_with_break in while_else, followed by while_else (generator)
def c216(a, b, c, seq):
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
                with Ctx():
                    x = nx(it)
                    if x > 1:
                        break
                t('w', x)
    else:
        t('oe')
    t('end')

check(c216, [
    ((0, 2, 0, [1, 1, 2, 0, 2, 3]), "j1 j0 ce x1 cx w1 ce x1 cx w1 ce x2 cx j1 j0 ce x0 cx w0 ce x2 cx oe end -> ret ['0', 'return None']"),
    ((0, 0, 0, [0, 3]), 'ce x0 cx w0 ce x3 cx ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [0, 0, 1, 5]), 'ce x0 cx w0 ce x0 cx w0 ce x1 cx w1 ce x5 cx ce none cx -> exc Exhausted()'),
])


# for_return in while_else, followed by while_nothing (nested)
def c218(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            j = b
            while j:
                j = t('j', j - 1)
            else:
                for x in seq:
                    t('w', x)
                    return x
        t('end')
    return inner(b, c, seq)

check(c218, [
    ((0, 2, 0, [2]), 'j1 j0 w2 -> ret 2'),
    ((0, 0, 0, [0, 3]), 'w0 -> ret 0'),
    ((0, 0, 0, [1, 0, 2]), 'w1 -> ret 1'),
    ((0, 0, 0, [3, 1]), 'w3 -> ret 3'),
])


# w1_else_continue in for_else_if, followed by while_nothing (generator)
def c228(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                while 1:
                    x = nx(it)
                    if x > 1:
                        return x
                    else:
                        t('w', x)
                        continue
    t('end')

check(c228, [
    ((1, 2, 0, [1, 0, 2]), "j0 j1 p1 x1 w1 x0 w0 x2 -> ret ['0', 'return 2']"),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "p0 p0 end -> ret ['0', 'return None']"),
    ((1, 0, 0, [3, 1]), "p1 x3 -> ret ['0', 'return 3']"),
])


# w1_nested_continue in for_else_if, followed by while_else (nested)
def c229(a, b, c, seq):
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
                    while 1:
                        x = nx(it)
                        if x < 2:
                            if not x:
                                continue
                        return x
        else:
            t('oe')
        t('end')
    return inner(b, c, seq)

check(c229, [
    ((1, 2, 0, [0, 3]), 'j0 j1 p1 x0 x3 -> ret 3'),
    ((0, 0, 0, [2]), 'p0 p0 oe end -> ret None'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((1, 0, 0, [2]), 'p1 x2 -> ret 2'),
])


# wT_try_finally in while_else_if, followed by while_else (function)
def c249(a, b, c, seq):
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
                while True:
                    try:
                        x = nx(it)
                        if x > 1:
                            return x
                    finally:
                        t('f')
    else:
        t('oe')
    t('end')

check(c249, [
    ((1, 2, 0, [1, 0, 2]), 'j1 j0 p1 x1 f x0 f x2 f -> ret 2'),
    ((0, 0, 0, [2]), 'p0 p0 oe end -> ret None'),
    ((2, 0, 0, []), 'p2 none f -> exc Exhausted()'),
    ((1, 0, 0, [3, 1]), 'p1 x3 f -> ret 3'),
])


# for_return in while_else_if, followed by for_nothing (function)
def c254(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        j = b
        while j:
            j = t('j', j - 1)
        else:
            if t('p', a):
                for x in seq:
                    t('w', x)
                    return x
    t('end')

check(c254, [
    ((1, 2, 0, [2]), 'j1 j0 p1 w2 -> ret 2'),
    ((2, 0, 0, [0, 3]), 'p2 w0 -> ret 0'),
    ((0, 0, 0, [2]), 'p0 p0 end -> ret None'),
    ((1, 0, 0, [1, 0, 2]), 'p1 w1 -> ret 1'),
])


# while_test_return in while_else_if, followed by for_else (method)
class C255:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            j = b
            while j:
                j = t('j', j - 1)
            else:
                if t('p', a):
                    while t('wt', c):
                        t('w')
                        return c
        else:
            t('oe')
        t('end')

check(C255().run, [
    ((1, 2, 0, [2]), 'j1 j0 p1 wt0 j1 j0 p1 wt0 oe end -> ret None'),
    ((2, 0, 1, [2]), 'p2 wt1 w -> ret 1'),
    ((0, 0, 0, [2]), 'p0 p0 oe end -> ret None'),
])
