# A chained comparison passed as an argument: the callee stays the function called, and the
# middle operand is evaluated once.
calls = []


def size(x):
    calls.append(x)
    return len(x)


def check(flag, *rest):
    return ('checked', flag) + rest


assert check(size('ab') == size('cd') == 2) == ('checked', True)
assert calls == ['ab', 'cd']
assert check(0, 1 < size('abc') <= 3) == ('checked', 0, True)
assert str(0 < size('') < 5) == 'False'
