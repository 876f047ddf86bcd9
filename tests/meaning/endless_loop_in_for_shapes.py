# Loops that never end by their test: while 1 / while True left only by return, raise or
# break, with continue, try/except/finally or with inside, and for and while TEST loops whose
# body always returns or raises; standing bare, in if/elif/else arms, nested ifs, a try body,
# an except clause, a with body, a loop's else clause or an if arm in one; inside an outer for
# loop, followed by a statement or a return.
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


# w1_else_continue in bare, followed by for_stmt (generator)
def c010(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        while 1:
            x = nx(it)
            if x > 1:
                return x
            else:
                t('w', x)
                continue
        yield t('s', m)
    t('end')

check(c010, [
    ((0, 0, 0, [1, 0, 2]), "x1 w1 x0 w0 x2 -> ret ['0', 'return 2']"),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), "x3 -> ret ['0', 'return 3']"),
    ((0, 0, 0, [0, 0, 1, 5]), "x0 w0 x0 w0 x1 w1 x5 -> ret ['0', 'return 5']"),
])


# wT_try_finally in bare, followed by for_return (function)
def c013(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        while True:
            try:
                x = nx(it)
                if x > 1:
                    return x
            finally:
                t('f')
        return t('r', m)
    t('end')

check(c013, [
    ((0, 0, 0, [1, 0, 2]), 'x1 f x0 f x2 f -> ret 2'),
    ((0, 0, 0, []), 'none f -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'x3 f -> ret 3'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 f x0 f x1 f x5 f -> ret 5'),
])


# while_test_return in bare, followed by for_stmt (nested)
def c019(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            while t('wt', c):
                t('w')
                return c
            t('s', m)
        t('end')
    return inner(b, c, seq)

check(c019, [
    ((0, 0, 0, [2]), 'wt0 s0 wt0 s1 end -> ret None'),
    ((0, 0, 1, [2]), 'wt1 w -> ret 1'),
])


# w1_try_except in if_arm, followed by for_stmt (function)
def c030(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            while 1:
                try:
                    x = nx(it)
                    return 10 // x
                except ZeroDivisionError:
                    t('z')
        t('s', m)
    t('end')

check(c030, [
    ((1, 0, 0, [0, 3]), 'p1 x0 z x3 -> ret 3'),
    ((0, 0, 0, [2]), 'p0 s0 p0 s1 end -> ret None'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((1, 0, 0, [2]), 'p1 x2 -> ret 5'),
])


# w1_with in if_arm, followed by for_return (generator)
def c033(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        if t('p', a):
            while 1:
                with Ctx():
                    x = nx(it)
                    if x:
                        return x
                t('w', x)
        return t('r', m)
    t('end')

check(c033, [
    ((1, 0, 0, [0, 3]), "p1 ce x0 cx w0 ce x3 cx -> ret ['0', 'return 3']"),
    ((2, 0, 0, []), 'p2 ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), "p0 r0 -> ret ['0', 'return 0']"),
    ((1, 0, 0, [2]), "p1 ce x2 cx -> ret ['0', 'return 2']"),
])


# w1_try_continue in if_arm_with_else, followed by for_stmt (method)
class C050:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                while 1:
                    try:
                        x = 10 // nx(it)
                    except ZeroDivisionError:
                        continue
                    return x
            else:
                t('e')
            t('s', m)
        t('end')

check(C050().run, [
    ((0, 0, 0, [2]), 'p0 e s0 p0 e s1 end -> ret None'),
    ((1, 0, 0, [0]), 'p1 x0 none -> exc Exhausted()'),
    ((2, 0, 0, [2]), 'p2 x2 -> ret 5'),
    ((1, 0, 0, [3, 1]), 'p1 x3 -> ret 3'),
])


# for_return_raise in if_arm_with_else, followed by for_return (nested)
def c053(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                for x in seq:
                    if x > 1:
                        return x
                    raise E(x)
            else:
                t('e')
            return t('r', m)
        t('end')
    return inner(b, c, seq)

check(c053, [
    ((0, 0, 0, [2]), 'p0 e r0 -> ret 0'),
    ((1, 0, 0, [0, 3]), 'p1 -> exc E(0,)'),
    ((2, 0, 0, [2]), 'p2 -> ret 2'),
    ((1, 0, 0, [3, 1]), 'p1 -> ret 3'),
])


# w1_raise in if_arm_with_else, followed by for_return (method)
class C058:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                while 1:
                    x = nx(it)
                    if x > 1:
                        raise E(x)
                    t('w', x)
            else:
                t('e')
            return t('r', m)
        t('end')

check(C058().run, [
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 w1 x0 w0 x2 -> exc E(2,)'),
    ((0, 0, 0, [2]), 'p0 e r0 -> ret 0'),
    ((2, 0, 0, [3, 1]), 'p2 x3 -> exc E(3,)'),
    ((1, 0, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT_with_break in else_arm, followed by for_stmt (method)
class C070:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                t('i')
            else:
                while True:
                    with Ctx():
                        x = nx(it)
                        if x > 1:
                            break
                    t('w', x)
            t('s', m)
        t('end')

check(C070().run, [
    ((0, 0, 0, [1, 1, 2, 0, 2, 3]), 'p0 ce x1 cx w1 ce x1 cx w1 ce x2 cx s0 p0 ce x0 cx w0 ce x2 cx s1 end -> ret None'),
    ((0, 0, 0, [0, 3]), 'p0 ce x0 cx w0 ce x3 cx s0 p0 ce none cx -> exc Exhausted()'),
    ((1, 0, 0, [2]), 'p1 i s0 p1 i s1 end -> ret None'),
    ((2, 0, 0, [2]), 'p2 i s0 p2 i s1 end -> ret None'),
])


# while_test_return in else_arm, followed by for_return (nested)
def c073(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                t('i')
            else:
                while t('wt', c):
                    t('w')
                    return c
            return t('r', m)
        t('end')
    return inner(b, c, seq)

check(c073, [
    ((1, 0, 0, [2]), 'p1 i r0 -> ret 0'),
    ((0, 0, 1, [2]), 'p0 wt1 w -> ret 1'),
    ((2, 0, 0, [2]), 'p2 i r0 -> ret 0'),
    ((0, 0, 0, [2]), 'p0 wt0 r0 -> ret 0'),
])


# w1_continue_bare in else_arm, followed by for_stmt (function)
def c079(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            t('i')
        else:
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                return x
        t('s', m)
    t('end')

check(c079, [
    ((1, 0, 0, [2]), 'p1 i s0 p1 i s1 end -> ret None'),
    ((0, 0, 0, [0]), 'p0 x0 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 x2 -> ret 2'),
    ((0, 0, 0, [1, 0, 2]), 'p0 x1 -> ret 1'),
])


# for_return in elif_arm, followed by for_stmt (generator)
def c090(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        if t('p', a) == 2:
            t('i')
        elif b:
            for x in seq:
                t('w', x)
                return x
        else:
            t('e')
        yield t('s', m)
    t('end')

check(c090, [
    ((0, 0, 0, [2]), "p0 e s0 p0 e s1 end -> ret ['0', '0', '1', 'return None']"),
    ((1, 1, 0, [2]), "p1 w2 -> ret ['0', 'return 2']"),
    ((0, 1, 0, [0, 3]), "p0 w0 -> ret ['0', 'return 0']"),
    ((0, 1, 0, [1, 0, 2]), "p0 w1 -> ret ['0', 'return 1']"),
])


# w1_return in elif_arm, followed by for_return (method)
class C093:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a) == 2:
                t('i')
            elif b:
                while 1:
                    x = nx(it)
                    if x > 1:
                        return x
                    t('w', x)
            else:
                t('e')
            return t('r', m)
        t('end')

check(C093().run, [
    ((0, 1, 0, [1, 0, 2]), 'p0 x1 w1 x0 w0 x2 -> ret 2'),
    ((1, 0, 0, [2]), 'p1 e r0 -> ret 0'),
    ((0, 1, 0, []), 'p0 none -> exc Exhausted()'),
    ((0, 1, 0, [3, 1]), 'p0 x3 -> ret 3'),
])


# w1_raise in nested_if, followed by for_return (nested)
def c113(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                if t('q', b):
                    while 1:
                        x = nx(it)
                        if x > 1:
                            raise E(x)
                        t('w', x)
            return t('r', m)
        t('end')
    return inner(b, c, seq)

check(c113, [
    ((1, 1, 0, [1, 0, 2]), 'p1 q1 x1 w1 x0 w0 x2 -> exc E(2,)'),
    ((2, 0, 0, [2]), 'p2 q0 r0 -> ret 0'),
    ((1, 2, 0, [3, 1]), 'p1 q2 x3 -> exc E(3,)'),
    ((1, 1, 0, []), 'p1 q1 none -> exc Exhausted()'),
])


# w1_continue_raise in nested_if, followed by for_return (method)
class C118:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                if t('q', b):
                    while 1:
                        x = nx(it)
                        if x == 0:
                            continue
                        raise E(x)
            return t('r', m)
        t('end')

check(C118().run, [
    ((1, 1, 0, [0, 3]), 'p1 q1 x0 x3 -> exc E(3,)'),
    ((2, 0, 0, [2]), 'p2 q0 r0 -> ret 0'),
    ((1, 2, 0, [2]), 'p1 q2 x2 -> exc E(2,)'),
    ((1, 1, 0, [1, 0, 2]), 'p1 q1 x1 -> exc E(1,)'),
])


# w1_continue_bare in try_body, followed by for_return (function)
def c133(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        try:
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                return x
        except E:
            t('caught')
        return t('r', m)
    t('end')

check(c133, [
    ((0, 0, 0, [0, 3]), 'x0 x3 -> ret 3'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 2'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> ret 1'),
])


# w1_nested_continue in try_body, followed by for_stmt (generator)
def c139(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        try:
            while 1:
                x = nx(it)
                if x < 2:
                    if not x:
                        continue
                return x
        except E:
            t('caught')
        yield t('s', m)
    t('end')

check(c139, [
    ((0, 0, 0, [0, 3]), "x0 x3 -> ret ['0', 'return 3']"),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "x2 -> ret ['0', 'return 2']"),
    ((0, 0, 0, [1, 0, 2]), "x1 -> ret ['0', 'return 1']"),
])


# wT_break in except_clause, followed by for_stmt (method)
class C150:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            try:
                t('d', 1 // a)
            except ZeroDivisionError:
                while True:
                    x = nx(it)
                    if x > 1:
                        break
                    t('w', x)
            t('s', m)
        t('end')

check(C150().run, [
    ((0, 0, 0, [1, 1, 2, 0, 2, 3]), 'x1 w1 x1 w1 x2 s0 x0 w0 x2 s1 end -> ret None'),
    ((0, 0, 0, [0, 3]), 'x0 w0 x3 s0 none -> exc Exhausted()'),
    ((1, 0, 0, [2]), 'd1 s0 d1 s1 end -> ret None'),
    ((2, 0, 0, [2]), 'd0 s0 d0 s1 end -> ret None'),
])


# w1_count_continue in except_clause, followed by for_return (generator)
def c153(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        try:
            t('d', 1 // a)
        except ZeroDivisionError:
            while 1:
                k = t('k', k + 1)
                if k <= c + 1:
                    continue
                return k
        return t('r', m)
    t('end')

check(c153, [
    ((0, 0, 1, [2]), "k1 k2 k3 -> ret ['0', 'return 3']"),
    ((1, 0, 0, [2]), "d1 r0 -> ret ['0', 'return 0']"),
    ((0, 0, 0, [2]), "k1 k2 -> ret ['0', 'return 2']"),
    ((2, 0, 0, [2]), "d0 r0 -> ret ['0', 'return 0']"),
])


# wT_continue_after_stmt in with_body, followed by for_stmt (nested)
def c170(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            with Ctx():
                while True:
                    x = nx(it)
                    if x == 0:
                        k = t('k', k + 1)
                        continue
                    return (x, k)
            t('s', m)
        t('end')
    return inner(b, c, seq)

check(c170, [
    ((0, 0, 0, [0, 0, 1, 5]), 'ce x0 k1 x0 k2 x1 cx -> ret (1, 2)'),
    ((0, 0, 0, [2]), 'ce x2 cx -> ret (2, 0)'),
    ((0, 0, 0, [0, 3]), 'ce x0 k1 x3 cx -> ret (3, 1)'),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
])


# wT_continue_break in with_body, followed by for_return (function)
def c173(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        with Ctx():
            while True:
                x = nx(it)
                if not x:
                    continue
                break
        return t('r', m)
    t('end')

check(c173, [
    ((0, 0, 0, [0, 3]), 'ce x0 x3 cx r0 -> ret 0'),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'ce x2 cx r0 -> ret 0'),
    ((0, 0, 0, [1, 0, 2]), 'ce x1 cx r0 -> ret 0'),
])


# w1_try_continue in with_body, followed by for_return (nested)
def c178(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            with Ctx():
                while 1:
                    try:
                        x = 10 // nx(it)
                    except ZeroDivisionError:
                        continue
                    return x
            return t('r', m)
        t('end')
    return inner(b, c, seq)

check(c178, [
    ((0, 0, 0, [0, 3]), 'ce x0 x3 cx -> ret 3'),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'ce x2 cx -> ret 5'),
    ((0, 0, 0, [1, 0, 2]), 'ce x1 cx -> ret 10'),
])


# w1_continue_raise in for_else, followed by for_stmt (nested)
def c190(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            for j in range(b):
                t('j', j)
            else:
                while 1:
                    x = nx(it)
                    if x == 0:
                        continue
                    raise E(x)
            t('s', m)
        t('end')
    return inner(b, c, seq)

check(c190, [
    ((0, 2, 0, [0, 3]), 'j0 j1 x0 x3 -> exc E(3,)'),
    ((0, 0, 0, [2]), 'x2 -> exc E(2,)'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> exc E(1,)'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
])


# w1_nested_continue in for_else, followed by for_return (generator)
def c193(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            while 1:
                x = nx(it)
                if x < 2:
                    if not x:
                        continue
                return x
        return t('r', m)
    t('end')

check(c193, [
    ((0, 2, 0, [0, 3]), "j0 j1 x0 x3 -> ret ['0', 'return 3']"),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "x2 -> ret ['0', 'return 2']"),
    ((0, 0, 0, [1, 0, 2]), "x1 -> ret ['0', 'return 1']"),
])


# for_return_raise in for_else, followed by for_stmt (method)
class C199:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            for j in range(b):
                t('j', j)
            else:
                for x in seq:
                    if x > 1:
                        return x
                    raise E(x)
            t('s', m)
        t('end')

check(C199().run, [
    ((0, 2, 0, []), 'j0 j1 s0 j0 j1 s1 end -> ret None'),
    ((0, 0, 0, [0, 3]), ' -> exc E(0,)'),
    ((0, 0, 0, [2]), ' -> ret 2'),
    ((0, 0, 0, [3, 1]), ' -> ret 3'),
])


# wT_try_finally in while_else, followed by for_return (nested)
def c213(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            j = b
            while j:
                j = t('j', j - 1)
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
    return inner(b, c, seq)

check(c213, [
    ((0, 2, 0, [1, 0, 2]), 'j1 j0 x1 f x0 f x2 f -> ret 2'),
    ((0, 0, 0, []), 'none f -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'x3 f -> ret 3'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 f x0 f x1 f x5 f -> ret 5'),
])


# w1_try_except in for_else_if, followed by for_stmt (function)
def c230(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                while 1:
                    try:
                        x = nx(it)
                        return 10 // x
                    except ZeroDivisionError:
                        t('z')
        t('s', m)
    t('end')

check(c230, [
    ((1, 2, 0, [0, 3]), 'j0 j1 p1 x0 z x3 -> ret 3'),
    ((0, 0, 0, [2]), 'p0 s0 p0 s1 end -> ret None'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((1, 0, 0, [2]), 'p1 x2 -> ret 5'),
])


# w1_with in for_else_if, followed by for_return (generator)
def c233(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                while 1:
                    with Ctx():
                        x = nx(it)
                        if x:
                            return x
                    t('w', x)
        return t('r', m)
    t('end')

check(c233, [
    ((1, 2, 0, [0, 3]), "j0 j1 p1 ce x0 cx w0 ce x3 cx -> ret ['0', 'return 3']"),
    ((2, 0, 0, []), 'p2 ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), "p0 r0 -> ret ['0', 'return 0']"),
    ((1, 0, 0, [2]), "p1 ce x2 cx -> ret ['0', 'return 2']"),
])


# for_return in for_else_if, followed by for_return (function)
def c238(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                for x in seq:
                    t('w', x)
                    return x
        return t('r', m)
    t('end')

check(c238, [
    ((0, 2, 0, [2]), 'j0 j1 p0 r0 -> ret 0'),
    ((1, 0, 0, [2]), 'p1 w2 -> ret 2'),
    ((2, 0, 0, [1, 0, 2]), 'p2 w1 -> ret 1'),
    ((1, 0, 0, [3, 1]), 'p1 w3 -> ret 3'),
])


# w1_try_continue in while_else_if, followed by for_stmt (function)
def c250(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        j = b
        while j:
            j = t('j', j - 1)
        else:
            if t('p', a):
                while 1:
                    try:
                        x = 10 // nx(it)
                    except ZeroDivisionError:
                        continue
                    return x
        t('s', m)
    t('end')

check(c250, [
    ((0, 2, 0, [2]), 'j1 j0 p0 s0 j1 j0 p0 s1 end -> ret None'),
    ((1, 0, 0, [0]), 'p1 x0 none -> exc Exhausted()'),
    ((2, 0, 0, [2]), 'p2 x2 -> ret 5'),
    ((1, 0, 0, [3, 1]), 'p1 x3 -> ret 3'),
])


# for_return_raise in while_else_if, followed by for_return (method)
class C253:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            j = b
            while j:
                j = t('j', j - 1)
            else:
                if t('p', a):
                    for x in seq:
                        if x > 1:
                            return x
                        raise E(x)
            return t('r', m)
        t('end')

check(C253().run, [
    ((0, 2, 0, [2]), 'j1 j0 p0 r0 -> ret 0'),
    ((1, 0, 0, [0, 3]), 'p1 -> exc E(0,)'),
    ((2, 0, 0, [2]), 'p2 -> ret 2'),
    ((1, 0, 0, [3, 1]), 'p1 -> ret 3'),
])
