# An else after an arm that returns: flat or nested, as the last statement or before dead
# code, in elif chains and inside other arms. Each function must return what it did, and,
# compiled again, give the byte-code it had (the round trip's expectations,
# tests/roundtrip/meaning.expected, hold that).


def final(c):
    if c:
        return 1
    else:
        return 2


def chain(a, b):
    if a:
        return 1
    elif b:
        return 2
    else:
        return 3


def flat(a, b):
    if a:
        return 1
    if b:
        return 2
    return 3


def between(a, b, log):
    if a:
        return 1
    log.append('between')
    if b:
        return 2
    else:
        return 3


def nested(a, b, c):
    if a:
        if b:
            if c:
                return 1
            else:
                return 2
        else:
            return 3
    else:
        return 4


def bare(c):
    if c:
        return 1
    else:
        return


def tail(c, log):
    if c:
        return 1
    else:
        log.append('else')
        return 2
    log.append('dead')


def loop(xs):
    for x in xs:
        if x > 2:
            return x
        else:
            xs = xs[1:]
    return None


assert [final(True), final(False)] == [1, 2]
assert [chain(1, 0), chain(0, 1), chain(0, 0)] == [1, 2, 3]
assert [flat(1, 0), flat(0, 1), flat(0, 0)] == [1, 2, 3]
log = []
assert [between(1, 0, log), between(0, 1, log), between(0, 0, log)] == [1, 2, 3]
assert log == ['between', 'between']
assert [nested(a, b, c) for a in (1, 0) for b in (1, 0) for c in (1, 0)] == [1, 2, 3, 3, 4, 4, 4, 4]
assert [bare(True), bare(False)] == [1, None]
log = []
assert [tail(True, log), tail(False, log)] == [1, 2]
assert log == ['else']
assert [loop([1, 5, 2]), loop([1, 2])] == [5, None]
