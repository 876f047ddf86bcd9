# xfail: issue 17: a conditional expression as the right operand of `or` whose test ends in `or True` loses the evaluation of the test's first part
# A conditional expression whose test is `c or True` always takes its first arm, but `c` is
# still evaluated (3.7 drops only the constant): as the right operand of `or` the call stays.

calls = []


def traced(v):
    calls.append(v)
    return v


def right_of_or(a, b):
    out = []
    out.append(a or (b if traced(a) or True else 9))
    return out[0]


def assigned(a, b):
    x = b if traced(a) or True else 9
    return x


assert [right_of_or(0, 1), right_of_or(2, 3), right_of_or(0, 0)] == [1, 2, 0]
assert calls == [0, 0]
del calls[:]
assert [assigned(0, 1), assigned(2, 3)] == [1, 3]
assert calls == [0, 2]
