# A finally clause holding a try whose clause holds another try whose only clause returns: the
# innermost handler has no closing END_FINALLY, so the next POP_EXCEPT and END_FINALLY close
# the clauses around it. The function's closing `return None` after the finally code is never
# reached; inside the finally code it would replace the value the try body returns.
log = []


def f(x):
    try:
        return x
    finally:
        try:
            log.append(1 // x)
        except ZeroDivisionError:
            try:
                log.append(-1)
            except:
                return x


assert f(1) == 1 and log == [1]
del log[:]
assert f(0) == 0 and log == [-1]


# The same inner shape, with dead code after the return, in a handler with an else clause:
# the else clause starts after the handler's own END_FINALLY.
def g(x):
    try:
        log.append(1 // x)
    except:
        try:
            log.append(-1)
        except:
            return x
            while x:
                raise KeyError
    else:
        log.append(2)
        try:
            log.append(3)
        finally:
            return 7
    return 8


del log[:]
assert g(1) == 7 and log == [1, 2, 3]
del log[:]
assert g(0) == 8 and log == [-1]
