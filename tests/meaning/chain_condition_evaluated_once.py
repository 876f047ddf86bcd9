# An if statement whose test is a chained comparison, the last operand of which is an or/and,
# negated or followed by `or`: every operand is evaluated at most once, and an operand after a
# comparison that fails is not evaluated at all.

calls = []


def traced(v):
    calls.append(v)
    return v


def or_after(a, b):
    if a < traced(b) < (b or 1) or b:
        return 'yes'
    return 'no'


def negated(a, b):
    if not a < traced(b) < (b or 1):
        return 'yes'
    return 'no'


def short(a, b, xs):
    if (a < b <= xs[0] < (a if b else 1) or b) and a:
        return 'yes'
    return 'no'


pairs = [(a, b) for a in (0, 1, 2) for b in (0, 1, 3)]
assert [or_after(a, b) for a, b in pairs] == ['no', 'yes', 'yes'] * 3
assert calls == [0, 1, 3] * 3
del calls[:]
assert [negated(a, b) for a, b in pairs] == ['yes', 'yes', 'yes', 'yes', 'yes', 'yes', 'yes', 'yes', 'yes']
assert calls == [0, 1, 3] * 3
assert short(1, 0, []) == 'no'
assert short(1, 2, [3]) == 'yes'
