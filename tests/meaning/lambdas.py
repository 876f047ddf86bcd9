# Lambdas holding conditional expressions, nested ones included.
pick = lambda a, b, c, d, e: a if b else c if d else e
sign = lambda x: 'neg' if x < 0 else 'zero' if x == 0 else 'pos'
first = lambda x: (x if x else None) if x is not None else 'none'


def apply(function, *args):
    return function(*args)


assert pick(1, True, 3, True, 5) == 1
assert pick(1, False, 3, True, 5) == 3
assert pick(1, False, 3, False, 5) == 5
assert [sign(v) for v in (-2, 0, 2)] == ['neg', 'zero', 'pos']
assert first(None) == 'none'
assert first(0) is None
assert first(4) == 4
assert apply(lambda v: 'big' if v > 1 else 'one' if v else 'zero', 2) == 'big'
assert apply(lambda v: 'big' if v > 1 else 'one' if v else 'zero', 1) == 'one'
assert apply(lambda v: 'big' if v > 1 else 'one' if v else 'zero', 0) == 'zero'
