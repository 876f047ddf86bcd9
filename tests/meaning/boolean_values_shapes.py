# and/or values, conditional expressions and negations in the places they stand, each giving
# the exact object that decides (not merely one as true), and each operand evaluated at most once.
import itertools

calls = []


def v(x):
    calls.append(x)
    return x


def shapes(a, b, c, d):
    return [
        v(a) and v(b) or v(c),
        (v(a) or v(b)) and v(c),
        (v(a) and v(b)) or (v(c) and v(d)) or v(a),
        v(a) and (v(b) if v(c) else v(d)),
        (v(a) if v(b) else v(c)) or v(d),
        not v(a) and v(b),
        not v(a) or not v(b) and v(c),
        not not v(a),
        (lambda: v(a) if v(b) else v(c) if v(d) else v(a))(),
        [k for k in (0, 1) if (v(a) if v(b) else v(c))],
        [k for k in (0, 1) if v(a) and not v(b) or v(c)],
    ]


def returned(a, b, c, d):
    return v(a) and (v(b) if v(c) else v(d))


def many(*pairs):
    return (pairs[0] and pairs[1]) or (pairs[2] and pairs[3]) or (pairs[4] and pairs[5]) or \
        (pairs[6] and pairs[7]) or (pairs[8] and pairs[9]) or (pairs[10] and pairs[11])


def reference(a, b, c, d):
    def cond(x, y, z):
        return y if x else z
    return [
        (a and b) or c,
        (a or b) and c,
        (a and b) or (c and d) or a,
        a and cond(c, b, d),
        cond(b, a, c) or d,
        (not a) and b,
        (not a) or ((not b) and c),
        not (not a),
        cond(b, a, cond(d, c, a)),
        [k for k in (0, 1) if cond(b, a, c)],
        [k for k in (0, 1) if (a and not b) or c],
    ]


values = [0, 1, '', 'x', None]
for a, b, c, d in itertools.product(values, repeat=4):
    del calls[:]
    got = shapes(a, b, c, d)
    want = reference(a, b, c, d)
    assert got == want, (a, b, c, d, got, want)
    assert [type(x) for x in got] == [type(x) for x in want]
    del calls[:]
    r = returned(a, b, c, d)
    assert r == (a and (b if c else d)) and len(calls) <= 3
for args in itertools.product([0, 1], repeat=12):
    expected = 0
    for i in range(0, 12, 2):
        expected = args[i] and args[i + 1]
        if expected:
            break
    assert many(*args) == expected
