# Loops that never end by their test: while 1 / while True left only by return, raise or
# break, with continue, try/except/finally or with inside, and for and while TEST loops whose
# body always returns or raises; standing bare, in if/elif/else arms, nested ifs, a try body,
# an except clause, a with body, a loop's else clause or an if arm in one; at module level,
# followed by a statement or nothing, or inside an outer while loop.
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


# w1_continue_bare in bare, followed by while_continue (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        while 1:
            x = nx(it)
            if x == 0:
                continue
            raise Out(x)
        continue
    t('end')
except Exception as e:
    left(e)
expect('x0 x3 left Out(3,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        while 1:
            x = nx(it)
            if x == 0:
                continue
            raise Out(x)
        continue
    t('end')
except Exception as e:
    left(e)
expect('x2 left Out(2,)')
a, b, c, seq = begin(0, 0, 0, [1, 0, 2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        while 1:
            x = nx(it)
            if x == 0:
                continue
            raise Out(x)
        continue
    t('end')
except Exception as e:
    left(e)
expect('x1 left Out(1,)')


# wT_continue_after_stmt in if_arm, followed by while_stmt (module level, inside a try)
a, b, c, seq = begin(1, 0, 0, [0, 0, 1, 5])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = nx(it)
                if x == 0:
                    k = t('k', k + 1)
                    continue
                raise Out((x, k))
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('p1 x0 k1 x0 k2 x1 left Out((1, 2),)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = nx(it)
                if x == 0:
                    k = t('k', k + 1)
                    continue
                raise Out((x, k))
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('p0 s1 p0 s0 end')
a, b, c, seq = begin(2, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while True:
                x = nx(it)
                if x == 0:
                    k = t('k', k + 1)
                    continue
                raise Out((x, k))
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('p2 x2 left Out((2, 0),)')


# w1_count_continue in if_arm, followed by while_continue (module level, inside a try)
a, b, c, seq = begin(1, 0, 1, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                k = t('k', k + 1)
                if k <= c + 1:
                    continue
                raise Out(k)
        continue
    t('end')
except Exception as e:
    left(e)
expect('p1 k1 k2 k3 left Out(3,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                k = t('k', k + 1)
                if k <= c + 1:
                    continue
                raise Out(k)
        continue
    t('end')
except Exception as e:
    left(e)
expect('p0 p0 end')
a, b, c, seq = begin(2, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                k = t('k', k + 1)
                if k <= c + 1:
                    continue
                raise Out(k)
        continue
    t('end')
except Exception as e:
    left(e)
expect('p2 k1 k2 left Out(2,)')


# w1_nested_continue in if_arm, followed by while_else (module level, inside a try)
a, b, c, seq = begin(1, 0, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = nx(it)
                if x < 2:
                    if not x:
                        continue
                raise Out(x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('p1 x0 x3 left Out(3,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = nx(it)
                if x < 2:
                    if not x:
                        continue
                raise Out(x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('p0 p0 oe end')
a, b, c, seq = begin(2, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = nx(it)
                if x < 2:
                    if not x:
                        continue
                raise Out(x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('p2 x2 left Out(2,)')


# w1_return in if_arm, followed by while_else (module level, inside a try)
a, b, c, seq = begin(1, 0, 0, [1, 0, 2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = nx(it)
                if x > 1:
                    raise Out(x)
                t('w', x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('p1 x1 w1 x0 w0 x2 left Out(2,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = nx(it)
                if x > 1:
                    raise Out(x)
                t('w', x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('p0 p0 oe end')
a, b, c, seq = begin(2, 0, 0, [3, 1])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                x = nx(it)
                if x > 1:
                    raise Out(x)
                t('w', x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('p2 x3 left Out(3,)')


# w1_try_except in if_arm_with_else, followed by while_nothing (module level, inside a try)
a, b, c, seq = begin(1, 0, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                try:
                    x = nx(it)
                    raise Out(10 // x)
                except ZeroDivisionError:
                    t('z')
        else:
            t('e')
    t('end')
except Exception as e:
    left(e)
expect('p1 x0 z x3 left Out(3,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                try:
                    x = nx(it)
                    raise Out(10 // x)
                except ZeroDivisionError:
                    t('z')
        else:
            t('e')
    t('end')
except Exception as e:
    left(e)
expect('p0 e p0 e end')
a, b, c, seq = begin(2, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            while 1:
                try:
                    x = nx(it)
                    raise Out(10 // x)
                except ZeroDivisionError:
                    t('z')
        else:
            t('e')
    t('end')
except Exception as e:
    left(e)
expect('p2 x2 left Out(5,)')


# w1_continue_raise in else_arm, followed by stmt (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    if t('p', a):
        t('i')
    else:
        while 1:
            x = nx(it)
            if x == 0:
                continue
            raise E(x)
    t('s')
except Exception as e:
    left(e)
expect('p0 x0 x3 left E(3,)')
a, b, c, seq = begin(1, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    if t('p', a):
        t('i')
    else:
        while 1:
            x = nx(it)
            if x == 0:
                continue
            raise E(x)
    t('s')
except Exception as e:
    left(e)
expect('p1 i s')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    if t('p', a):
        t('i')
    else:
        while 1:
            x = nx(it)
            if x == 0:
                continue
            raise E(x)
    t('s')
except Exception as e:
    left(e)
expect('p0 x2 left E(2,)')


# w1_else_continue in else_arm, followed by while_stmt (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [1, 0, 2])
try:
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
                if x > 1:
                    raise Out(x)
                else:
                    t('w', x)
                    continue
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('p0 x1 w1 x0 w0 x2 left Out(2,)')
a, b, c, seq = begin(1, 0, 0, [2])
try:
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
                if x > 1:
                    raise Out(x)
                else:
                    t('w', x)
                    continue
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('p1 i s1 p1 i s0 end')
a, b, c, seq = begin(0, 0, 0, [3, 1])
try:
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
                if x > 1:
                    raise Out(x)
                else:
                    t('w', x)
                    continue
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('p0 x3 left Out(3,)')


# wT_continue_after_stmt in else_arm, followed by stmt (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [0, 0, 1, 5])
try:
    it = iter(seq)
    k = 0
    if t('p', a):
        t('i')
    else:
        while True:
            x = nx(it)
            if x == 0:
                k = t('k', k + 1)
                continue
            raise Out((x, k))
    t('s')
except Exception as e:
    left(e)
expect('p0 x0 k1 x0 k2 x1 left Out((1, 2),)')
a, b, c, seq = begin(1, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    if t('p', a):
        t('i')
    else:
        while True:
            x = nx(it)
            if x == 0:
                k = t('k', k + 1)
                continue
            raise Out((x, k))
    t('s')
except Exception as e:
    left(e)
expect('p1 i s')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    if t('p', a):
        t('i')
    else:
        while True:
            x = nx(it)
            if x == 0:
                k = t('k', k + 1)
                continue
            raise Out((x, k))
    t('s')
except Exception as e:
    left(e)
expect('p0 x2 left Out((2, 0),)')


# wT_continue_break in elif_arm, followed by nothing (module level)
a, b, c, seq = begin(0, 1, 0, [0, 3])
it = iter(seq)
k = 0
if t('p', a) == 2:
    t('i')
elif b:
    while True:
        x = nx(it)
        if not x:
            continue
        break
else:
    t('e')
expect('p0 x0 x3')
a, b, c, seq = begin(1, 0, 0, [2])
it = iter(seq)
k = 0
if t('p', a) == 2:
    t('i')
elif b:
    while True:
        x = nx(it)
        if not x:
            continue
        break
else:
    t('e')
expect('p1 e')
a, b, c, seq = begin(2, 0, 0, [2])
it = iter(seq)
k = 0
if t('p', a) == 2:
    t('i')
elif b:
    while True:
        x = nx(it)
        if not x:
            continue
        break
else:
    t('e')
expect('p2 i')


# w1_try_continue in elif_arm, followed by while_break (module level, inside a try)
a, b, c, seq = begin(0, 1, 0, [0, 3])
try:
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
                    x = 10 // nx(it)
                except ZeroDivisionError:
                    continue
                raise Out(x)
        else:
            t('e')
        break
    t('end')
except Exception as e:
    left(e)
expect('p0 x0 x3 left Out(3,)')
a, b, c, seq = begin(1, 0, 0, [2])
try:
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
                    x = 10 // nx(it)
                except ZeroDivisionError:
                    continue
                raise Out(x)
        else:
            t('e')
        break
    t('end')
except Exception as e:
    left(e)
expect('p1 e end')
a, b, c, seq = begin(2, 0, 0, [2])
try:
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
                    x = 10 // nx(it)
                except ZeroDivisionError:
                    continue
                raise Out(x)
        else:
            t('e')
        break
    t('end')
except Exception as e:
    left(e)
expect('p2 i end')


# w1_with in nested_if, followed by while_continue (module level, inside a try)
a, b, c, seq = begin(1, 1, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            if t('q', b):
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
expect('p1 q1 ce x0 cx w0 ce x3 cx left Out(3,)')
a, b, c, seq = begin(2, 2, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            if t('q', b):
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
expect('p2 q2 ce x2 cx left Out(2,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        if t('p', a):
            if t('q', b):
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
expect('p0 p0 end')


# wT_continue_break in nested_if, followed by while_continue (module level)
a, b, c, seq = begin(1, 1, 0, [1, 0, 2])
it = iter(seq)
k = 0
m = 2
while m:
    m -= 1
    if t('p', a):
        if t('q', b):
            while True:
                x = nx(it)
                if not x:
                    continue
                break
    continue
t('end')
expect('p1 q1 x1 p1 q1 x0 x2 end')
a, b, c, seq = begin(2, 2, 0, [3, 1])
it = iter(seq)
k = 0
m = 2
while m:
    m -= 1
    if t('p', a):
        if t('q', b):
            while True:
                x = nx(it)
                if not x:
                    continue
                break
    continue
t('end')
expect('p2 q2 x3 p2 q2 x1 end')
a, b, c, seq = begin(0, 0, 0, [2])
it = iter(seq)
k = 0
m = 2
while m:
    m -= 1
    if t('p', a):
        if t('q', b):
            while True:
                x = nx(it)
                if not x:
                    continue
                break
    continue
t('end')
expect('p0 p0 end')


# w1_return in try_body, followed by while_else (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [1, 0, 2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        try:
            while 1:
                x = nx(it)
                if x > 1:
                    raise Out(x)
                t('w', x)
        except E:
            t('caught')
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('x1 w1 x0 w0 x2 left Out(2,)')
a, b, c, seq = begin(0, 0, 0, [3, 1])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        try:
            while 1:
                x = nx(it)
                if x > 1:
                    raise Out(x)
                t('w', x)
        except E:
            t('caught')
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('x3 left Out(3,)')
a, b, c, seq = begin(0, 0, 0, [])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        try:
            while 1:
                x = nx(it)
                if x > 1:
                    raise Out(x)
                t('w', x)
        except E:
            t('caught')
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('none left Exhausted()')


# w1_continue_raise in try_body, followed by while_stmt (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [1, 0, 2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        try:
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                raise E(x)
        except E:
            t('caught')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('x1 caught s1 x0 x2 caught s0 end')
a, b, c, seq = begin(0, 0, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        try:
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                raise E(x)
        except E:
            t('caught')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('x0 x3 caught s1 none left Exhausted()')
a, b, c, seq = begin(0, 0, 0, [0, 0, 1, 5])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        try:
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                raise E(x)
        except E:
            t('caught')
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('x0 x0 x1 caught s1 x5 caught s0 end')


# wT_with_break in except_clause, followed by stmt (module level)
a, b, c, seq = begin(0, 0, 0, [1, 0, 2])
it = iter(seq)
k = 0
try:
    t('d', 1 // a)
except ZeroDivisionError:
    while True:
        with Ctx():
            x = nx(it)
            if x > 1:
                break
        t('w', x)
t('s')
expect('ce x1 cx w1 ce x0 cx w0 ce x2 cx s')
a, b, c, seq = begin(1, 0, 0, [2])
it = iter(seq)
k = 0
try:
    t('d', 1 // a)
except ZeroDivisionError:
    while True:
        with Ctx():
            x = nx(it)
            if x > 1:
                break
        t('w', x)
t('s')
expect('d1 s')
a, b, c, seq = begin(2, 0, 0, [2])
it = iter(seq)
k = 0
try:
    t('d', 1 // a)
except ZeroDivisionError:
    while True:
        with Ctx():
            x = nx(it)
            if x > 1:
                break
        t('w', x)
t('s')
expect('d0 s')


# w1_try_except in except_clause, followed by while_nothing (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [0, 3])
try:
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
                    x = nx(it)
                    raise Out(10 // x)
                except ZeroDivisionError:
                    t('z')
    t('end')
except Exception as e:
    left(e)
expect('x0 z x3 left Out(3,)')
a, b, c, seq = begin(1, 0, 0, [2])
try:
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
                    x = nx(it)
                    raise Out(10 // x)
                except ZeroDivisionError:
                    t('z')
    t('end')
except Exception as e:
    left(e)
expect('d1 d1 end')
a, b, c, seq = begin(0, 0, 0, [2])
try:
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
                    x = nx(it)
                    raise Out(10 // x)
                except ZeroDivisionError:
                    t('z')
    t('end')
except Exception as e:
    left(e)
expect('x2 left Out(5,)')


# for_return in with_body, followed by stmt (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    with Ctx():
        for x in seq:
            t('w', x)
            raise Out(x)
    t('s')
except Exception as e:
    left(e)
expect('ce w2 cx left Out(2,)')
a, b, c, seq = begin(0, 0, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    with Ctx():
        for x in seq:
            t('w', x)
            raise Out(x)
    t('s')
except Exception as e:
    left(e)
expect('ce w0 cx left Out(0,)')
a, b, c, seq = begin(0, 0, 0, [1, 0, 2])
try:
    it = iter(seq)
    k = 0
    with Ctx():
        for x in seq:
            t('w', x)
            raise Out(x)
    t('s')
except Exception as e:
    left(e)
expect('ce w1 cx left Out(1,)')


# w1_continue_bare in with_body, followed by while_else (module level, inside a try)
a, b, c, seq = begin(0, 0, 0, [0, 3])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        with Ctx():
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                raise Out(x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('ce x0 x3 cx left Out(3,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    m = 2
    while m:
        m -= 1
        with Ctx():
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                raise Out(x)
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
    m = 2
    while m:
        m -= 1
        with Ctx():
            while 1:
                x = nx(it)
                if x == 0:
                    continue
                raise Out(x)
    else:
        t('oe')
    t('end')
except Exception as e:
    left(e)
expect('ce x1 cx left Out(1,)')


# while_test_return in for_else, followed by nothing (module level, inside a try)
a, b, c, seq = begin(0, 2, 1, [2])
try:
    it = iter(seq)
    k = 0
    for j in range(b):
        t('j', j)
    else:
        while t('wt', c):
            t('w')
            raise Out(c)
except Exception as e:
    left(e)
expect('j0 j1 wt1 w left Out(1,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
    it = iter(seq)
    k = 0
    for j in range(b):
        t('j', j)
    else:
        while t('wt', c):
            t('w')
            raise Out(c)
except Exception as e:
    left(e)
expect('wt0')


# wT_break in for_else, followed by while_break (module level)
a, b, c, seq = begin(0, 2, 0, [1, 0, 2])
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
            if x > 1:
                break
            t('w', x)
    break
t('end')
expect('j0 j1 x1 w1 x0 w0 x2 end')
a, b, c, seq = begin(0, 0, 0, [3, 1])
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
            if x > 1:
                break
            t('w', x)
    break
t('end')
expect('x3 end')
a, b, c, seq = begin(0, 0, 0, [0, 0, 1, 5])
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
            if x > 1:
                break
            t('w', x)
    break
t('end')
expect('x0 w0 x0 w0 x1 w1 x5 end')


# w1_continue_raise in while_else, followed by while_nothing (module level, inside a try)
a, b, c, seq = begin(0, 2, 0, [0, 3])
try:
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
                x = nx(it)
                if x == 0:
                    continue
                raise E(x)
    t('end')
except Exception as e:
    left(e)
expect('j1 j0 x0 x3 left E(3,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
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
                x = nx(it)
                if x == 0:
                    continue
                raise E(x)
    t('end')
except Exception as e:
    left(e)
expect('x2 left E(2,)')
a, b, c, seq = begin(0, 0, 0, [1, 0, 2])
try:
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
                x = nx(it)
                if x == 0:
                    continue
                raise E(x)
    t('end')
except Exception as e:
    left(e)
expect('x1 left E(1,)')


# wT_continue_after_stmt in for_else_if, followed by while_stmt (module level, inside a try)
a, b, c, seq = begin(1, 2, 0, [0, 0, 1, 5])
try:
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
                    if x == 0:
                        k = t('k', k + 1)
                        continue
                    raise Out((x, k))
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('j0 j1 p1 x0 k1 x0 k2 x1 left Out((1, 2),)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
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
                    if x == 0:
                        k = t('k', k + 1)
                        continue
                    raise Out((x, k))
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('p0 s1 p0 s0 end')
a, b, c, seq = begin(2, 0, 0, [2])
try:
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
                    if x == 0:
                        k = t('k', k + 1)
                        continue
                    raise Out((x, k))
        t('s', m)
    t('end')
except Exception as e:
    left(e)
expect('p2 x2 left Out((2, 0),)')


# w1_try_except in while_else_if, followed by while_nothing (module level, inside a try)
a, b, c, seq = begin(1, 2, 0, [0, 3])
try:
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
                    try:
                        x = nx(it)
                        raise Out(10 // x)
                    except ZeroDivisionError:
                        t('z')
    t('end')
except Exception as e:
    left(e)
expect('j1 j0 p1 x0 z x3 left Out(3,)')
a, b, c, seq = begin(2, 0, 0, [2])
try:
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
                    try:
                        x = nx(it)
                        raise Out(10 // x)
                    except ZeroDivisionError:
                        t('z')
    t('end')
except Exception as e:
    left(e)
expect('p2 x2 left Out(5,)')
a, b, c, seq = begin(0, 0, 0, [2])
try:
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
                    try:
                        x = nx(it)
                        raise Out(10 // x)
                    except ZeroDivisionError:
                        t('z')
    t('end')
except Exception as e:
    left(e)
expect('p0 p0 end')
