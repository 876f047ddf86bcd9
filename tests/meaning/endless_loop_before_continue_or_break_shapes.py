# Loops that never end by their test: while 1 / while True left only by return, raise or
# break, with continue, try/except/finally or with inside, and for and while TEST loops whose
# body always returns or raises; standing bare, in if/elif/else arms, nested ifs, a try body,
# an except clause, a with body, a loop's else clause or an if arm in one; inside an outer
# while or for loop, followed by continue or break.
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


# wT_continue_after_stmt in bare, followed by while_break (function)
def c006(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        while True:
            x = nx(it)
            if x == 0:
                k = t('k', k + 1)
                continue
            return (x, k)
        break
    t('end')

check(c006, [
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 k1 x0 k2 x1 -> ret (1, 2)'),
    ((0, 0, 0, [2]), 'x2 -> ret (2, 0)'),
    ((0, 0, 0, [0, 3]), 'x0 k1 x3 -> ret (3, 1)'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
])


# w1_nested_continue in bare, followed by for_continue (function)
def c011(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        while 1:
            x = nx(it)
            if x < 2:
                if not x:
                    continue
            return x
        continue
    t('end')

check(c011, [
    ((0, 0, 0, [0, 3]), 'x0 x3 -> ret 3'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 2'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> ret 1'),
])


# w1_try_except in bare, followed by for_break (method)
class C012:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            while 1:
                try:
                    x = nx(it)
                    return 10 // x
                except ZeroDivisionError:
                    t('z')
            break
        t('end')

check(C012().run, [
    ((0, 0, 0, [0, 3]), 'x0 z x3 -> ret 3'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 5'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> ret 10'),
])


# for_return_raise in bare, followed by for_continue (function)
def c017(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        for x in seq:
            if x > 1:
                return x
            raise E(x)
        continue
    t('end')

check(c017, [
    ((0, 0, 0, []), 'end -> ret None'),
    ((0, 0, 0, [0, 3]), ' -> exc E(0,)'),
    ((0, 0, 0, [2]), ' -> ret 2'),
    ((0, 0, 0, [3, 1]), ' -> ret 3'),
])


# w1_continue_raise in if_arm, followed by while_break (method)
class C026:
    def run(self, a, b, c, seq):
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
            break
        t('end')

check(C026().run, [
    ((1, 0, 0, [0, 3]), 'p1 x0 x3 -> exc E(3,)'),
    ((0, 0, 0, [2]), 'p0 end -> ret None'),
    ((2, 0, 0, [2]), 'p2 x2 -> exc E(2,)'),
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 -> exc E(1,)'),
])


# wT_try_finally in if_arm, followed by for_continue (method)
class C031:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                while True:
                    try:
                        x = nx(it)
                        if x > 1:
                            return x
                    finally:
                        t('f')
            continue
        t('end')

check(C031().run, [
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 f x0 f x2 f -> ret 2'),
    ((2, 0, 0, []), 'p2 none f -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 p0 end -> ret None'),
    ((1, 0, 0, [3, 1]), 'p1 x3 f -> ret 3'),
])


# w1_try_continue in if_arm, followed by for_break (nested)
def c032(a, b, c, seq):
    def inner(b, c, seq):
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
            break
        t('end')
    return inner(b, c, seq)

check(c032, [
    ((1, 0, 0, [0, 3]), 'p1 x0 x3 -> ret 3'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 end -> ret None'),
    ((1, 0, 0, [2]), 'p1 x2 -> ret 5'),
])


# wT_continue_break in if_arm_with_else, followed by while_continue (method)
class C045:
    def run(self, a, b, c, seq):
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
            else:
                t('e')
            continue
        t('end')

check(C045().run, [
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 p1 x0 x2 end -> ret None'),
    ((2, 0, 0, [0, 3]), 'p2 x0 x3 p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 e p0 e end -> ret None'),
    ((1, 0, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 p1 x5 end -> ret None'),
])


# w1_else_continue in if_arm_with_else, followed by while_break (nested)
def c046(a, b, c, seq):
    def inner(b, c, seq):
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
            else:
                t('e')
            break
        t('end')
    return inner(b, c, seq)

check(c046, [
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 w1 x0 w0 x2 -> ret 2'),
    ((0, 0, 0, [2]), 'p0 e end -> ret None'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((1, 0, 0, [3, 1]), 'p1 x3 -> ret 3'),
])


# w1_with in if_arm_with_else, followed by for_continue (nested)
def c051(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                while 1:
                    with Ctx():
                        x = nx(it)
                        if x:
                            return x
                    t('w', x)
            else:
                t('e')
            continue
        t('end')
    return inner(b, c, seq)

check(c051, [
    ((1, 0, 0, [0, 3]), 'p1 ce x0 cx w0 ce x3 cx -> ret 3'),
    ((0, 0, 0, [2]), 'p0 e p0 e end -> ret None'),
    ((2, 0, 0, []), 'p2 ce none cx -> exc Exhausted()'),
    ((1, 0, 0, [2]), 'p1 ce x2 cx -> ret 2'),
])


# wT_return_only in if_arm_with_else, followed by while_break (nested)
def c057(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = nx(it)
                    t('w', x)
                    return x * 10
            else:
                t('e')
            break
        t('end')
    return inner(b, c, seq)

check(c057, [
    ((1, 0, 0, [0, 3]), 'p1 x0 w0 -> ret 0'),
    ((2, 0, 0, [2]), 'p2 x2 w2 -> ret 20'),
    ((0, 0, 0, [2]), 'p0 e end -> ret None'),
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 w1 -> ret 10'),
])


# wT_break in if_arm_with_else, followed by while_continue (method)
class C059:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a):
                while True:
                    x = nx(it)
                    if x > 1:
                        break
                    t('w', x)
            else:
                t('e')
            continue
        t('end')

check(C059().run, [
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 w1 x0 w0 x2 p1 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 e p0 e end -> ret None'),
    ((2, 0, 0, [1, 2, 3, 4, 5, 6]), 'p2 x1 w1 x2 p2 x3 end -> ret None'),
    ((1, 0, 0, [0, 0, 1, 5]), 'p1 x0 w0 x0 w0 x1 w1 x5 p1 none -> exc Exhausted()'),
])


# while_test_return_raise in if_arm_with_else, followed by for_break (generator)
def c060(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        if t('p', a):
            while nx(it):
                if b:
                    return k
                raise E(k)
        else:
            t('e')
        break
    t('end')

check(c060, [
    ((0, 0, 0, [2]), "p0 e end -> ret ['0', 'return None']"),
    ((1, 0, 0, [2]), 'p1 x2 -> exc E(0,)'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((1, 1, 0, [1, 0, 2]), "p1 x1 -> ret ['0', 'return 0']"),
])


# w1_nested_continue in else_arm, followed by while_continue (nested)
def c065(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            if t('p', a):
                t('i')
            else:
                while 1:
                    x = nx(it)
                    if x < 2:
                        if not x:
                            continue
                    return x
            continue
        t('end')
    return inner(b, c, seq)

check(c065, [
    ((0, 0, 0, [0, 3]), 'p0 x0 x3 -> ret 3'),
    ((1, 0, 0, [2]), 'p1 i p1 i end -> ret None'),
    ((0, 0, 0, []), 'p0 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 x2 -> ret 2'),
])


# w1_try_except in else_arm, followed by while_break (generator)
def c066(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        if t('p', a):
            t('i')
        else:
            while 1:
                try:
                    x = nx(it)
                    return 10 // x
                except ZeroDivisionError:
                    t('z')
        break
    t('end')

check(c066, [
    ((0, 0, 0, [0, 3]), "p0 x0 z x3 -> ret ['0', 'return 3']"),
    ((1, 0, 0, [2]), "p1 i end -> ret ['0', 'return None']"),
    ((0, 0, 0, []), 'p0 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "p0 x2 -> ret ['0', 'return 5']"),
])


# for_return_raise in else_arm, followed by for_continue (generator)
def c071(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        if t('p', a):
            t('i')
        else:
            for x in seq:
                if x > 1:
                    return x
                raise E(x)
        continue
    t('end')

check(c071, [
    ((1, 0, 0, [2]), "p1 i p1 i end -> ret ['0', 'return None']"),
    ((0, 0, 0, [0, 3]), 'p0 -> exc E(0,)'),
    ((0, 0, 0, [1, 0, 2]), 'p0 -> exc E(1,)'),
    ((0, 0, 0, [2]), "p0 -> ret ['0', 'return 2']"),
])


# w1_raise in else_arm, followed by for_continue (generator)
def c077(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        if t('p', a):
            t('i')
        else:
            while 1:
                x = nx(it)
                if x > 1:
                    raise E(x)
                t('w', x)
        continue
    t('end')

check(c077, [
    ((0, 0, 0, [1, 0, 2]), 'p0 x1 w1 x0 w0 x2 -> exc E(2,)'),
    ((1, 0, 0, [2]), "p1 i p1 i end -> ret ['0', 'return None']"),
    ((0, 0, 0, [3, 1]), 'p0 x3 -> exc E(3,)'),
    ((0, 0, 0, []), 'p0 none -> exc Exhausted()'),
])


# wT_try_finally in elif_arm, followed by while_continue (nested)
def c085(a, b, c, seq):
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
                    try:
                        x = nx(it)
                        if x > 1:
                            return x
                    finally:
                        t('f')
            else:
                t('e')
            continue
        t('end')
    return inner(b, c, seq)

check(c085, [
    ((0, 1, 0, [1, 0, 2]), 'p0 x1 f x0 f x2 f -> ret 2'),
    ((1, 0, 0, [2]), 'p1 e p1 e end -> ret None'),
    ((0, 1, 0, []), 'p0 none f -> exc Exhausted()'),
    ((0, 1, 0, [3, 1]), 'p0 x3 f -> ret 3'),
])


# while_test_return_raise in elif_arm, followed by for_break (function)
def c092(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a) == 2:
            t('i')
        elif b:
            while nx(it):
                if b:
                    return k
                raise E(k)
        else:
            t('e')
        break
    t('end')

check(c092, [
    ((0, 0, 0, [2]), 'p0 e end -> ret None'),
    ((1, 1, 0, []), 'p1 none -> exc Exhausted()'),
    ((0, 1, 0, [2]), 'p0 x2 -> ret 0'),
    ((2, 0, 0, [2]), 'p2 i end -> ret None'),
])


# wT_with_break in nested_if, followed by while_break (function)
def c106(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            if t('q', b):
                while True:
                    with Ctx():
                        x = nx(it)
                        if x > 1:
                            break
                    t('w', x)
        break
    t('end')

check(c106, [
    ((1, 1, 0, [1, 0, 2]), 'p1 q1 ce x1 cx w1 ce x0 cx w0 ce x2 cx end -> ret None'),
    ((2, 2, 0, []), 'p2 q2 ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 end -> ret None'),
    ((1, 0, 0, [2]), 'p1 q0 end -> ret None'),
])


# w1_return in nested_if, followed by for_continue (function)
def c111(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            if t('q', b):
                while 1:
                    x = nx(it)
                    if x > 1:
                        return x
                    t('w', x)
        continue
    t('end')

check(c111, [
    ((1, 1, 0, [1, 0, 2]), 'p1 q1 x1 w1 x0 w0 x2 -> ret 2'),
    ((2, 2, 0, []), 'p2 q2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 p0 end -> ret None'),
    ((1, 1, 0, [3, 1]), 'p1 q1 x3 -> ret 3'),
])


# wT_return_only in nested_if, followed by for_break (nested)
def c112(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                if t('q', b):
                    while True:
                        x = nx(it)
                        t('w', x)
                        return x * 10
            break
        t('end')
    return inner(b, c, seq)

check(c112, [
    ((1, 1, 0, [0, 3]), 'p1 q1 x0 w0 -> ret 0'),
    ((2, 2, 0, [2]), 'p2 q2 x2 w2 -> ret 20'),
    ((0, 0, 0, [2]), 'p0 end -> ret None'),
    ((1, 1, 0, [1, 0, 2]), 'p1 q1 x1 w1 -> ret 10'),
])


# w1_count_continue in nested_if, followed by while_break (function)
def c117(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            if t('q', b):
                while 1:
                    k = t('k', k + 1)
                    if k <= c + 1:
                        continue
                    return k
        break
    t('end')

check(c117, [
    ((1, 1, 1, [2]), 'p1 q1 k1 k2 k3 -> ret 3'),
    ((2, 0, 0, [2]), 'p2 q0 end -> ret None'),
    ((1, 2, 0, [2]), 'p1 q2 k1 k2 -> ret 2'),
    ((0, 0, 0, [2]), 'p0 end -> ret None'),
])


# w1_else_continue in nested_if, followed by for_break (method)
class C120:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            if t('p', a):
                if t('q', b):
                    while 1:
                        x = nx(it)
                        if x > 1:
                            return x
                        else:
                            t('w', x)
                            continue
            break
        t('end')

check(C120().run, [
    ((1, 1, 0, [1, 0, 2]), 'p1 q1 x1 w1 x0 w0 x2 -> ret 2'),
    ((2, 2, 0, []), 'p2 q2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 end -> ret None'),
    ((1, 1, 0, [3, 1]), 'p1 q1 x3 -> ret 3'),
])


# for_return_raise in try_body, followed by while_continue (function)
def c125(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        try:
            for x in seq:
                if x > 1:
                    return x
                raise E(x)
        except E:
            t('caught')
        continue
    t('end')

check(c125, [
    ((0, 0, 0, [0, 3]), 'caught caught end -> ret None'),
    ((0, 0, 0, [2]), ' -> ret 2'),
    ((0, 0, 0, [3, 1]), ' -> ret 3'),
])


# for_return in try_body, followed by while_break (method)
class C126:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            try:
                for x in seq:
                    t('w', x)
                    return x
            except E:
                t('caught')
            break
        t('end')

check(C126().run, [
    ((0, 0, 0, [2]), 'w2 -> ret 2'),
    ((0, 0, 0, [0, 3]), 'w0 -> ret 0'),
    ((0, 0, 0, [1, 0, 2]), 'w1 -> ret 1'),
    ((0, 0, 0, [3, 1]), 'w3 -> ret 3'),
])


# w1_raise in try_body, followed by for_continue (method)
class C131:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            try:
                while 1:
                    x = nx(it)
                    if x > 1:
                        raise E(x)
                    t('w', x)
            except E:
                t('caught')
            continue
        t('end')

check(C131().run, [
    ((0, 0, 0, [1, 0, 2]), 'x1 w1 x0 w0 x2 caught none -> exc Exhausted()'),
    ((0, 0, 0, [1, 2, 3, 4, 5, 6]), 'x1 w1 x2 caught x3 caught end -> ret None'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 w0 x0 w0 x1 w1 x5 caught none -> exc Exhausted()'),
])


# wT_break in try_body, followed by for_break (nested)
def c132(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            try:
                while True:
                    x = nx(it)
                    if x > 1:
                        break
                    t('w', x)
            except E:
                t('caught')
            break
        t('end')
    return inner(b, c, seq)

check(c132, [
    ((0, 0, 0, [1, 0, 2]), 'x1 w1 x0 w0 x2 end -> ret None'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'x3 end -> ret None'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 w0 x0 w0 x1 w1 x5 end -> ret None'),
])


# wT_continue_break in try_body, followed by for_continue (method)
class C137:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            try:
                while True:
                    x = nx(it)
                    if not x:
                        continue
                    break
            except E:
                t('caught')
            continue
        t('end')

check(C137().run, [
    ((0, 0, 0, [1, 0, 2]), 'x1 x0 x2 end -> ret None'),
    ((0, 0, 0, [0, 3]), 'x0 x3 none -> exc Exhausted()'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 x0 x1 x5 end -> ret None'),
])


# while_test_return in except_clause, followed by while_continue (function)
def c145(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        try:
            t('d', 1 // a)
        except ZeroDivisionError:
            while t('wt', c):
                t('w')
                return c
        continue
    t('end')

check(c145, [
    ((0, 0, 1, [2]), 'wt1 w -> ret 1'),
    ((1, 0, 0, [2]), 'd1 d1 end -> ret None'),
    ((2, 0, 0, [2]), 'd0 d0 end -> ret None'),
    ((0, 0, 0, [2]), 'wt0 wt0 end -> ret None'),
])


# while_test_return_raise in except_clause, followed by while_break (nested)
def c146(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            try:
                t('d', 1 // a)
            except ZeroDivisionError:
                while nx(it):
                    if b:
                        return k
                    raise E(k)
            break
        t('end')
    return inner(b, c, seq)

check(c146, [
    ((0, 0, 0, [0, 3]), 'x0 end -> ret None'),
    ((0, 0, 0, [2]), 'x2 -> exc E(0,)'),
    ((0, 1, 0, [1, 0, 2]), 'x1 -> ret 0'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
])


# w1_continue_bare in except_clause, followed by for_continue (nested)
def c151(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            try:
                t('d', 1 // a)
            except ZeroDivisionError:
                while 1:
                    x = nx(it)
                    if x == 0:
                        continue
                    return x
            continue
        t('end')
    return inner(b, c, seq)

check(c151, [
    ((0, 0, 0, [0, 3]), 'x0 x3 -> ret 3'),
    ((1, 0, 0, [2]), 'd1 d1 end -> ret None'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 2'),
])


# wT_continue_after_stmt in except_clause, followed by for_break (generator)
def c152(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        try:
            t('d', 1 // a)
        except ZeroDivisionError:
            while True:
                x = nx(it)
                if x == 0:
                    k = t('k', k + 1)
                    continue
                return (x, k)
        break
    t('end')

check(c152, [
    ((0, 0, 0, [0, 0, 1, 5]), "x0 k1 x0 k2 x1 -> ret ['0', 'return (1, 2)']"),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "x2 -> ret ['0', 'return (2, 0)']"),
    ((1, 0, 0, [2]), "d1 end -> ret ['0', 'return None']"),
])


# w1_return in with_body, followed by while_continue (nested)
def c165(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            with Ctx():
                while 1:
                    x = nx(it)
                    if x > 1:
                        return x
                    t('w', x)
            continue
        t('end')
    return inner(b, c, seq)

check(c165, [
    ((0, 0, 0, [1, 0, 2]), 'ce x1 w1 x0 w0 x2 cx -> ret 2'),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'ce x3 cx -> ret 3'),
    ((0, 0, 0, [0, 0, 1, 5]), 'ce x0 w0 x0 w0 x1 w1 x5 cx -> ret 5'),
])


# wT_return_only in with_body, followed by while_break (generator)
def c166(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        with Ctx():
            while True:
                x = nx(it)
                t('w', x)
                return x * 10
        break
    t('end')

check(c166, [
    ((0, 0, 0, [0, 3]), "ce x0 w0 cx -> ret ['0', 'return 0']"),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), "ce x2 w2 cx -> ret ['0', 'return 20']"),
    ((0, 0, 0, [1, 0, 2]), "ce x1 w1 cx -> ret ['0', 'return 10']"),
])


# w1_count_continue in with_body, followed by for_continue (generator)
def c171(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        with Ctx():
            while 1:
                k = t('k', k + 1)
                if k <= c + 1:
                    continue
                return k
        continue
    t('end')

check(c171, [
    ((0, 0, 1, [2]), "ce k1 k2 k3 cx -> ret ['0', 'return 3']"),
    ((0, 0, 0, [2]), "ce k1 k2 cx -> ret ['0', 'return 2']"),
])


# w1_continue_raise in with_body, followed by for_break (function)
def c172(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        with Ctx():
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                raise E(x)
        break
    t('end')

check(c172, [
    ((0, 0, 0, [0, 3]), 'ce x0 x3 cx -> exc E(3,)'),
    ((0, 0, 0, [2]), 'ce x2 cx -> exc E(2,)'),
    ((0, 0, 0, [1, 0, 2]), 'ce x1 cx -> exc E(1,)'),
    ((0, 0, 0, []), 'ce none cx -> exc Exhausted()'),
])


# wT_try_finally in with_body, followed by while_break (generator)
def c177(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        with Ctx():
            while True:
                try:
                    x = nx(it)
                    if x > 1:
                        return x
                finally:
                    t('f')
        break
    t('end')

check(c177, [
    ((0, 0, 0, [1, 0, 2]), "ce x1 f x0 f x2 f cx -> ret ['0', 'return 2']"),
    ((0, 0, 0, []), 'ce none f cx -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), "ce x3 f cx -> ret ['0', 'return 3']"),
    ((0, 0, 0, [0, 0, 1, 5]), "ce x0 f x0 f x1 f x5 f cx -> ret ['0', 'return 5']"),
])


# w1_with in with_body, followed by while_continue (nested)
def c179(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        m = 2
        while m:
            m -= 1
            with Ctx():
                while 1:
                    with Ctx():
                        x = nx(it)
                        if x:
                            return x
                    t('w', x)
            continue
        t('end')
    return inner(b, c, seq)

check(c179, [
    ((0, 0, 0, [0, 3]), 'ce ce x0 cx w0 ce x3 cx cx -> ret 3'),
    ((0, 0, 0, []), 'ce ce none cx cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'ce ce x2 cx cx -> ret 2'),
    ((0, 0, 0, [1, 0, 2]), 'ce ce x1 cx cx -> ret 1'),
])


# w1_raise in for_else, followed by while_continue (generator)
def c185(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    m = 2
    while m:
        m -= 1
        for j in range(b):
            t('j', j)
        else:
            while 1:
                x = nx(it)
                if x > 1:
                    raise E(x)
                t('w', x)
        continue
    t('end')

check(c185, [
    ((0, 2, 0, [1, 0, 2]), 'j0 j1 x1 w1 x0 w0 x2 -> exc E(2,)'),
    ((0, 0, 0, [3, 1]), 'x3 -> exc E(3,)'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 w0 x0 w0 x1 w1 x5 -> exc E(5,)'),
])


# w1_else_continue in for_else, followed by for_break (function)
def c192(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            while 1:
                x = nx(it)
                if x > 1:
                    return x
                else:
                    t('w', x)
                    continue
        break
    t('end')

check(c192, [
    ((0, 2, 0, [1, 0, 2]), 'j0 j1 x1 w1 x0 w0 x2 -> ret 2'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [3, 1]), 'x3 -> ret 3'),
    ((0, 0, 0, [0, 0, 1, 5]), 'x0 w0 x0 w0 x1 w1 x5 -> ret 5'),
])


# w1_continue_bare in while_else, followed by while_continue (generator)
def c205(a, b, c, seq):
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
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                return x
        continue
    t('end')

check(c205, [
    ((0, 2, 0, [0, 3]), "j1 j0 x0 x3 -> ret ['0', 'return 3']"),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "x2 -> ret ['0', 'return 2']"),
    ((0, 0, 0, [1, 0, 2]), "x1 -> ret ['0', 'return 1']"),
])


# wT_continue_after_stmt in while_else, followed by while_break (function)
def c206(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while True:
                x = nx(it)
                if x == 0:
                    k = t('k', k + 1)
                    continue
                return (x, k)
        break
    t('end')

check(c206, [
    ((0, 2, 0, [0, 0, 1, 5]), 'j1 j0 x0 k1 x0 k2 x1 -> ret (1, 2)'),
    ((0, 0, 0, [2]), 'x2 -> ret (2, 0)'),
    ((0, 0, 0, [0, 3]), 'x0 k1 x3 -> ret (3, 1)'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
])


# w1_nested_continue in while_else, followed by for_continue (function)
def c211(a, b, c, seq):
    it = iter(seq)
    k = 0
    for m in range(2):
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while 1:
                x = nx(it)
                if x < 2:
                    if not x:
                        continue
                return x
        continue
    t('end')

check(c211, [
    ((0, 2, 0, [0, 3]), 'j1 j0 x0 x3 -> ret 3'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 2'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> ret 1'),
])


# w1_try_except in while_else, followed by for_break (method)
class C212:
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
                        x = nx(it)
                        return 10 // x
                    except ZeroDivisionError:
                        t('z')
            break
        t('end')

check(C212().run, [
    ((0, 2, 0, [0, 3]), 'j1 j0 x0 z x3 -> ret 3'),
    ((0, 0, 0, []), 'none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'x2 -> ret 5'),
    ((0, 0, 0, [1, 0, 2]), 'x1 -> ret 10'),
])


# w1_count_continue in for_else_if, followed by while_continue (function)
def c225(a, b, c, seq):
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
                    k = t('k', k + 1)
                    if k <= c + 1:
                        continue
                    return k
        continue
    t('end')

check(c225, [
    ((1, 2, 1, [2]), 'j0 j1 p1 k1 k2 k3 -> ret 3'),
    ((0, 0, 0, [2]), 'p0 p0 end -> ret None'),
    ((2, 0, 0, [2]), 'p2 k1 k2 -> ret 2'),
])


# w1_continue_raise in for_else_if, followed by while_break (method)
class C226:
    def run(self, a, b, c, seq):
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
                        if x == 0:
                            continue
                        raise E(x)
            break
        t('end')

check(C226().run, [
    ((1, 2, 0, [0, 3]), 'j0 j1 p1 x0 x3 -> exc E(3,)'),
    ((0, 0, 0, [2]), 'p0 end -> ret None'),
    ((2, 0, 0, [2]), 'p2 x2 -> exc E(2,)'),
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 -> exc E(1,)'),
])


# wT_try_finally in for_else_if, followed by for_continue (method)
class C231:
    def run(self, a, b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            for j in range(b):
                t('j', j)
            else:
                if t('p', a):
                    while True:
                        try:
                            x = nx(it)
                            if x > 1:
                                return x
                        finally:
                            t('f')
            continue
        t('end')

check(C231().run, [
    ((1, 2, 0, [1, 0, 2]), 'j0 j1 p1 x1 f x0 f x2 f -> ret 2'),
    ((2, 0, 0, []), 'p2 none f -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 p0 end -> ret None'),
    ((1, 0, 0, [3, 1]), 'p1 x3 f -> ret 3'),
])


# w1_try_continue in for_else_if, followed by for_break (generator)
def c232(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                while 1:
                    try:
                        x = 10 // nx(it)
                    except ZeroDivisionError:
                        continue
                    return x
        break
    t('end')

check(c232, [
    ((1, 2, 0, [0, 3]), "j0 j1 p1 x0 x3 -> ret ['0', 'return 3']"),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), "p0 end -> ret ['0', 'return None']"),
    ((1, 0, 0, [2]), "p1 x2 -> ret ['0', 'return 5']"),
])


# wT_return_only in for_else_if, followed by while_break (method)
class C237:
    def run(self, a, b, c, seq):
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
                        t('w', x)
                        return x * 10
            break
        t('end')

check(C237().run, [
    ((1, 2, 0, [0, 3]), 'j0 j1 p1 x0 w0 -> ret 0'),
    ((2, 0, 0, [2]), 'p2 x2 w2 -> ret 20'),
    ((0, 0, 0, [2]), 'p0 end -> ret None'),
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 w1 -> ret 10'),
])


# while_test_return in for_else_if, followed by while_continue (function)
def c239(a, b, c, seq):
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                while t('wt', c):
                    t('w')
                    return c
        continue
    t('end')

check(c239, [
    ((1, 2, 1, [2]), 'j0 j1 p1 wt1 w -> ret 1'),
    ((2, 0, 0, [2]), 'p2 wt0 p2 wt0 end -> ret None'),
    ((0, 0, 0, [2]), 'p0 p0 end -> ret None'),
])


# while_test_return_raise in for_else_if, followed by for_break (nested)
def c240(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            for j in range(b):
                t('j', j)
            else:
                if t('p', a):
                    while nx(it):
                        if b:
                            return k
                        raise E(k)
            break
        t('end')
    return inner(b, c, seq)

check(c240, [
    ((1, 2, 0, [0, 3]), 'j0 j1 p1 x0 end -> ret None'),
    ((2, 0, 0, [2]), 'p2 x2 -> exc E(0,)'),
    ((1, 1, 0, [1, 0, 2]), 'j0 p1 x1 -> ret 0'),
    ((1, 0, 0, []), 'p1 none -> exc Exhausted()'),
])


# wT_continue_break in while_else_if, followed by while_continue (method)
class C245:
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
                if t('p', a):
                    while True:
                        x = nx(it)
                        if not x:
                            continue
                        break
            continue
        t('end')

check(C245().run, [
    ((1, 2, 0, [1, 0, 2]), 'j1 j0 p1 x1 j1 j0 p1 x0 x2 end -> ret None'),
    ((2, 0, 0, [0, 3]), 'p2 x0 x3 p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 p0 end -> ret None'),
    ((1, 0, 0, [0, 0, 1, 5]), 'p1 x0 x0 x1 p1 x5 end -> ret None'),
])


# w1_else_continue in while_else_if, followed by while_break (nested)
def c246(a, b, c, seq):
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
                if t('p', a):
                    while 1:
                        x = nx(it)
                        if x > 1:
                            return x
                        else:
                            t('w', x)
                            continue
            break
        t('end')
    return inner(b, c, seq)

check(c246, [
    ((1, 2, 0, [1, 0, 2]), 'j1 j0 p1 x1 w1 x0 w0 x2 -> ret 2'),
    ((2, 0, 0, []), 'p2 none -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 end -> ret None'),
    ((1, 0, 0, [3, 1]), 'p1 x3 -> ret 3'),
])


# w1_with in while_else_if, followed by for_continue (nested)
def c251(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            j = b
            while j:
                j = t('j', j - 1)
            else:
                if t('p', a):
                    while 1:
                        with Ctx():
                            x = nx(it)
                            if x:
                                return x
                        t('w', x)
            continue
        t('end')
    return inner(b, c, seq)

check(c251, [
    ((1, 2, 0, [0, 3]), 'j1 j0 p1 ce x0 cx w0 ce x3 cx -> ret 3'),
    ((2, 0, 0, []), 'p2 ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), 'p0 p0 end -> ret None'),
    ((1, 0, 0, [2]), 'p1 ce x2 cx -> ret 2'),
])


# wT_with_break in while_else_if, followed by for_break (generator)
def c252(a, b, c, seq):
    it = iter(seq)
    k = 0
    yield k
    for m in range(2):
        j = b
        while j:
            j = t('j', j - 1)
        else:
            if t('p', a):
                while True:
                    with Ctx():
                        x = nx(it)
                        if x > 1:
                            break
                    t('w', x)
        break
    t('end')

check(c252, [
    ((1, 2, 0, [1, 0, 2]), "j1 j0 p1 ce x1 cx w1 ce x0 cx w0 ce x2 cx end -> ret ['0', 'return None']"),
    ((2, 0, 0, []), 'p2 ce none cx -> exc Exhausted()'),
    ((0, 0, 0, [2]), "p0 end -> ret ['0', 'return None']"),
    ((1, 0, 0, [3, 1]), "p1 ce x3 cx end -> ret ['0', 'return None']"),
])


# wT_return_only in while_else_if, followed by for_continue (nested)
def c257(a, b, c, seq):
    def inner(b, c, seq):
        it = iter(seq)
        k = 0
        for m in range(2):
            j = b
            while j:
                j = t('j', j - 1)
            else:
                if t('p', a):
                    while True:
                        x = nx(it)
                        t('w', x)
                        return x * 10
            continue
        t('end')
    return inner(b, c, seq)

check(c257, [
    ((1, 2, 0, [0, 3]), 'j1 j0 p1 x0 w0 -> ret 0'),
    ((2, 0, 0, [2]), 'p2 x2 w2 -> ret 20'),
    ((1, 0, 0, [1, 0, 2]), 'p1 x1 w1 -> ret 10'),
    ((1, 0, 0, [3, 1]), 'p1 x3 w3 -> ret 30'),
])
