# A conditional expression whose test is `c or True` always takes its first arm, but `c` is
# still evaluated (3.7 drops only the constant): as the right operand of `or` the call stays.
# Nested in an and/conditional inside a tuple display, it keeps its own value.

calls = []


def traced(v):
    calls.append(v)
    return v


def right_of_or(a, b):
    out = []
    out.append(a or (b if traced(a) or True else 9))
    return out[0]


def returned(a, b):
    return a or (b if traced(a) or True else 9)


def assigned(a, b):
    x = b if traced(a) or True else 9
    return x


def in_tuple(a, b, s, xs, x):
    t = x, (b and ((s if xs or True else 0) if a else 'u'))
    return t


assert [in_tuple(1, 1, 's', [], 9), in_tuple(0, 1, 's', [1], 9), in_tuple(1, 0, 's', [1], 9)] == [
    (9, 's'), (9, 'u'), (9, 0)]
assert [right_of_or(0, 1), right_of_or(2, 3), right_of_or(0, 0)] == [1, 2, 0]
assert calls == [0, 0]
del calls[:]
assert [returned(0, 1), returned(2, 3), returned(0, 0)] == [1, 2, 0]
assert calls == [0, 0]
del calls[:]
assert [assigned(0, 1), assigned(2, 3)] == [1, 3]
assert calls == [0, 2]
