# `and`/`or` as values give the exact operand that decides, in every combination.
import itertools


def and_or(a, b, c):
    return a and b or c


def pairs(p0, q0, p1, q1):
    return (p0 and q0) or (p1 and q1)


def many(p0, q0, p1, q1, p2, q2, p3, q3):
    return (p0 and q0) or (p1 and q1) or (p2 and q2) or (p3 and q3)


def reference_and_or(a, b, c):
    if a:
        if b:
            return b
        return c
    return c


values = [0, 1, '', 'x']
for a, b, c in itertools.product(values, repeat=3):
    assert and_or(a, b, c) == reference_and_or(a, b, c)
    assert type(and_or(a, b, c)) is type(reference_and_or(a, b, c))
for args in itertools.product([0, 1, ''], repeat=4):
    expected = None
    for p, q in ((args[0], args[1]), (args[2], args[3])):
        value = p and q
        expected = value
        if value:
            break
    assert pairs(*args) == expected and type(pairs(*args)) is type(expected)
assert many(0, 1, 1, 0, 1, 'x', 1, 2) == 'x'
assert many(0, 1, 0, 1, 0, 1, 0, 1) == 0
assert many(0, 1, 0, 1, 0, 1, 1, '') == ''
