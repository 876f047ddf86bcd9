# `and`/`or` values whose operands are conditional expressions (and the other way round) give
# the same object as the source in every combination.
import itertools


def or_of_conditional(a, b, c):
    return a or (b if c else a)


def conditional_of_and_or(a, b, c):
    return (a and b) if c else (b or a)


def conditional_of_conditional(a, b, c):
    return (a if b else c) if a else b


def reference_or_of_conditional(a, b, c):
    if a:
        return a
    if c:
        return b
    return a


def reference_conditional_of_and_or(a, b, c):
    if c:
        return a and b
    return b or a


def reference_conditional_of_conditional(a, b, c):
    if a:
        if b:
            return a
        return c
    return b


values = [0, 1, '', 'x']
for a, b, c in itertools.product(values, repeat=3):
    for f, reference in ((or_of_conditional, reference_or_of_conditional),
                         (conditional_of_and_or, reference_conditional_of_and_or),
                         (conditional_of_conditional, reference_conditional_of_conditional)):
        got, want = f(a, b, c), reference(a, b, c)
        assert got == want and type(got) is type(want), (f.__name__, a, b, c, got, want)
