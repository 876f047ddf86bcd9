# Except clauses whose bodies return or raise: every clause stays a clause of its try, and the
# code after the try stays after it.

def typed_after_return(x):
    try:
        r = 10 // x
    except ZeroDivisionError:
        return 'zero'
    except TypeError as e:
        return 'type'
    return r

def bare_after_return(x):
    try:
        r = 10 // x
    except ZeroDivisionError:
        return 'zero'
    except:
        return 'other'
    return r

assert typed_after_return(0) == 'zero'
assert typed_after_return('a') == 'type'
assert typed_after_return(5) == 2
assert bare_after_return(0) == 'zero'
assert bare_after_return('a') == 'other'
assert bare_after_return(5) == 2


done_calls = []
def done(y):
    done_calls.append(y)

def bare_returns(x):
    try:
        y = 10 // x
    except:
        return 0
    done(y)
    return y + 1

def typed_raises_bare_returns(x):
    try:
        y = 10 // x
    except ZeroDivisionError:
        raise ValueError('zero')
    except:
        return -1
    done(y)
    return y + 1

def bare_returns_in_loop(x):
    for i in range(3):
        try:
            y = 10 // x
        except:
            return 0
        done(y)
    return y

assert bare_returns(5) == 3
assert bare_returns(0) == 0
assert done_calls == [2]
assert typed_raises_bare_returns(5) == 3
assert typed_raises_bare_returns('a') == -1
try:
    typed_raises_bare_returns(0)
except ValueError:
    pass
else:
    raise AssertionError('typed_raises_bare_returns(0) should raise')
assert bare_returns_in_loop(5) == 2
assert bare_returns_in_loop(0) == 0


def returns_with_else(x):
    try:
        y = 10 // x
    except ZeroDivisionError:
        return 'zero'
    except:
        raise
    else:
        done(y)
    return y


del done_calls[:]
assert returns_with_else(5) == 2
assert done_calls == [2]
assert returns_with_else(0) == 'zero'
try:
    returns_with_else('a')
except TypeError:
    pass
else:
    raise AssertionError('returns_with_else(a) should raise')
