# assert statements in a function, a class body and the module, with and without a message,
# over and/or tests, comparisons and negations; and a written `raise AssertionError` in a
# class body, which loads the name as a written name does and must stay a raise. Each must
# behave as it did, and, compiled again, give the byte-code it had (the round trip's
# expectations, tests/roundtrip/meaning.expected, hold that).


def check(x, a, b):
    assert x
    assert a or b, 'a or b'
    assert not (a and b), ('both', a, b)
    assert a is not None
    assert x == 1, x
    return 'ok'


class Checked:
    limit = 3
    assert limit > 2, 'limit'


class Written:
    ok = True
    if not ok:
        raise AssertionError('written')


def failure(*args):
    try:
        check(*args)
    except AssertionError as e:
        return e.args
    return None


assert check(1, 1, 0) == 'ok'
assert check(1, 0, 1) == 'ok'
assert failure(0, 1, 0) == ()
assert failure(1, 0, 0) == ('a or b',)
assert failure(1, 1, 1) == (('both', 1, 1),)
assert failure(2, 1, 0) == (2,)
assert Checked.limit == 3 and Written.ok

try:
    assert Checked.limit < 0, Checked.limit
except AssertionError as e:
    assert e.args == (3,)
else:
    raise SystemExit('the module-level assert did not fail')
