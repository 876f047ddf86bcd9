# xfail: issue 17: a conditional expression testing `not` of a chained comparison whose last operand holds or/and loses its value (and evaluates the middle operand twice)
# A conditional expression whose test is the negation of a chained comparison, the last operand
# of which is itself an or/and: a value, a returned value and an argument keep the choice
# between both arms, and every operand is evaluated once.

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


assert [argument(a, b) for a, b in ((1, 2), (1, 0), (0, 1), (5, 1))] == ['n', 'n', 'y', 'y']
assert [assigned(a, b) for a, b in ((1, 2), (1, 0), (0, 1), (5, 1))] == ['n', 'y', 'y', 'y']
assert [returned(a, b) for a, b in ((1, 2), (1, 0), (0, 1), (5, 1))] == ['n', 'n', 'y', 'y']
assert calls == [1, 1, 0, 5]
