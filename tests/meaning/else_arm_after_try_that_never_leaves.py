# An if whose first arm ends with a try statement that never goes on past it (its finally
# code, or every clause, returns): the if's else arm (or, inside an except clause, the end of
# that clause) follows the try statement in the byte-code and must stay where it is, not be
# taken into the handler.

log = []


def finally_returns_in_both(x):
    if x > 3:
        try:
            try:
                pass
            finally:
                return x
        except:
            try:
                pass
            finally:
                return x
            if not x:
                pass
    else:
        for i in range(2):
            log.append(i)


def finally_returns(x):
    if x > 3:
        try:
            log.append('body')
        finally:
            return -x
    else:
        log.append('else')
        x += 1
    return x


def clauses_return(x):
    if x:
        try:
            return 1 // x
        except ZeroDivisionError:
            return 'zero'
    else:
        log.append('else')
        return 'falsy'


def clause_after_if_around_try(x):
    try:
        log.append(1 // x)
    except ZeroDivisionError:
        if x is None:
            try:
                pass
            finally:
                return x
    except:
        log.append('bare')
    return 'after'


for value, result, logged in ((5, 5, []), (1, None, [0, 1])):
    del log[:]
    assert finally_returns_in_both(value) == result, value
    assert log == logged, (value, log)
for value, result, logged in ((5, -5, ['body']), (1, 2, ['else'])):
    del log[:]
    assert finally_returns(value) == result, value
    assert log == logged, (value, log)
del log[:]
assert clause_after_if_around_try(0) == 'after' and log == []
assert clause_after_if_around_try('a') == 'after' and log == ['bare']
del log[:]
assert clauses_return(2) == 0 and clauses_return(0) == 'falsy' and log == ['else']
