# A chained comparison whose later operand holds a branch of its own (a conditional
# expression), as the first operand of a longer condition: followed by `or`/`and`, under `not`,
# as the test of a conditional expression, an if statement and a while loop. Where the first
# comparison fails, the condition goes on with what follows the chain; every operand is
# evaluated once.

calls = []


def traced(v):
    calls.append(v)
    return v


def conditional_or(a, b, c, x, y):
    return 1 if a < traced(b) <= (c if x else 0) < 9 or y else 2


def conditional_and(a, b, c, x, y):
    return [1 if a < traced(b) <= (c if x else 0) < 9 and y else 2]


def conditional_not_or(a, b, c, x, y):
    return [1 if not a < traced(b) <= (c if x else 0) < 9 or y else 2]


def statement_or(a, b, c, x, y):
    if a < traced(b) <= (c if x else 0) < 9 or y:
        return 'yes'
    else:
        return 'no'


def loop_or(a, b, c, x, y):
    n = 0
    while a < traced(b) <= (c if x else 0) < 9 or y:
        n += 1
        a += 5
        y = False
    return n


CASES = [(a, b, c, x, y) for a in (0, 3) for b in (1, 2) for c in (2, 9) for x in (0, 1) for y in (0, 1)]


def expected(a, b, c, x, y):
    m = c if x else 0
    return (a < b and b <= m and m < 9) or bool(y)


for case in CASES:
    want = expected(*case)
    for function, results in ((conditional_or, (1, 2)), (statement_or, ('yes', 'no'))):
        del calls[:]
        assert function(*case) == (results[0] if want else results[1]), (function.__name__, case)
        assert calls == [case[1]], (function.__name__, case, calls)
    del calls[:]
    a, b, c, x, y = case
    m = c if x else 0
    assert conditional_and(*case) == [1 if a < b <= m < 9 and y else 2], case
    assert conditional_not_or(*case) == [1 if not (a < b <= m < 9) or y else 2], case
    assert calls == [b, b], (case, calls)
    del calls[:]
    assert loop_or(*case) == (1 if want else 0) + (1 if want and a + 5 < b <= m < 9 else 0), case
