# What the optimiser leaves of a statement written after a return: it drops the instructions up
# to the first jump target inside the statement, and the rest stays, taking values that no
# instruction computes any more (the tuple's first items, the called function, the chain's
# copy, the exception of a handler, the iterator of a loop). Each kind of remnant stands after a
# return in a function, and again inside a for and a while body, a try body and clause, a with
# body, an if arm, a method, a generator and a nested function. The decompiled text must be
# Python: a remnant never runs, so it goes, and what it leaves stays (the lambdas and defs it
# made, and the locals it alone binds, which stay local: a read of one elsewhere still fails).
# The live statements around it must keep their meaning.

G, H = 3, 0
log = []


def s(tag, value):
    log.append(tag)
    return value


# The kinds of remnant, each after `return tag`.
def lone_return(a, b):
    return 'lone_return'
    return a and b


def tuple_tail(a, b, c):
    return 'tuple_tail'
    return (a or b, c, 7)


def tuple_tail_with_name(a, b):
    return 'tuple_tail_with_name'
    return (G if a else b, G)


def call_tail(a, b):
    return 'call_tail'
    return s(a and b, 2)


def list_in_call_tail(a, b):
    return 'list_in_call_tail'
    return len([a, b or a])


def chain_tail(a, b, c):
    return 'chain_tail'
    return a < b <= c


def chain_in_tuple_tail(a, b, c):
    return 'chain_in_tuple_tail'
    return (a, b < c < 5, c)


def expression_statement_tail(a, b):
    return 'expression_statement_tail'
    print(a and b, 3)


def store_tail(a, b):
    return 'store_tail'
    v = (a or b) // 2


def unpacking_tail(a, b):
    return 'unpacking_tail'
    p, (q, r) = a and b


def raise_tail(a, b):
    return 'raise_tail'
    raise ValueError(a and b)


def attribute_store_tail(a, b):
    return 'attribute_store_tail'
    a.x = b or a


def subscript_tail(a, b):
    return 'subscript_tail'
    a[b or 0] = 1


def try_tail(a, b):
    return 'try_tail'
    try:
        x = a and b
    except ZeroDivisionError:
        print('z')


def try_finally_tail(a, b):
    return 'try_finally_tail'
    try:
        x = a and b
    finally:
        print('f')


def for_tail(a):
    return 'for_tail'
    for i in range(3):
        log.append(i)


def while_tail(a):
    return 'while_tail'
    while a:
        a -= 1


def conditional_statement_tail(a, b):
    return 'conditional_statement_tail'
    if (a if b else 2) > 1:
        print('yes')
    else:
        print('no')


def lambda_in_tail(a, b):
    return 'lambda_in_tail'
    return (a and b, lambda q, r=a: q + r, lambda: 2)


def comprehension_in_tail(a, b):
    return 'comprehension_in_tail'
    return (a or b, [i for i in range(b)], {i for i in a})


def def_with_default_tail(a, b):
    return 'def_with_default_tail'

    def h(x=(a and b)):
        return x


def remnant_then_whole_statements(a, b):
    return 'remnant_then_whole_statements'
    print(a and b)
    c = 5
    print(c)


def after_return_after_raise(a, b):
    raise KeyError('after_return_after_raise')
    print(a)
    return a
    return (a and b, 1)


def after_finally_that_raises(a, b):
    try:
        log.append('try')
    finally:
        if a:
            raise KeyError('after_finally_that_raises')
        else:
            raise ValueError
    return a
    return (a, a or b)


def handlers_after_return_after_raise(x):
    raise KeyError('handlers_after_return_after_raise')
    try:
        return 3
    except ZeroDivisionError:
        x += 1
    except:
        x -= 1
    else:
        return 5


def raised(call):
    try:
        call()
    except Exception as e:
        return type(e).__name__, str(e)


# The contexts: a remnant after a return inside other statements.
def in_for(seq):
    out = []
    for i in seq:
        out.append(i)
        if i > 1:
            return out
            return (i, out and i)
        out.append(-i)
    return out


def in_while(n):
    k = 0
    while k < n:
        k += 1
        if k == 2:
            return k
            print(k and n, k)
    return -1


def in_try_body(d):
    try:
        return d['k']
        return (d, d and 1, None)
    except KeyError:
        return 'missing'


def in_handler(d):
    try:
        return d['k']
    except KeyError:
        return 'missing'
        return (d, d and 1, d, None)


def in_handler_with_name(d):
    try:
        return d['k']
    except KeyError as e:
        return type(e).__name__
        return (d, e and 1, d, None)


def in_finally_body(d):
    try:
        d.append(1)
    finally:
        d.append(2)
    return d
    return (d, d and 1)


class Cm:
    def __enter__(self):
        log.append('enter')
        return self

    def __exit__(self, *exc):
        log.append('exit')


def in_with(cm):
    with cm:
        return 'in_with'
        print(cm and 2, 3)


def in_if_arm(c):
    if c:
        return 'yes'
        return (c, c or 1)
    return 'no'


def in_elif_arm(c):
    if c == 1:
        return 'one'
    elif c == 2:
        return 'two'
        print(c and c, c)
    else:
        return 'other'


def in_nested_loops(rows):
    total = 0
    for row in rows:
        for x in row:
            if x < 0:
                return total
                total += (x or 1) * 2
            total += x
    return total


def in_generator(n):
    for i in range(n):
        yield i
        if i == 1:
            return
            yield (i, i and n)


def outer(a):
    def inner(b):
        return a + b
        return (a, b or a)
    return inner(1)
    return (a, a and inner)


class K:
    def method(self, v):
        return v * 2
        return (self, v and self.x)

    @staticmethod
    def static(v):
        return v + 1
        return [v, v or 1]


# Locals that only a remnant binds stay local.
remnant_local = 'module'


def cell_bound_only_in_remnant(c):
    def read():
        try:
            return remnant_local
        except NameError:
            return 'unbound'
    return read()
    remnant_local = (c and 1) + 2


def local_bound_only_in_remnant(c):
    try:
        y = remnant_local
    except NameError as e:
        y = type(e).__name__
    return y
    remnant_local = (c or 2) * 3


def local_unpacked_only_in_remnant(c):
    try:
        y = remnant_local
    except NameError as e:
        y = type(e).__name__
    return y
    first, remnant_local = c and (1, 2)


cases = [
    (lone_return(1, 2), 'lone_return'),
    (tuple_tail(1, 2, 3), 'tuple_tail'),
    (tuple_tail_with_name(1, 2), 'tuple_tail_with_name'),
    (call_tail(1, 2), 'call_tail'),
    (list_in_call_tail(1, 2), 'list_in_call_tail'),
    (chain_tail(1, 2, 3), 'chain_tail'),
    (chain_in_tuple_tail(1, 2, 3), 'chain_in_tuple_tail'),
    (expression_statement_tail(1, 2), 'expression_statement_tail'),
    (store_tail(1, 2), 'store_tail'),
    (unpacking_tail(1, 2), 'unpacking_tail'),
    (raise_tail(1, 2), 'raise_tail'),
    (attribute_store_tail(1, 2), 'attribute_store_tail'),
    (subscript_tail(1, 2), 'subscript_tail'),
    (try_tail(1, 2), 'try_tail'),
    (try_finally_tail(1, 2), 'try_finally_tail'),
    (for_tail(1), 'for_tail'),
    (while_tail(1), 'while_tail'),
    (conditional_statement_tail(1, 2), 'conditional_statement_tail'),
    (lambda_in_tail(1, 2), 'lambda_in_tail'),
    (comprehension_in_tail(1, 2), 'comprehension_in_tail'),
    (def_with_default_tail(1, 2), 'def_with_default_tail'),
    (remnant_then_whole_statements(1, 2), 'remnant_then_whole_statements'),
    (raised(lambda: after_return_after_raise(1, 2)), ('KeyError', "'after_return_after_raise'")),
    (raised(lambda: after_finally_that_raises(1, 2)), ('KeyError', "'after_finally_that_raises'")),
    (raised(lambda: handlers_after_return_after_raise(1)), ('KeyError', "'handlers_after_return_after_raise'")),
    (in_for([1, 2, 3]), [1, -1, 2]),
    (in_while(5), 2),
    (in_while(1), -1),
    (in_try_body({'k': 4}), 4),
    (in_try_body({}), 'missing'),
    (in_handler({}), 'missing'),
    (in_handler({'k': 5}), 5),
    (in_handler_with_name({}), 'KeyError'),
    (in_finally_body([]), [1, 2]),
    (in_with(Cm()), 'in_with'),
    (in_if_arm(1), 'yes'),
    (in_if_arm(0), 'no'),
    (in_elif_arm(1), 'one'),
    (in_elif_arm(2), 'two'),
    (in_elif_arm(3), 'other'),
    (in_nested_loops([[1, 2], [3, -1, 5]]), 6),
    (in_nested_loops([[1], [2]]), 3),
    (list(in_generator(5)), [0, 1]),
    (outer(2), 3),
    (K().method(4), 8),
    (K.static(4), 5),
    (cell_bound_only_in_remnant(1), 'unbound'),
    (local_bound_only_in_remnant(1), 'UnboundLocalError'),
    (local_unpacked_only_in_remnant(1), 'UnboundLocalError'),
]
for got, expected in cases:
    assert got == expected, (got, expected)
assert log == ['try', 'enter', 'exit'], log
