# A bare `except:` whose body returns ends there: the code after the `try` runs on the normal
# path only.
done_calls = []


def done(y):
    done_calls.append(y)


def f(x):
    try:
        y = 10 // x
    except:
        return 0
    done(y)
    return y + 1


def g(x):
    try:
        y = 10 // x
    except:
        raise KeyError(x)
    return y * 2


assert f(5) == 3
assert f(0) == 0
assert done_calls == [2]
assert g(2) == 10
try:
    g(0)
except KeyError:
    pass
else:
    raise AssertionError('g(0) did not raise')
