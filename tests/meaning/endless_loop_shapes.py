# Loops that never end by their test: while 1 / while True left only by return, raise or
# break, with continue, try/except/finally or with inside, and for and while TEST loops whose
# body always returns or raises; standing bare, in if/elif/else arms, nested ifs, a try body,
# an except clause, a with body, a loop's else clause or an if arm in one; followed by
# nothing, a statement or a return.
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


# w1_return in bare, followed by nothing (function)
def c001(a, b, c, seq):
    it = iter(seq)
    k = 0
    while 1:
        x = nx(it)
        if x > 1:
            return x
        t('w', x)

check(c001, [
    ((0, 0, 0, [1, 0, 2]), 'x1 w1 x0 w0 x2 -> ret 2'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'x3 -> ret 3'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 w0 x0 w0 x1 w1 x5 -> ret 5'),
])


# wT_return_only in bare, followed by stmt (method)
class C002:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        while True:
            x = nx(it)
            t('w', x)
            return x * 10
        t('s')

check(C002().run, [
    ((0, 0, 0, [0, 3]), 'x0 w0 -> ret 0'),
    ((0, 0, 0, [2]), 'x2 w2 -> ret 20'),
    ((0, 0, 0, [1, 0, 2]), 'x1 w1 -> ret 10'),
    ((0, 0, 0, [3, 1]), 'x3 w3 -> ret 30'),
])


# w1_raise in bare, followed by return (nested)
def c003(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        while 1:
            x = nx(it)
            if x > 1:
                raise E(x)
            t('w', x)
        return t('r', 0)
    return inner(b, c, seq)

check(c003, [
    ((0, 0, 0, [1, 0, 2]), 'x1 w1 x0 w0 x2 -> exc E(2,)'),
    ((0, 0, 0, [3, 1]), 'x3 -> exc E(3,)'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 w0 x0 w0 x1 w1 x5 -> exc E(5,)'),
])


# for_return in bare, followed by return (nested)
def c018(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for x in seq:
            t('w', x)
            return x
        return t('r', 0)
    return inner(b, c, seq)

check(c018, [
    ((0, 0, 0, [2]), 'w2 -> ret 2'),
    ((0, 0, 0, [0, 3]), 'w0 -> ret 0'),
    ((0, 0, 0, [1, 0, 2]), 'w1 -> ret 1'),
    ((0, 0, 0, [3, 1]), 'w3 -> ret 3'),
])


# while_test_return_raise in bare, followed by stmt (method)
class C020:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        while nx(it):
            if b:
                return k
            raise E(k)
        t('s')

check(C020().run, [
    ((0, 0, 0, [0, 3]), 'x0 s -> ret None'),
    ((0, 0, 0, [2]), 'x2 -> exc E(0,)'),
    ((0, 1, 0, [1, 0, 2]), 'x1 -> ret 0'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
])


# w1_raise in if_arm, followed by nothing (method)
class C021:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        if t('p', a):
            while 1:
                x = nx(it)
                if x > 1:
                    raise E(x)
                t('w', x)

check(C021().run, [
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 w1 x0 w0 x2 -> exc E(2,)'),
    ((0, 0, 0, [2]), 'p0 -> ret None'),
    ((2, 0, 0, [3, 1]), 'p2 x3 -> exc E(3,)'),
    ((1, 0, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT_break in if_arm, followed by stmt (generator)
def c022(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    if t('p', a):
        while True:
            x = nx(it)
            if x > 1:
                break
            t('w', x)
    yield t('s')

check(c022, [
    ((1, 0, 0, [1, 0, 2]), "p1 x1 w1 x0 w0 x2 s -> ret ['0', 'None', 'return None']"),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "p0 s -> ret ['0', 'None', 'return None']"),
    ((1, 0, 0, [3, 1]), "p1 x3 s -> ret ['0', 'None', 'return None']"),
])


# w1_continue_bare in if_arm, followed by return (generator)
def c023(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    if t('p', a):
        while 1:
            x = nx(it)
            if x == 0:
                continue
            return x
    return t('r', 0)

check(c023, [
    ((1, 0, 0, [0, 3]), "p1 x0 x3 -> ret ['0', 'return 3']"),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "p0 r0 -> ret ['0', 'return 0']"),
    ((1, 0, 0, [2]), "p1 x2 -> ret ['0', 'return 2']"),
])


# wT_return_only in if_arm, followed by nothing (nested)
def c037(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        if t('p', a):
            while True:
                x = nx(it)
                t('w', x)
                return x * 10
    return inner(b, c, seq)

check(c037, [
    ((1, 0, 0, [0, 3]), 'p1 x0 w0 -> ret 0'),
    ((2, 0, 0, [2]), 'p2 x2 w2 -> ret 20'),
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 w1 -> ret 10'),
    ((1, 0, 0, [3, 1]), 'p1 x3 w3 -> ret 30'),
])


# w1_continue_bare in if_arm_with_else, followed by nothing (nested)
def c041(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        if t('p', a):
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                return x
        else:
            t('e')
    return inner(b, c, seq)

check(c041, [
    ((1, 0, 0, [0, 3]), 'p1 x0 x3 -> ret 3'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 e -> ret None'),
    ((1, 0, 0, [2]), 'p1 x2 -> ret 2'),
])


# wT_continue_after_stmt in if_arm_with_else, followed by stmt (generator)
def c042(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    if t('p', a):
        while True:
            x = nx(it)
            if x == 0:
                k = t('k', k + 1)
                continue
            return (x, k)
    else:
        t('e')
    yield t('s')

check(c042, [
    ((1, 0, 0, [0, 0, 1, 5]), "p1 x0 k1 x0 k2 x1 -> ret ['0', 'return (1, 2)']"),
    ((0, 0, 0, [2]), "p0 e s -> ret ['0', 'None', 'return None']"),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((1, 0, 0, [2]), "p1 x2 -> ret ['0', 'return (2, 0)']"),
])


# w1_count_continue in if_arm_with_else, followed by return (method)
class C043:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        if t('p', a):
            while 1:
                k = t('k', k + 1)
                if k <= c + 1:
                    continue
                return k
        else:
            t('e')
        return t('r', 0)

check(C043().run, [
    ((1, 0, 1, [2]), 'p1 k1 k2 k3 -> ret 3'),
    ((0, 0, 0, [2]), 'p0 e r0 -> ret 0'),
    ((2, 0, 0, [2]), 'p2 k1 k2 -> ret 2'),
])


# w1_count_continue in else_arm, followed by nothing (generator)
def c061(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    if t('p', a):
        t('i')
    else:
        while 1:
            k = t('k', k + 1)
            if k <= c + 1:
                continue
            return k

check(c061, [
    ((0, 0, 1, [2]), "p0 k1 k2 k3 -> ret ['0', 'return 3']"),
    ((1, 0, 0, [2]), "p1 i -> ret ['0', 'return None']"),
    ((0, 0, 0, [2]), "p0 k1 k2 -> ret ['0', 'return 2']"),
    ((2, 0, 0, [2]), "p2 i -> ret ['0', 'return None']"),
])


# wT_continue_break in else_arm, followed by return (function)
def c063(a, b, c, seq):
    it = iter(seq)
    k = 0
    if t('p', a):
        t('i')
    else:
        while True:
            x = nx(it)
            if not x:
                continue
            break
    return t('r', 0)

check(c063, [
    ((0, 0, 0, [0, 3]), 'p0 x0 x3 r0 -> ret 0'),
    ((0, 0, 0, []), 'p0 none -> exc Exhausted()'),
    ((1, 0, 0, [2]), 'p1 i r0 -> ret 0'),
    ((2, 0, 0, [2]), 'p2 i r0 -> ret 0'),
])


# wT_break in else_arm, followed by return (function)
def c078(a, b, c, seq):
    it = iter(seq)
    k = 0
    if t('p', a):
        t('i')
    else:
        while True:
            x = nx(it)
            if x > 1:
                break
            t('w', x)
    return t('r', 0)

check(c078, [
    ((0, 0, 0, [1, 0, 2]), 'p0 x1 w1 x0 w0 x2 r0 -> ret 0'),
    ((0, 0, 0, []), 'p0 none -> exc Exhausted()'),
    ((1, 0, 0, [2]), 'p1 i r0 -> ret 0'),
    ((2, 0, 0, [2]), 'p2 i r0 -> ret 0'),
])


# w1_else_continue in elif_arm, followed by stmt (method)
class C082:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        if t('p', a) == 2:
            t('i')
        elif b:
            while 1:
                x = nx(it)
                if x > 1:
                    return x
                else:
                    t('w', x)
                    continue
        else:
            t('e')
        t('s')

check(C082().run, [
    ((0, 1, 0, [1, 0, 2]), 'p0 x1 w1 x0 w0 x2 -> ret 2'),
    ((1, 0, 0, [2]), 'p1 e s -> ret None'),
    ((0, 1, 0, []), 'p0 none -> exc Exhausted()'),
    ((0, 1, 0, [3, 1]), 'p0 x3 -> ret 3'),
])


# w1_nested_continue in elif_arm, followed by return (method)
class C083:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        if t('p', a) == 2:
            t('i')
        elif b:
            while 1:
                x = nx(it)
                if x < 2:
                    if not x:
                        continue
                return x
        else:
            t('e')
        return t('r', 0)

check(C083().run, [
    ((0, 0, 0, [2]), 'p0 e r0 -> ret 0'),
    ((1, 1, 0, [0]), 'p1 x0 none -> exc Exhausted()'),
    ((0, 1, 0, [2]), 'p0 x2 -> ret 2'),
    ((0, 1, 0, [1, 0, 2]), 'p0 x1 -> ret 1'),
])


# w1_continue_bare in elif_arm, followed by nothing (function)
def c097(a, b, c, seq):
    it = iter(seq)
    k = 0
    if t('p', a) == 2:
        t('i')
    elif b:
        while 1:
            x = nx(it)
            if x == 0:
                continue
            return x
    else:
        t('e')

check(c097, [
    ((0, 1, 0, [0, 3]), 'p0 x0 x3 -> ret 3'),
    ((1, 1, 0, []), 'p1 none -> exc Exhausted()'),
    ((2, 0, 0, [2]), 'p2 i -> ret None'),
    ((0, 1, 0, [2]), 'p0 x2 -> ret 2'),
])


# w1_nested_continue in nested_if, followed by nothing (function)
def c101(a, b, c, seq):
    it = iter(seq)
    k = 0
    if t('p', a):
        if t('q', b):
            while 1:
                x = nx(it)
                if x < 2:
                    if not x:
                        continue
                return x

check(c101, [
    ((1, 1, 0, [0, 3]), 'p1 q1 x0 x3 -> ret 3'),
    ((2, 2, 0, []), 'p2 q2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 -> ret None'),
    ((1, 1, 0, [2]), 'p1 q1 x2 -> ret 2'),
])


# w1_try_except in nested_if, followed by stmt (method)
class C102:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        if t('p', a):
            if t('q', b):
                while 1:
                    try:
                        x = nx(it)
                        return 10 // x
                    except ZeroDivisionError:
                        t('z')
        t('s')

check(C102().run, [
    ((1, 1, 0, [0, 3]), 'p1 q1 x0 z x3 -> ret 3'),
    ((2, 2, 0, []), 'p2 q2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 s -> ret None'),
    ((1, 1, 0, [2]), 'p1 q1 x2 -> ret 5'),
])


# wT_try_finally in nested_if, followed by return (method)
class C103:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        if t('p', a):
            if t('q', b):
                while True:
                    try:
                        x = nx(it)
                        if x > 1:
                            return x
                    finally:
                        t('f')
        return t('r', 0)

check(C103().run, [
    ((1, 1, 0, [1, 0, 2]), 'p1 q1 x1 f x0 f x2 f -> ret 2'),
    ((2, 2, 0, []), 'p2 q2 none f -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 r0 -> ret 0'),
    ((1, 1, 0, [3, 1]), 'p1 q1 x3 f -> ret 3'),
])


# wT_try_finally in try_body, followed by nothing (method)
class C121:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        try:
            while True:
                try:
                    x = nx(it)
                    if x > 1:
                        return x
                finally:
                    t('f')
        except E:
            t('caught')

check(C121().run, [
    ((0, 0, 0, [1, 0, 2]), 'x1 f x0 f x2 f -> ret 2'),
    ((0, 0, 0, []), 'none f -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'x3 f -> ret 3'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 f x0 f x1 f x5 f -> ret 5'),
])


# w1_try_continue in try_body, followed by stmt (nested)
def c122(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        try:
            while 1:
                try:
                    x = 10 // nx(it)
                except ZeroDivisionError:
                    continue
                return x
        except E:
            t('caught')
        t('s')
    return inner(b, c, seq)

check(c122, [
    ((0, 0, 0, [0, 3]), 'x0 x3 -> ret 3'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 5'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> ret 10'),
])


# w1_with in try_body, followed by return (generator)
def c123(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    try:
        while 1:
            with Ctx():
                x = nx(it)
                if x:
                    return x
            t('w', x)
    except E:
        t('caught')
    return t('r', 0)

check(c123, [
    ((0, 0, 0, [0, 3]), "ce x0 cx w0 ce x3 cx -> ret ['0', 'return 3']"),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), "ce x2 cx -> ret ['0', 'return 2']"),
    ((0, 0, 0, [1, 0, 2]), "ce x1 cx -> ret ['0', 'return 1']"),
])


# w1_else_continue in try_body, followed by return (generator)
def c138(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    try:
        while 1:
            x = nx(it)
            if x > 1:
                return x
            else:
                t('w', x)
                continue
    except E:
        t('caught')
    return t('r', 0)

check(c138, [
    ((0, 0, 0, [1, 0, 2]), "x1 w1 x0 w0 x2 -> ret ['0', 'return 2']"),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), "x3 -> ret ['0', 'return 3']"),
    ((0, 0, 0, [0, 0, 1, 5]), "x0 w0 x0 w0 x1 w1 x5 -> ret ['0', 'return 5']"),
])


# w1_try_except in try_body, followed by stmt (nested)
def c140(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        try:
            while 1:
                try:
                    x = nx(it)
                    return 10 // x
                except ZeroDivisionError:
                    t('z')
        except E:
            t('caught')
        t('s')
    return inner(b, c, seq)

check(c140, [
    ((0, 0, 0, [0, 3]), 'x0 z x3 -> ret 3'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 5'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> ret 10'),
])


# w1_with in except_clause, followed by nothing (nested)
def c141(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        try:
            t('d', 1 // a)
        except ZeroDivisionError:
            while 1:
                with Ctx():
                    x = nx(it)
                    if x:
                        return x
                t('w', x)
    return inner(b, c, seq)

check(c141, [
    ((0, 0, 0, [0, 3]), 'ce x0 cx w0 ce x3 cx -> ret 3'),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
    ((1, 0, 0, [2]), 'd1 -> ret None'),
    ((0, 0, 0, [2]), 'ce x2 cx -> ret 2'),
])


# for_return_raise in except_clause, followed by return (generator)
def c143(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    try:
        t('d', 1 // a)
    except ZeroDivisionError:
        for x in seq:
            if x > 1:
                return x
            raise E(x)
    return t('r', 0)

check(c143, [
    ((1, 0, 0, [2]), "d1 r0 -> ret ['0', 'return 0']"),
    ((0, 0, 0, [0, 3]), ' -> exc E(0,)'),
    ((0, 0, 0, [1, 0, 2]), ' -> exc E(1,)'),
    ((0, 0, 0, [2]), " -> ret ['0', 'return 2']"),
])


# w1_nested_continue in except_clause, followed by nothing (generator)
def c157(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    try:
        t('d', 1 // a)
    except ZeroDivisionError:
        while 1:
            x = nx(it)
            if x < 2:
                if not x:
                    continue
            return x

check(c157, [
    ((0, 0, 0, [0, 3]), "x0 x3 -> ret ['0', 'return 3']"),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "x2 -> ret ['0', 'return 2']"),
    ((0, 0, 0, [1, 0, 2]), "x1 -> ret ['0', 'return 1']"),
])


# for_return_raise in with_body, followed by nothing (generator)
def c161(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    with Ctx():
        for x in seq:
            if x > 1:
                return x
            raise E(x)

check(c161, [
    ((0, 0, 0, [2]), "ce cx -> ret ['0', 'return 2']"),
    ((0, 0, 0, [0, 3]), 'ce cx -> exc E(0,)'),
    ((0, 0, 0, [1, 0, 2]), 'ce cx -> exc E(1,)'),
    ((0, 0, 0, [3, 1]), "ce cx -> ret ['0', 'return 3']"),
])


# while_test_return in with_body, followed by return (nested)
def c163(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        with Ctx():
            while t('wt', c):
                t('w')
                return c
        return t('r', 0)
    return inner(b, c, seq)

check(c163, [
    ((0, 0, 1, [2]), 'ce wt1 w cx -> ret 1'),
    ((0, 0, 0, [2]), 'ce wt0 cx r0 -> ret 0'),
])


# while_test_return_raise in for_else, followed by stmt (function)
def c182(a, b, c, seq):
    it = iter(seq)
    k = 0
    for j in range(b):
        t('j', j)
    else:
        while nx(it):
            if b:
                return k
            raise E(k)
    t('s')

check(c182, [
    ((0, 2, 0, [0, 3]), 'j0 j1 x0 s -> ret None'),
    ((0, 0, 0, [2]), 'x2 -> exc E(0,)'),
    ((0, 1, 0, [1, 0, 2]), 'j0 x1 -> ret 0'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
])


# w1_return in for_else, followed by return (method)
class C183:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for j in range(b):
            t('j', j)
        else:
            while 1:
                x = nx(it)
                if x > 1:
                    return x
                t('w', x)
        return t('r', 0)

check(C183().run, [
    ((0, 2, 0, [1, 0, 2]), 'j0 j1 x1 w1 x0 w0 x2 -> ret 2'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'x3 -> ret 3'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 w0 x0 w0 x1 w1 x5 -> ret 5'),
])


# wT_with_break in for_else, followed by return (method)
class C198:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for j in range(b):
            t('j', j)
        else:
            while True:
                with Ctx():
                    x = nx(it)
                    if x > 1:
                        break
                t('w', x)
        return t('r', 0)

check(C198().run, [
    ((0, 2, 0, [1, 0, 2]), 'j0 j1 ce x1 cx w1 ce x0 cx w0 ce x2 cx r0 -> ret 0'),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'ce x3 cx r0 -> ret 0'),
    ((0, 0, 0, [0, 0, 1, 5]), 'ce x0 cx w0 ce x0 cx w0 ce x1 cx w1 ce x5 cx r0 -> ret 0'),
])


# for_return in for_else, followed by stmt (function)
def c200(a, b, c, seq):
    it = iter(seq)
    k = 0
    for j in range(b):
        t('j', j)
    else:
        for x in seq:
            t('w', x)
            return x
    t('s')

check(c200, [
    ((0, 2, 0, [2]), 'j0 j1 w2 -> ret 2'),
    ((0, 0, 0, [0, 3]), 'w0 -> ret 0'),
    ((0, 0, 0, [1, 0, 2]), 'w1 -> ret 1'),
    ((0, 0, 0, [3, 1]), 'w3 -> ret 3'),
])


# w1_return in while_else, followed by nothing (function)
def c201(a, b, c, seq):
    it = iter(seq)
    k = 0
    j = b
    while j:
        j = t('j', j - 1)
    else:
        while 1:
            x = nx(it)
            if x > 1:
                return x
            t('w', x)

check(c201, [
    ((0, 2, 0, [1, 0, 2]), 'j1 j0 x1 w1 x0 w0 x2 -> ret 2'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'x3 -> ret 3'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 w0 x0 w0 x1 w1 x5 -> ret 5'),
])


# wT_return_only in while_else, followed by stmt (nested)
def c202(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while True:
                x = nx(it)
                t('w', x)
                return x * 10
        t('s')
    return inner(b, c, seq)

check(c202, [
    ((0, 2, 0, [0, 3]), 'j1 j0 x0 w0 -> ret 0'),
    ((0, 0, 0, [2]), 'x2 w2 -> ret 20'),
    ((0, 0, 0, [1, 0, 2]), 'x1 w1 -> ret 10'),
    ((0, 0, 0, [3, 1]), 'x3 w3 -> ret 30'),
])


# w1_raise in while_else, followed by return (nested)
def c203(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while 1:
                x = nx(it)
                if x > 1:
                    raise E(x)
                t('w', x)
        return t('r', 0)
    return inner(b, c, seq)

check(c203, [
    ((0, 2, 0, [1, 0, 2]), 'j1 j0 x1 w1 x0 w0 x2 -> exc E(2,)'),
    ((0, 0, 0, [3, 1]), 'x3 -> exc E(3,)'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 w0 x0 w0 x1 w1 x5 -> exc E(5,)'),
])


# for_return_raise in while_else, followed by nothing (method)
class C217:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        j = b
        while j:
            j = t('j', j - 1)
        else:
            for x in seq:
                if x > 1:
                    return x
                raise E(x)

check(C217().run, [
    ((0, 2, 0, [2]), 'j1 j0 -> ret 2'),
    ((0, 0, 0, [0, 3]), ' -> exc E(0,)'),
    ((0, 0, 0, [3, 1]), ' -> ret 3'),
    ((0, 0, 0, []), ' -> ret None'),
])


# w1_raise in for_else_if, followed by nothing (method)
class C221:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                while 1:
                    x = nx(it)
                    if x > 1:
                        raise E(x)
                    t('w', x)

check(C221().run, [
    ((1, 2, 0, [1, 0, 2]), 'j0 j1 p1 x1 w1 x0 w0 x2 -> exc E(2,)'),
    ((0, 0, 0, [2]), 'p0 -> ret None'),
    ((2, 0, 0, [3, 1]), 'p2 x3 -> exc E(3,)'),
    ((1, 0, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT_break in for_else_if, followed by stmt (nested)
def c222(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                while True:
                    x = nx(it)
                    if x > 1:
                        break
                    t('w', x)
        t('s')
    return inner(b, c, seq)

check(c222, [
    ((1, 2, 0, [1, 0, 2]), 'j0 j1 p1 x1 w1 x0 w0 x2 s -> ret None'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 s -> ret None'),
    ((1, 0, 0, [3, 1]), 'p1 x3 s -> ret None'),
])


# w1_continue_bare in for_else_if, followed by return (function)
def c223(a, b, c, seq):
    it = iter(seq)
    k = 0
    for j in range(b):
        t('j', j)
    else:
        if t('p', a):
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                return x
    return t('r', 0)

check(c223, [
    ((1, 2, 0, [0, 3]), 'j0 j1 p1 x0 x3 -> ret 3'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 r0 -> ret 0'),
    ((1, 0, 0, [2]), 'p1 x2 -> ret 2'),
])


# w1_continue_bare in while_else_if, followed by nothing (nested)
def c241(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        j = b
        while j:
            j = t('j', j - 1)
        else:
            if t('p', a):
                while 1:
                    x = nx(it)
                    if x == 0:
                        continue
                    return x
    return inner(b, c, seq)

check(c241, [
    ((1, 2, 0, [0, 3]), 'j1 j0 p1 x0 x3 -> ret 3'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 -> ret None'),
    ((1, 0, 0, [2]), 'p1 x2 -> ret 2'),
])


# wT_continue_after_stmt in while_else_if, followed by stmt (generator)
def c242(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    j = b
    while j:
        j = t('j', j - 1)
    else:
        if t('p', a):
            while True:
                x = nx(it)
                if x == 0:
                    k = t('k', k + 1)
                    continue
                return (x, k)
    yield t('s')

check(c242, [
    ((1, 2, 0, [0, 0, 1, 5]), "j1 j0 p1 x0 k1 x0 k2 x1 -> ret ['0', 'return (1, 2)']"),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "p0 s -> ret ['0', 'None', 'return None']"),
    ((1, 0, 0, [2]), "p1 x2 -> ret ['0', 'return (2, 0)']"),
])


# w1_count_continue in while_else_if, followed by return (function)
def c243(a, b, c, seq):
    it = iter(seq)
    k = 0
    j = b
    while j:
        j = t('j', j - 1)
    else:
        if t('p', a):
            while 1:
                k = t('k', k + 1)
                if k <= c + 1:
                    continue
                return k
    return t('r', 0)

check(c243, [
    ((1, 2, 1, [2]), 'j1 j0 p1 k1 k2 k3 -> ret 3'),
    ((0, 0, 0, [2]), 'p0 r0 -> ret 0'),
    ((2, 0, 0, [2]), 'p2 k1 k2 -> ret 2'),
])


# w1_raise in while_else_if, followed by return (function)
def c258(a, b, c, seq):
    it = iter(seq)
    k = 0
    j = b
    while j:
        j = t('j', j - 1)
    else:
        if t('p', a):
            while 1:
                x = nx(it)
                if x > 1:
                    raise E(x)
                t('w', x)
    return t('r', 0)

check(c258, [
    ((1, 2, 0, [1, 0, 2]), 'j1 j0 p1 x1 w1 x0 w0 x2 -> exc E(2,)'),
    ((0, 0, 0, [2]), 'p0 r0 -> ret 0'),
    ((2, 0, 0, [3, 1]), 'p2 x3 -> exc E(3,)'),
    ((1, 0, 0, []), 'p1 none -> exc Exhausted()'),
])


# while_test_return_raise in while_else_if, followed by stmt (generator)
def c260(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    j = b
    while j:
        j = t('j', j - 1)
    else:
        if t('p', a):
            while nx(it):
                if b:
                    return k
                raise E(k)
    yield t('s')

check(c260, [
    ((1, 2, 0, [0, 3]), "j1 j0 p1 x0 s -> ret ['0', 'None', 'return None']"),
    ((2, 0, 0, [2]), 'p2 x2 -> exc E(0,)'),
    ((1, 0, 0, []), 'p1 none -> exc Exhausted()'),
    ((1, 1, 0, [1, 0, 2]), "j0 p1 x1 -> ret ['0', 'return 0']"),
])
