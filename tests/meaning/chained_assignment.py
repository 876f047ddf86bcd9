# Chained assignment evaluates its value once and binds the same object to every target.
calls = []


def make():
    calls.append(1)
    return []


a = b = make()
assert a is b
assert len(calls) == 1


class Box:
    pass


def targets():
    box = Box()
    table = {}
    box.item = table['k'] = first, second = last = iter_values = make_pair()
    return box, table, first, second, last, iter_values


def make_pair():
    calls.append(2)
    return (1, 2)


box, table, first, second, last, pair = targets()
# Identity checked pairwise: a chained comparison is a family of its own.
assert box.item is pair
assert table['k'] is pair
assert last is pair
assert (first, second) == (1, 2)
assert calls == [1, 2]

it = iter(range(10))
start = end = next(it)
assert (start, end) == (0, 0)
assert next(it) == 1
