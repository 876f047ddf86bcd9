# try/except/else: the else code never runs on the handled path, whatever the try body ends
# with and however the handlers leave.

calls = []
def a(v):
    if v == 1:
        raise KeyError(v)
    if v == 2:
        raise ValueError(v)
    return 'a'
def b():
    calls.append('b')
def c():
    calls.append('c')

def body_returns(v):
    try:
        return a(v)
    except KeyError:
        pass
    else:
        b()
    c()

def else_break_in_loop(vals):
    it = iter(vals)
    n = 0
    while 1:
        n += 1
        try:
            a(next(it))
        except KeyError:
            pass
        else:
            break
    return n

assert body_returns(0) == 'a' and calls == []
assert body_returns(1) is None and calls == ['c'], calls
assert else_break_in_loop([1, 1, 0, 1]) == 3
assert else_break_in_loop([0]) == 1


def typed_pass_bare_returns(v):
    try:
        a(v)
    except KeyError:
        pass
    except:
        return 'bare'
    else:
        b()
    c()

def for_else_continue(vals):
    out = []
    for v in vals:
        try:
            a(v)
        except KeyError:
            out.append('k')
            continue
        else:
            out.append('ok')
        out.append('after')
    return out

def nested_try_in_else(v):
    try:
        a(v)
    except KeyError:
        r = 'k'
    else:
        try:
            a(v + 1)
        except KeyError:
            r = 'inner'
        else:
            r = 'both'
    return r

del calls[:]
assert typed_pass_bare_returns(0) is None and calls == ['b', 'c'], calls
del calls[:]
assert typed_pass_bare_returns(1) is None and calls == ['c'], calls
del calls[:]
assert typed_pass_bare_returns(2) == 'bare' and calls == []
assert for_else_continue([0, 1, 0]) == ['ok', 'after', 'k', 'ok', 'after']
assert nested_try_in_else(1) == 'k'
assert nested_try_in_else(0) == 'inner'
assert nested_try_in_else(5) == 'both'
