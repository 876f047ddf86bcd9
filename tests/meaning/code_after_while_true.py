# A `while True` loop left only by `break` and holding another `while` loop: the code after it
# runs once the loop is left.


def skip_sections(lines):
    # The shape of a reader that skips from a start marker to a stop marker.
    it = iter(lines)
    kept = []
    while True:
        line = next(it)
        if line == 'start':
            while True:
                if next(it) == 'stop':
                    break
        elif not line:
            break
        else:
            kept.append(line)
    kept.append('end')
    return kept


def inner_loop_in_branch(x):
    while True:
        if x:
            while True:
                break
        break
    return 'after'


def inner_loop_with_test(xs):
    it = iter(xs)
    while True:
        x = next(it)
        if x == 1:
            while next(it) != 2:
                pass
        if not x:
            break
    return 'after'


assert skip_sections(['a', 'start', 'x', 'stop', 'b', '']) == ['a', 'b', 'end']
assert inner_loop_in_branch(1) == 'after'
assert inner_loop_in_branch(0) == 'after'
assert inner_loop_with_test([1, 3, 2, 0]) == 'after'
