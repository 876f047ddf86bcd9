# Negations as values keep their exact value: `not not x` is a bool, `not a and b` is False or b.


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


assert double_not('text') is True
assert double_not('') is False
assert double_not([]) is False
assert not_and(True, 'b') is False
assert not_and(False, 'b') == 'b'
assert not_or(True, 'b') == 'b'
assert not_or(0, 'b') is True
assert condition(1) == 'yes'
assert condition(0) == 'no'
