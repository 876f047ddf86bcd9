# Loops whose body never reaches the loop's end (no back edge) stay loops.


def w(a, b, y):
    while a:
        if b:
            break
        return y
    return 'after'


def first_true(items):
    for x in items:
        if x:
            return x
        break
    return 'none'


def only_continue(items):
    seen = []
    for x in items:
        try:
            seen.append(10 // x)
            continue
        except ZeroDivisionError:
            pass
        break
    return seen


assert w(True, False, 'y') == 'y'
assert w(True, True, 'y') == 'after'
assert w(False, False, 'y') == 'after'
assert first_true([3, 0]) == 3
assert first_true([0, 3]) == 'none'
assert first_true([]) == 'none'
assert only_continue([1, 2, 0, 5]) == [10, 5]
assert only_continue([]) == []


def returning_while_with_else(x, limit):
    # The body always returns, so the loop has no jump back; its else clause starts with an if,
    # whose test begins at the loop's POP_BLOCK. The else clause runs once, not in a loop.
    n = 0
    while n < limit:
        n += 1
        return ('body', x)
    else:
        if x is None:
            x = 'none'
        else:
            x = x * 2
    return ('after', x)


assert returning_while_with_else(3, 1) == ('body', 3)
assert returning_while_with_else(3, 0) == ('after', 6)
assert returning_while_with_else(None, 0) == ('after', 'none')
