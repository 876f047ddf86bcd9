# Chained comparisons: the middle operand is evaluated once, in values and in conditions.
calls = []


def middle(x):
    calls.append(x)
    return x


def digit(x):
    return 0 <= x <= 9


def between(lo, x, hi):
    if lo < middle(x) < hi:
        return 'inside'
    return 'outside'


assert digit(5) is True
assert digit(10) is False
assert digit(-1) is False
assert between(0, 5, 9) == 'inside'
assert between(0, 10, 9) == 'outside'
assert calls == [5, 10]
assert (1 < 2 < 3 < 4) is True
assert (1 < 3 < 2) is False
