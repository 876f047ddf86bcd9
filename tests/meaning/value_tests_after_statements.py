# Tests whose value is computed with branches of its own (an and/or inside a tuple or a call, a
# conditional expression, a chained comparison), standing after a statement: after an
# assignment, after `if ...: return`, after a loop and in a loop's else clause, first in a for
# loop's body and in a try body, in a `while 1` loop, and as the operand of a longer chain or a
# conditional expression's test.
# Every operand logs itself, so the decompiled program must evaluate the same operands in the
# same order, as often; the else arm's statement must run once per failing test.

import itertools

log = []


def v(tag, x):
    log.append(tag)
    return x


def after_assignment(a, p, q):
    n = 0
    if a and (p and v('p', q),):
        n += 1
    else:
        log.append('else')
    return n


def after_return_arm(a, p, q, h):
    k = 0
    while 1:
        k += 1
        if k > 2 or h:
            return k
        if v('a', a) and s(p or q):
            log.append('then')
        else:
            log.append('else')


def s(x):
    log.append('s')
    return x


def first_in_for_body(a, p, q):
    for i in range(2):
        if a and s(p or i):
            log.append('then')
        elif q:
            continue
        else:
            log.append('else')


def after_loops(a, p, q):
    n = 0
    while n < 1:
        n += 1
    else:
        for i in range(2):
            log.append(i)
        if not a or s(p or q):
            log.append('then')
    while n < 2:
        n += 1
    if a and s(q or p):
        log.append('last')


def in_try_body(a, b, c, x):
    try:
        if v('a', a) < v('b', b) <= c < (v('d', 1) if a != b != c else 2 if x else 0):
            log.append('then')
    except TypeError:
        log.append('error')


def assert_of_chain(a, b, m, y):
    del log[:]
    assert v('g', 0) != [1 if a < v('b', b) <= m < 9 and y else 2], 'never'
    return list(log)


def chain_operands(a, b, c, d):
    return v('r', 0) == ('T' if a >= (b if d else c) > (c if d else b) else 'F')


def run(function, *args):
    del log[:]
    try:
        result = function(*args)
    except Exception as e:
        result = type(e).__name__
    return result, list(log)


def expected_after_assignment(a, p, q):
    logged = []
    if a and p:
        logged.append('p')
    return (1, logged) if a else (0, logged + ['else'])


for a, p, q in itertools.product((0, 1), repeat=3):
    n, logged = expected_after_assignment(a, p, q)
    assert run(after_assignment, a, p, q) == (n, logged), (a, p, q)
    for h in (0, 1):
        want = []
        for k in (1, 2, 3):
            if k > 2 or h:
                break
            want.append('a')
            if a:
                want.append('s')
            want.append('then' if a and (p or q) else 'else')
        assert run(after_return_arm, a, p, q, h) == (min(3, 1 if h else 3), want), (a, p, q, h)
    want = []
    for i in range(2):
        if a:
            want.append('s')
        if a and (p or i):
            want.append('then')
        elif not q:
            want.append('else')
    assert run(first_in_for_body, a, p, q) == (None, want), (a, p, q)
    want = [0, 1] + (['s'] if a else []) + (['then'] if not a or p or q else [])
    want += (['s'] if a else []) + (['last'] if a and (p or q) else [])
    assert run(after_loops, a, p, q) == (None, want), (a, p, q)

for a, b, c, x in itertools.product((0, 1, 2), (0, 1, 2), (1, 2), (0, 1)):
    want = ['a', 'b']
    holds = a < b <= c
    if holds:
        if a != b != c:
            want.append('d')
            last = 1
        else:
            last = 2 if x else 0
        holds = c < last
    assert run(in_try_body, a, b, c, x) == (None, want + (['then'] if holds else [])), (a, b, c, x)

for a, b, m, y in itertools.product((0, 3), (1, 2), (2, 9), (0, 1)):
    assert assert_of_chain(a, b, m, y) == ['g', 'b'], (a, b, m, y)

for a, b, c, d in itertools.product((0, 1, 2), repeat=4):
    assert run(chain_operands, a, b, c, d) == (False, ['r']), (a, b, c, d)
