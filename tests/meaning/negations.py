# Negations as values keep their exact value: `not not x` is a bool, `not a and b` is False or b.
# In conditions a negation over and/or stays outside it where it would land on a comparison by
# is or in (3.7 compiles `not a in b` as `a not in b`, another byte-code).


def double_not(x):
    return not not x


def not_and(a, b):
    return not a and b


def not_or(a, b):
    return not a or b


def condition(x):
    if not not x:
        return 'yes'
    return 'no'


def not_both(v):
    if not (isinstance(v, int) and v in (0, 1)):
        return 'bad'
    return 'sign'


def not_all(code, arg):
    if not (code & 32 and arg[0] is StopIteration and arg[2] is None):
        return 'raise'
    return 'stop'


def not_either(a, b):
    while not (a or b is None):
        b = None
    return b


assert double_not('text') is True
assert double_not('') is False
assert double_not([]) is False
assert not_and(True, 'b') is False
assert not_and(False, 'b') == 'b'
assert not_or(True, 'b') == 'b'
assert not_or(0, 'b') is True
assert condition(1) == 'yes'
assert condition(0) == 'no'
assert [not_both(v) for v in (0, 1, 2, '0')] == ['sign', 'sign', 'bad', 'bad']
assert not_all(32, (StopIteration, 0, None)) == 'stop'
assert [not_all(0, (StopIteration, 0, None)), not_all(32, (KeyError, 0, None)), not_all(32, (StopIteration, 0, 1))] == ['raise'] * 3
assert not_either(0, 5) is None and not_either(1, 5) == 5
