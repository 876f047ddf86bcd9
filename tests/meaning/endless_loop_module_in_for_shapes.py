# Loops that never end by their test: while 1 / while True left only by return, raise or
# break, with continue, try/except/finally or with inside, and for and while TEST loops whose
# body always returns or raises; standing bare, in if/elif/else arms, nested ifs, a try body,
# an except clause, a with body, a loop's else clause or an if arm in one; at module level
# inside an outer for loop.
# Each case is run over several inputs; every call logs itself, so the order of evaluation
# shows, and every loop draws from a finite sequence or a call budget, so a loop that the
# decompiled text no longer leaves fails instead of hanging.
# At module level a loop leaves by raise Out(...) where a function would return, and the case
# then stands in a try whose handler logs what left it; each case is written out for each of
# its inputs.

log = []
budget = [0]


class E(Exception):
    pass


class Out(Exception):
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


def begin(*args):
    del log[:]
    budget[0] = 0
    return args


def left(e):
    t('left %s%r' % (type(e).__name__, e.args))


def expect(want):
    got = ' '.join(log)
    assert got == want, (got, want)


# w1_with in bare, followed by for_else (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        while 1:
            with Ctx():
                x = nx(it)
                if x:
                    raise Out(x)
            t('w', x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('ce x0 cx w0 ce x3 cx left Out(3,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        while 1:
            with Ctx():
                x = nx(it)
                if x:
                    raise Out(x)
            t('w', x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('ce x2 cx left Out(2,)')
a, b, c, seq = begin(0, 0, 0, [1, 0, 2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        while 1:
            with Ctx():
                x = nx(it)
                if x:
                    raise Out(x)
            t('w', x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('ce x1 cx left Out(1,)')


# wT_with_break in if_arm_with_else, followed by for_break (module level)
a, b, c, seq = begin(1, 0, 0, [1, 0, 2])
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
    else:
        t('e')
    break
t('end')
expect('p1 ce x1 cx w1 ce x0 cx w0 ce x2 cx end')
a, b, c, seq = begin(0, 0, 0, [2])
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
    else:
        t('e')
    break
t('end')
expect('p0 e end')
a, b, c, seq = begin(2, 0, 0, [3, 1])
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
    else:
        t('e')
    break
t('end')
expect('p2 ce x3 cx end')


# for_return in else_arm, followed by for_break (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            t('i')
        else:
            for x in seq:
                t('w', x)
                raise Out(x)
        break
    t('end')
except Exception as e:
    left(e)
expect('p0 w2 left Out(2,)')
a, b, c, seq = begin(1, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            t('i')
        else:
            for x in seq:
                t('w', x)
                raise Out(x)
        break
    t('end')
except Exception as e:
    left(e)
expect('p1 i end')
a, b, c, seq = begin(0, 0, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            t('i')
        else:
            for x in seq:
                t('w', x)
                raise Out(x)
        break
    t('end')
except Exception as e:
    left(e)
expect('p0 w0 left Out(0,)')


# while_test_return in elif_arm, followed by for_continue (module level, inside a try)
a, b, c, seq = begin(0, 1, 1, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a) == 2:
            t('i')
        elif b:
            while t('wt', c):
                t('w')
                raise Out(c)
        else:
            t('e')
        continue
    t('end')
except Exception as e:
    left(e)
expect('p0 wt1 w left Out(1,)')
a, b, c, seq = begin(1, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a) == 2:
            t('i')
        elif b:
            while t('wt', c):
                t('w')
                raise Out(c)
        else:
            t('e')
        continue
    t('end')
except Exception as e:
    left(e)
expect('p1 e p1 e end')
a, b, c, seq = begin(2, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a) == 2:
            t('i')
        elif b:
            while t('wt', c):
                t('w')
                raise Out(c)
        else:
            t('e')
        continue
    t('end')
except Exception as e:
    left(e)
expect('p2 i p2 i end')


# while_test_return_raise in nested_if, followed by for_stmt (module level, inside a try)
a, b, c, seq = begin(1, 1, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            if t('q', b):
                while nx(it):
                    if b:
                        raise Out(k)
                    raise E(k)
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('p1 q1 x0 s0 p1 q1 x3 left Out(0,)')
a, b, c, seq = begin(2, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            if t('q', b):
                while nx(it):
                    if b:
                        raise Out(k)
                    raise E(k)
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('p2 q0 s0 p2 q0 s1 end')
a, b, c, seq = begin(1, 2, 0, [])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        if t('p', a):
            if t('q', b):
                while nx(it):
                    if b:
                        raise Out(k)
                    raise E(k)
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('p1 q2 none left Exhausted()')


# wT_return_only in try_body, followed by for_stmt (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        try:
            while True:
                x = nx(it)
                t('w', x)
                raise Out(x * 10)
        except E:
            t('caught')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('x0 w0 left Out(0,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        try:
            while True:
                x = nx(it)
                t('w', x)
                raise Out(x * 10)
        except E:
            t('caught')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('x2 w2 left Out(20,)')
a, b, c, seq = begin(0, 0, 0, [1, 0, 2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        try:
            while True:
                x = nx(it)
                t('w', x)
                raise Out(x * 10)
        except E:
            t('caught')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('x1 w1 left Out(10,)')


# wT_continue_after_stmt in try_body, followed by for_nothing (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [0, 0, 1, 5])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        try:
            while True:
                x = nx(it)
                if x == 0:
                    k = t('k', k + 1)
                    continue
                raise Out((x, k))
        except E:
            t('caught')
    t('end')
except Exception as e:
    left(e)
expect('x0 k1 x0 k2 x1 left Out((1, 2),)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        try:
            while True:
                x = nx(it)
                if x == 0:
                    k = t('k', k + 1)
                    continue
                raise Out((x, k))
        except E:
            t('caught')
    t('end')
except Exception as e:
    left(e)
expect('x2 left Out((2, 0),)')
a, b, c, seq = begin(0, 0, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        try:
            while True:
                x = nx(it)
                if x == 0:
                    k = t('k', k + 1)
                    continue
                raise Out((x, k))
        except E:
            t('caught')
    t('end')
except Exception as e:
    left(e)
expect('x0 k1 x3 left Out((3, 1),)')


# wT_with_break in with_body, followed by for_break (module level)
a, b, c, seq = begin(0, 0, 0, [1, 0, 2])
it = iter(seq)
k = 0
for m in range(2):
    with Ctx():
        while True:
            with Ctx():
                x = nx(it)
                if x > 1:
                    break
            t('w', x)
    break
t('end')
expect('ce ce x1 cx w1 ce x0 cx w0 ce x2 cx cx end')
a, b, c, seq = begin(0, 0, 0, [3, 1])
it = iter(seq)
k = 0
for m in range(2):
    with Ctx():
        while True:
            with Ctx():
                x = nx(it)
                if x > 1:
                    break
            t('w', x)
    break
t('end')
expect('ce ce x3 cx cx end')
a, b, c, seq = begin(0, 0, 0, [0, 0, 1, 5])
it = iter(seq)
k = 0
for m in range(2):
    with Ctx():
        while True:
            with Ctx():
                x = nx(it)
                if x > 1:
                    break
            t('w', x)
    break
t('end')
expect('ce ce x0 cx w0 ce x0 cx w0 ce x1 cx w1 ce x5 cx cx end')


# wT_continue_break in for_else, followed by for_continue (module level)
a, b, c, seq = begin(0, 2, 0, [1, 0, 2])
it = iter(seq)
k = 0
for m in range(2):
    for j in range(b):
        t('j', j)
    else:
        while True:
            x = nx(it)
            if not x:
                continue
            break
    continue
t('end')
expect('j0 j1 x1 j0 j1 x0 x2 end')
a, b, c, seq = begin(0, 0, 0, [3, 1])
it = iter(seq)
k = 0
for m in range(2):
    for j in range(b):
        t('j', j)
    else:
        while True:
            x = nx(it)
            if not x:
                continue
            break
    continue
t('end')
expect('x3 x1 end')
a, b, c, seq = begin(0, 0, 0, [0, 0, 1, 5])
it = iter(seq)
k = 0
for m in range(2):
    for j in range(b):
        t('j', j)
    else:
        while True:
            x = nx(it)
            if not x:
                continue
            break
    continue
t('end')
expect('x0 x0 x1 x5 end')


# w1_with in for_else, followed by for_continue (module level, inside a try)
a, b, c, seq = begin(0, 2, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            while 1:
                with Ctx():
                    x = nx(it)
                    if x:
                        raise Out(x)
                t('w', x)
        continue
    t('end')
except Exception as e:
    left(e)
expect('j0 j1 ce x0 cx w0 ce x3 cx left Out(3,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            while 1:
                with Ctx():
                    x = nx(it)
                    if x:
                        raise Out(x)
                t('w', x)
        continue
    t('end')
except Exception as e:
    left(e)
expect('ce x2 cx left Out(2,)')
a, b, c, seq = begin(0, 0, 0, [1, 0, 2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            while 1:
                with Ctx():
                    x = nx(it)
                    if x:
                        raise Out(x)
                t('w', x)
        continue
    t('end')
except Exception as e:
    left(e)
expect('ce x1 cx left Out(1,)')


# w1_else_continue in while_else, followed by for_stmt (module level, inside a try)
a, b, c, seq = begin(0, 2, 0, [1, 0, 2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while 1:
                x = nx(it)
                if x > 1:
                    raise Out(x)
                else:
                    t('w', x)
                    continue
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('j1 j0 x1 w1 x0 w0 x2 left Out(2,)')
a, b, c, seq = begin(0, 0, 0, [3, 1])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while 1:
                x = nx(it)
                if x > 1:
                    raise Out(x)
                else:
                    t('w', x)
                    continue
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('x3 left Out(3,)')
a, b, c, seq = begin(0, 0, 0, [])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while 1:
                x = nx(it)
                if x > 1:
                    raise Out(x)
                else:
                    t('w', x)
                    continue
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('none left Exhausted()')


# w1_with in while_else, followed by for_else (module level, inside a try)
a, b, c, seq = begin(0, 2, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while 1:
                with Ctx():
                    x = nx(it)
                    if x:
                        raise Out(x)
                t('w', x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('j1 j0 ce x0 cx w0 ce x3 cx left Out(3,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while 1:
                with Ctx():
                    x = nx(it)
                    if x:
                        raise Out(x)
                t('w', x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('ce x2 cx left Out(2,)')
a, b, c, seq = begin(0, 0, 0, [1, 0, 2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while 1:
                with Ctx():
                    x = nx(it)
                    if x:
                        raise Out(x)
                t('w', x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('ce x1 cx left Out(1,)')


# while_test_return in while_else, followed by for_else (module level, inside a try)
a, b, c, seq = begin(0, 2, 1, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while t('wt', c):
                t('w')
                raise Out(c)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('j1 j0 wt1 w left Out(1,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        j = b
        while j:
            j = t('j', j - 1)
        else:
            while t('wt', c):
                t('w')
                raise Out(c)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('wt0 wt0 oe end')


# wT_with_break in for_else_if, followed by for_nothing (module level)
a, b, c, seq = begin(1, 2, 0, [1, 1, 2, 0, 2, 3])
it = iter(seq)
k = 0
for m in range(2):
    for j in range(b):
        t('j', j)
    else:
        if t('p', a):
            while True:
                with Ctx():
                    x = nx(it)
                    if x > 1:
                        break
                t('w', x)
t('end')
expect('j0 j1 p1 ce x1 cx w1 ce x1 cx w1 ce x2 cx j0 j1 p1 ce x0 cx w0 ce x2 cx end')
a, b, c, seq = begin(2, 0, 0, [1, 2, 3, 4, 5, 6])
it = iter(seq)
k = 0
for m in range(2):
    for j in range(b):
        t('j', j)
    else:
        if t('p', a):
            while True:
                with Ctx():
                    x = nx(it)
                    if x > 1:
                        break
                t('w', x)
t('end')
expect('p2 ce x1 cx w1 ce x2 cx p2 ce x3 cx end')
a, b, c, seq = begin(0, 0, 0, [2])
it = iter(seq)
k = 0
for m in range(2):
    for j in range(b):
        t('j', j)
    else:
        if t('p', a):
            while True:
                with Ctx():
                    x = nx(it)
                    if x > 1:
                        break
                t('w', x)
t('end')
expect('p0 p0 end')


# for_return_raise in for_else_if, followed by for_else (module level, inside a try)
a, b, c, seq = begin(1, 2, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                for x in seq:
                    if x > 1:
                        raise Out(x)
                    raise E(x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('j0 j1 p1 left E(0,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                for x in seq:
                    if x > 1:
                        raise Out(x)
                    raise E(x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('p0 p0 oe end')
a, b, c, seq = begin(2, 0, 0, [1, 0, 2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                for x in seq:
                    if x > 1:
                        raise Out(x)
                    raise E(x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('p2 left E(1,)')


# w1_return in for_else_if, followed by for_nothing (module level, inside a try)
a, b, c, seq = begin(1, 2, 0, [1, 0, 2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                while 1:
                    x = nx(it)
                    if x > 1:
                        raise Out(x)
                    t('w', x)
    t('end')
except Exception as e:
    left(e)
expect('j0 j1 p1 x1 w1 x0 w0 x2 left Out(2,)')
a, b, c, seq = begin(2, 0, 0, [3, 1])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                while 1:
                    x = nx(it)
                    if x > 1:
                        raise Out(x)
                    t('w', x)
    t('end')
except Exception as e:
    left(e)
expect('p2 x3 left Out(3,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for m in range(2):
        for j in range(b):
            t('j', j)
        else:
            if t('p', a):
                while 1:
                    x = nx(it)
                    if x > 1:
                        raise Out(x)
                    t('w', x)
    t('end')
except Exception as e:
    left(e)
expect('p0 p0 end')


# wT_break in while_else_if, followed by for_stmt (module level)
a, b, c, seq = begin(1, 2, 0, [1, 1, 2, 0, 2, 3])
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
                if x > 1:
                    break
                t('w', x)
    t('s', m)
t('end')
expect('j1 j0 p1 x1 w1 x1 w1 x2 s0 j1 j0 p1 x0 w0 x2 s1 end')
a, b, c, seq = begin(2, 0, 0, [1, 2, 3, 4, 5, 6])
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
                if x > 1:
                    break
                t('w', x)
    t('s', m)
t('end')
expect('p2 x1 w1 x2 s0 p2 x3 s1 end')
a, b, c, seq = begin(0, 0, 0, [2])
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
                if x > 1:
                    break
                t('w', x)
    t('s', m)
t('end')
expect('p0 s0 p0 s1 end')
