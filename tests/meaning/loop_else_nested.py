# `else` on `for` and `while` with nested loops, `break` and `continue`.


def find(paths, names):
    for p in paths:
        for n in names:
            if n == p:
                break
        else:
            continue
        break
    else:
        return None
    return p


def countdown(n, stop):
    seen = []
    while n > 0:
        if n == stop:
            break
        seen.append(n)
        n -= 1
    else:
        seen.append('done')
    return seen


assert find(['a', 'b'], ['b', 'c']) == 'b'
assert find(['x'], ['y']) is None
assert find([], ['y']) is None
assert countdown(3, 0) == [3, 2, 1, 'done']
assert countdown(3, 2) == [3]
