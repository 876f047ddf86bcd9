# While loops whose body never goes back to the head (return, raise, break, or continue inside
# try/except as the only way back) stay loops.

def w1(a, b, y):
    while a:
        if b:
            break
        return y
    return 'after'

def w2(b, y):
    while True:
        if b:
            break
        return y
    return 'after'

def w3(a, y):
    while a:
        raise ValueError(y)
    return 'after'

def w4(a, b, y):
    while a and b:
        return y
    else:
        y = 2
    return 'after'

def w5(items):
    it = iter(items)
    while it:
        try:
            x = next(it)
            continue
        except StopIteration:
            pass
        break
    return 'done'
def c1(vals):
    out = []
    it = iter(vals)
    while True:
        try:
            v = next(it)
            out.append(10 // v)
            continue
        except ZeroDivisionError:
            return out, 'zero'
        except StopIteration:
            return out, 'end'

def c2(vals):
    out = []
    for v in vals:
        try:
            out.append(10 // v)
            continue
        except ZeroDivisionError:
            return out
    return None

def c3(n):
    while n:
        n -= 1
        if n == 5:
            return 'five'
        raise ValueError(n)

assert c1([1, 2, 0]) == ([10, 5], 'zero')
assert c1([1]) == ([10], 'end')
assert c2([1, 0, 2]) == [10]
assert c2([1]) is None
assert c3(6) == 'five'
assert c3(0) is None
try:
    c3(3)
except ValueError:
    pass
else:
    raise AssertionError
