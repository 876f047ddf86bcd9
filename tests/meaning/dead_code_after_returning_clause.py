# Code after a `return` at the end of an except clause is kept by the compiler (it ends with
# the clause's exit), though nothing reaches it. It stays in the clause: placed after the
# `try`, it would run whenever another clause goes on.
log = []


def f(x):
    try:
        log.append(1)
        if x:
            raise ValueError
    except ValueError:
        try:
            log.append(10 // (x - 1))
        except ZeroDivisionError:
            x -= 1
        except:
            return x
            if x % 2 == 0:
                x -= 1
            x -= 100
    log.append(3)
    return x


assert f(0) == 0 and log == [1, 3]
del log[:]
assert f(1) == 0 and log == [1, 3]
del log[:]
assert f(2) == 2 and log == [1, 10, 3]


# Dead code holding try statements after a clause's return: the optimiser drops part of them
# (a finally clause's setup), and what it keeps, END_FINALLY included, stays in the clause.
def g(x):
    try:
        log.append(1 // x)
    except:
        return 4
        try:
            x -= 1
        finally:
            x -= 1
        try:
            return 5
        except:
            log.append(3)
    log.append(6)
    return x


del log[:]
assert g(0) == 4 and log == []
assert g(2) == 2 and log == [0, 6]
