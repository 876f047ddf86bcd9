# Chained comparisons in every place a test stands: each operand evaluated once, in order,
# and the chain stopping at the first comparison that fails.
import itertools

calls = []


def v(x):
    calls.append(x)
    return x


def as_value(a, b, c, d):
    return v(a) < v(b) <= v(c) < v(d)


def in_if(a, b, c):
    if v(a) < v(b) < v(c):
        return 'in'
    return 'out'


def in_if_else(a, b, c):
    if v(a) == v(b) != v(c):
        r = 1
    else:
        r = 2
    return r


def negated(a, b, c):
    if not v(a) < v(b) < v(c):
        return 'no'
    return 'yes'


def with_or(a, b, c, d):
    if v(a) < v(b) < v(c) or v(d):
        return 1
    return 0


def with_and(a, b, c, d):
    if v(d) and v(a) <= v(b) <= v(c):
        return 1
    return 0


def in_while(a, b, c):
    n = 0
    while v(a) < v(b) + n < v(c) and n < 5:
        n += 1
    return n


def middle_branches(a, b, c, d):
    # The later operands hold conditional expressions of their own.
    if v(a) >= v(b if d else c) > v(c if d else b):
        return 'T'
    return 'F'


def in_comprehension(xs, lo, hi):
    return [x for x in xs if v(lo) < x <= v(hi)]


def in_lambda(a, b, c):
    return (lambda: v(a) < v(b) < v(c))()


def asserted(a, b, c):
    assert v(a) <= v(b) <= v(c), 'order'
    return 'ok'


def run(f, *args):
    del calls[:]
    try:
        result = f(*args)
    except AssertionError as e:
        result = ('assert', str(e))
    return result, list(calls)


values = [0, 1, 2]
expected = {
    'as_value': lambda a, b, c, d: (a < b <= c < d, [a, b] + ([c] if a < b else []) + ([d] if a < b <= c else [])),
}
for a, b, c, d in itertools.product(values, repeat=4):
    assert run(as_value, a, b, c, d) == expected['as_value'](a, b, c, d), (a, b, c, d)
    r, seen = run(in_if, a, b, c)
    assert r == ('in' if a < b < c else 'out') and seen == ([a, b, c] if a < b else [a, b])
    r, seen = run(in_if_else, a, b, c)
    assert r == (1 if a == b != c else 2) and seen == ([a, b, c] if a == b else [a, b])
    assert run(negated, a, b, c)[0] == ('no' if not a < b < c else 'yes')
    r, seen = run(with_or, a, b, c, d)
    assert r == (1 if (a < b < c or d) else 0)
    assert seen == [a, b] + ([c] if a < b else []) + ([] if a < b < c else [d]), seen
    assert run(with_and, a, b, c, d)[0] == (1 if (d and a <= b <= c) else 0)
    assert run(middle_branches, a, b, c, d)[0] == ('T' if a >= (b if d else c) > (c if d else b) else 'F')
    r, seen = run(middle_branches, a, b, c, d)
    assert len(seen) == (3 if a >= (b if d else c) else 2), seen
    assert run(in_lambda, a, b, c)[0] == (a < b < c)
    assert run(asserted, a, b, c)[0] == ('ok' if a <= b <= c else ('assert', 'order'))
assert run(in_while, 0, 1, 4)[0] == 3
assert run(in_comprehension, [0, 1, 2, 3], 0, 2) == ([1, 2], [0, 0, 2, 0, 2, 0, 2])
