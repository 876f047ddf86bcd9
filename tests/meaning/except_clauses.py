# Typed `except` clauses after a clause that returns or raises stay clauses of their `try`.


def f(x):
    try:
        r = 10 // x
    except ZeroDivisionError:
        return 'zero'
    except TypeError as e:
        return 'type %s' % type(e).__name__
    return r


def g(x):
    try:
        r = 10 // x
    except ZeroDivisionError:
        raise ValueError('zero')
    except:
        return 'other'
    return r


assert f(5) == 2
assert f(0) == 'zero'
assert f('a') == 'type TypeError'
assert g(5) == 2
assert g('a') == 'other'
try:
    g(0)
except ValueError as error:
    assert str(error) == 'zero'
else:
    raise AssertionError('g(0) did not raise')
