# Truth tests whose outcome is fixed (`x or True`, `x or 0 or True`, `a and x or True`,
# `(x or True) and y`, `True if a else True`) inside larger values: call arguments, displays,
# chained comparisons, and/or values, nested conditional expressions, comprehensions, lambdas,
# returns, and the tests of if, while and assert statements. 3.7 drops the constant test and
# its jump, so the test before it jumps to its own next instruction and the else value becomes
# code that nothing reaches. Each shape is checked against a reference written with plain
# statements: the same value, and every operand evaluated once, in the source's order.
import itertools

log = []


def s(tag, v):
    log.append(tag)
    return v


def call(*args, **kwargs):
    return args, sorted(kwargs.items())


def in_call(a, b, c):
    return call(s('p', 1), s('v', a) if s('x', b) or True else s('d', c), s('q', 2))


def ref_in_call(a, b, c):
    p = s('p', 1)
    s('x', b)
    v = s('v', a)
    return call(p, v, s('q', 2))


def longer_or_in_list(a, b, c):
    return [s('p', a), s('v', b) if s('x', c) or 0 or True else s('d', a), s('q', c)]


def ref_longer_or_in_list(a, b, c):
    p = s('p', a)
    s('x', c)
    return [p, s('v', b), s('q', c)]


def in_chain(a, b, c):
    return s('p', not a) < (s('v', not b) if s('x', c) or True else s('d', 0)) < s('q', 2)


def ref_in_chain(a, b, c):
    p = s('p', not a)
    s('x', c)
    v = s('v', not b)
    if not p < v:
        return False
    return v < s('q', 2)


def chain_ending_in_value(a, b, c):
    return [s('p', not a) < s('m', 1) < (s('v', 2 * (not b)) if s('x', c) or True else s('d', 0))]


def ref_chain_ending_in_value(a, b, c):
    p = s('p', not a)
    m = s('m', 1)
    if not p < m:
        return [False]
    s('x', c)
    return [m < s('v', 2 * (not b))]


def chain_or_true(a, b, c):
    return [s('p', 1), s('v', a) if s('x', not b) < s('y', 1) < s('z', 2 * (not c)) or True else s('d', 0),
            s('w', c) if not s('u', not a) <= s('t', 1) or True else s('e', 0),
            s('r', b) if (s('o', not c) < s('n', 1) <= s('m', 1) or True) and s('l', a) else s('k', 0)]


def ref_chain_or_true(a, b, c):
    p = s('p', 1)
    x = s('x', not b)
    y = s('y', 1)
    if x < y:
        s('z', 2 * (not c))
    v = s('v', a)
    s('u', not a)
    s('t', 1)
    w = s('w', c)
    o = s('o', not c)
    n = s('n', 1)
    if o < n:
        s('m', 1)
    r = s('r', b) if s('l', a) else s('k', 0)
    return [p, v, w, r]


def and_before_fixed(a, b, c):
    return [s('p', 1), s('v', a) if s('y', b) and (s('x', c) or True) else s('d', c)]


def ref_and_before_fixed(a, b, c):
    p = s('p', 1)
    if s('y', b):
        s('x', c)
        return [p, s('v', a)]
    return [p, s('d', c)]


def fixed_before_and(a, b, c):
    return [s('p', 1), s('v', a) if (s('x', b) or True) and s('y', c) else s('d', 0)]


def ref_fixed_before_and(a, b, c):
    p = s('p', 1)
    s('x', b)
    if s('y', c):
        return [p, s('v', a)]
    return [p, s('d', 0)]


def and_or_fixed(a, b, c):
    return {'k': s('v', a) if s('y', b) and s('x', c) or True else s('d', 0), 'p': s('p', 1)}


def ref_and_or_fixed(a, b, c):
    if s('y', b):
        s('x', c)
    v = s('v', a)
    return {'k': v, 'p': s('p', 1)}


def constant_arms(a, b, c):
    return (call(s('p', a), s('v', b) if (True if s('x', c) else True) else s('d', 0)),
            [({'k': i}.get(s(('v', i), 'k') if (True if s(('x', i), c) else True) else 'z'), i + 1) for i in range(2)])


def ref_constant_arms(a, b, c):
    p = s('p', a)
    s('x', c)
    first = call(p, s('v', b))
    second = []
    for i in range(2):
        s(('x', i), c)
        second.append(({'k': i}.get(s(('v', i), 'k')), i + 1))
    return first, second


def nested(a, b, c):
    return (s('p', 1), (s('v', a) if s('z', b) or True else s('e', 0)) if s('x', c) or True else s('d', 0))


def ref_nested(a, b, c):
    p = s('p', 1)
    s('x', c)
    s('z', b)
    return (p, s('v', a))


def in_or_value(a, b, c):
    return s('p', a) or (s('v', b) if s('x', c) or True else s('d', 0))


def ref_in_or_value(a, b, c):
    p = s('p', a)
    if p:
        return p
    s('x', c)
    return s('v', b)


def keyword_and_subscript(a, b, c):
    d = {0: 'zero', 1: 'one', '': 'empty', 'x': 'ex'}
    return call(k=d[s('v', a) if s('x', b) or True else s('d', 0)], m=s('m', c))


def ref_keyword_and_subscript(a, b, c):
    d = {0: 'zero', 1: 'one', '': 'empty', 'x': 'ex'}
    s('x', b)
    k = d[s('v', a)]
    return call(k=k, m=s('m', c))


def augmented(a, b, c):
    d = {'n': 10}
    d[s('k', 'n')] += 1 if s('x', a) or True else 2
    return d, s('q', b), c


def ref_augmented(a, b, c):
    d = {'n': 10}
    key = s('k', 'n')
    s('x', a)
    d[key] += 1
    return d, s('q', b), c


def comprehension_element(a, b, c):
    return [s('v', i) if s('x', (i, a)) or True else s('d', 0) for i in range(2)], s('q', b), c


def ref_comprehension_element(a, b, c):
    out = []
    for i in range(2):
        s('x', (i, a))
        out.append(s('v', i))
    return out, s('q', b), c


def comprehension_conditions(a, b, c):
    return ([i for i in range(3) if s(('x', i), a) or True],
            [i for i in range(3) if (s(('y', i), b) or 0 or True if s(('c', i), i % 2) else [])],
            {i for i in range(2) if (s(('z', i), c) or True) and s(('w', i), i)})


def ref_comprehension_conditions(a, b, c):
    first = []
    for i in range(3):
        s(('x', i), a)
        first.append(i)
    second = []
    for i in range(3):
        if s(('c', i), i % 2):
            s(('y', i), b)
            second.append(i)
    third = set()
    for i in range(2):
        s(('z', i), c)
        if s(('w', i), i):
            third.add(i)
    return first, second, third


def generator_condition(a, b, c):
    return list(i * 2 for i in range(2) if s(('x', i), a) and s(('y', i), b) or True), c


def ref_generator_condition(a, b, c):
    out = []
    for i in range(2):
        if s(('x', i), a):
            s(('y', i), b)
        out.append(i * 2)
    return out, c


def in_lambda(a, b, c):
    f = lambda: s('v', a) if s('x', b) or True else s('d', c)
    g = lambda: [s('p', 1), s('w', b) if s('y', c) and (s('z', a) or True) else s('e', 0)]
    return f(), g()


def ref_in_lambda(a, b, c):
    s('x', b)
    first = s('v', a)
    p = s('p', 1)
    if s('y', c):
        s('z', a)
        return first, [p, s('w', b)]
    return first, [p, s('e', 0)]


def returned(a, b, c):
    return s('v', a) if s('x', b) or True else s('d', c)


def ref_returned(a, b, c):
    s('x', b)
    return s('v', a)


def if_statement(a, b, c):
    if s('x', a) or True:
        r = s('v', b)
    else:
        r = s('d', c)
    if s('y', b) and (s('z', c) or True):
        r = r, s('w', 1)
    return r


def ref_if_statement(a, b, c):
    s('x', a)
    r = s('v', b)
    if s('y', b):
        s('z', c)
        r = r, s('w', 1)
    return r


def while_and_assert(a, b, c):
    n = 0
    while (s(('x', n), a) or True) and s(('y', n), n < 2):
        n += 1
    assert s('z', b) or True
    return n, c


def ref_while_and_assert(a, b, c):
    n = 0
    while True:
        s(('x', n), a)
        if not s(('y', n), n < 2):
            break
        n += 1
    s('z', b)
    return n, c


def kept_values(a, b, c):
    # The and/or values that keep their operand: no branch is fixed here.
    return [s('x', a) or True, s('y', b) and False, not (s('z', c) or True), call(s('w', a) or True)]


def ref_kept_values(a, b, c):
    x = s('x', a)
    y = s('y', b)
    z = s('z', c)
    w = s('w', a)
    return [x or True, y and False, False, call(w or True)]


shapes = [
    (in_call, ref_in_call),
    (longer_or_in_list, ref_longer_or_in_list),
    (in_chain, ref_in_chain),
    (chain_ending_in_value, ref_chain_ending_in_value),
    (chain_or_true, ref_chain_or_true),
    (and_before_fixed, ref_and_before_fixed),
    (fixed_before_and, ref_fixed_before_and),
    (and_or_fixed, ref_and_or_fixed),
    (constant_arms, ref_constant_arms),
    (nested, ref_nested),
    (in_or_value, ref_in_or_value),
    (keyword_and_subscript, ref_keyword_and_subscript),
    (augmented, ref_augmented),
    (comprehension_element, ref_comprehension_element),
    (comprehension_conditions, ref_comprehension_conditions),
    (generator_condition, ref_generator_condition),
    (in_lambda, ref_in_lambda),
    (returned, ref_returned),
    (if_statement, ref_if_statement),
    (while_and_assert, ref_while_and_assert),
    (kept_values, ref_kept_values),
]

values = [0, 1, '', 'x']
for shape, reference in shapes:
    for a, b, c in itertools.product(values, repeat=3):
        del log[:]
        got = shape(a, b, c)
        got_log = log[:]
        del log[:]
        want = reference(a, b, c)
        assert (got, got_log) == (want, log), (shape.__name__, a, b, c, got, got_log, want, log)
