# A conditional expression whose test is a chained comparison, the last operand of which is
# itself an or/and/conditional, under `not` or followed by `or`: a value, a returned value and
# an argument keep the choice between both arms, and every operand is evaluated once.

calls = []


def traced(v):
    calls.append(v)
    return v


def argument(a, b):
    out = []
    out.append('y' if not 0 < a < (b or 2) else 'n')
    return out[0]


def assigned(a, b):
    x = 'y' if not (0 < a <= (b and 3)) else 'n'
    return x


def returned(a, b):
    return 'y' if not 0 < traced(a) < (b or 2) else 'n'


def or_after(a, b, c):
    out = []
    out.append(None if b < c < (a or 5) or a else 'H')
    return out[0]


def or_after_conditional(a, b, c):
    return None if 0 < b <= traced(c) < (a if b else 5) or not a else 'H'


assert [argument(a, b) for a, b in ((1, 2), (1, 0), (0, 1), (5, 1))] == ['n', 'n', 'y', 'y']
assert [assigned(a, b) for a, b in ((1, 2), (1, 0), (0, 1), (5, 1))] == ['n', 'y', 'y', 'y']
assert [returned(a, b) for a, b in ((1, 2), (1, 0), (0, 1), (5, 1))] == ['n', 'n', 'y', 'y']
assert calls == [1, 1, 0, 5]
triples = [(a, b, c) for a in (0, 1) for b in (0, 1, 2) for c in (1, 3)]
assert [or_after(*t) for t in triples] == [
    None, None, 'H', None, 'H', None, None, None, None, None, None, None]
del calls[:]
assert [or_after_conditional(*t) for t in triples] == [None] * 6 + ['H'] * 6
assert calls == [1, 3, 1, 3, 1, 3, 1, 3]
