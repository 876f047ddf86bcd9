# The else clause of a test with a fixed outcome is never run, and the compiler keeps it; a
# return in it (in a finally clause, or after a try statement) leaves what the optimiser kept of
# the statement after it, which may take values that were never computed. That leftover was
# built on the values the statements before it left (a finally clause's), instead of apart
# from them, and came back as forms that are not Python.
log = []


def g(v):
    log.append(('g', v))
    return v


def after_finally(a, b, c):
    if a or True:
        log.append('then')
    else:
        try:
            g(1)
        except ZeroDivisionError:
            g(2)
        finally:
            return 14
        print(g(a if b else c))
    return 1


def after_try_except(a, b, c):
    if a or True:
        pass
    else:
        try:
            g(1 // a)
        except ZeroDivisionError:
            g(2)
        return 14
        print(g(a if b else c))
    log.append('after')
    return 2


def closure_after_finally(a, b):
    if a or True:
        log.append(a)
    else:
        try:
            g(1)
        finally:
            return 7

        def inner(p):
            nonlocal a
            a -= p
            return a
        print(inner(a if b else 3))
    return a


def loop_else_in_clause(a, b):
    if b or True:
        log.append('loop')
    else:
        for i in range(a):
            g(i)
        else:
            return 5
            g(a if b else 0)
        log.append('dead')
    return a


def run(function, *arguments):
    del log[:]
    result = function(*arguments)
    return result, list(log)


for a in (0, 1):
    for b in (0, 1):
        assert run(after_finally, a, b, 3) == (1, ['then'])
        assert run(after_try_except, a, b, 3) == (2, ['after'])
        assert run(closure_after_finally, a, b) == (a, [a])
        assert run(loop_else_in_clause, a + 2, b) == (a + 2, ['loop'])
