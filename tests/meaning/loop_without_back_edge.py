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
