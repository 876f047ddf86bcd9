# An except clause whose last statement is a try statement that never goes on (its body, or
# its else clause, and every one of its handlers return or raise), followed by more clauses:
# the later clauses came back as code after the whole statement, so they ran after a try body
# that raised nothing, and the exceptions they were meant to catch went on.


def divide(x):
    return 1 // (x % 3)


def bare_after(x, log):
    try:
        log.append(divide(x))
    except ZeroDivisionError:
        try:
            return 6 // x
        except:
            return 'inner'
    except:
        log.append('bare')
    return 'end'


def typed_after(x, log):
    try:
        log.append(divide(x))
    except ZeroDivisionError:
        try:
            return 6 // x
        except ZeroDivisionError:
            return 'zero'
        except:
            return 'other'
    except TypeError:
        log.append('type')
    else:
        log.append('no error')
    return 'end'


def finally_after(x, log):
    try:
        log.append(divide(x))
    except ZeroDivisionError:
        try:
            return 6 // x
        except ZeroDivisionError:
            raise KeyError(x)
        finally:
            log.append('finally')
    except:
        try:
            pass
        finally:
            log.append('bare')
    return 'end'


def in_loop(xs, log):
    for x in xs:
        try:
            log.append(divide(x))
        except ZeroDivisionError:
            try:
                log.append(6 // x)
                continue
            except ZeroDivisionError:
                break
            except:
                continue
        except:
            log.append('bare')
        log.append('after')
    return log


log = []
assert bare_after(1, log) == 'end' and log == [1]
log = []
assert bare_after(3, log) == 2 and log == []
log = []
assert bare_after(0, log) == 'inner' and log == []
log = []
assert bare_after(None, log) == 'end' and log == ['bare']

log = []
assert typed_after(1, log) == 'end' and log == [1, 'no error']
log = []
assert typed_after(3, log) == 2 and log == []
log = []
assert typed_after(0, log) == 'zero' and log == []
log = []
assert typed_after('a', log) == 'end' and log == ['type']


class Odd:
    def __mod__(self, other):
        raise ValueError(other)


try:
    typed_after(Odd(), [])
except ValueError:
    pass
else:
    raise AssertionError('ValueError expected')

log = []
assert finally_after(1, log) == 'end' and log == [1]
log = []
assert finally_after(3, log) == 2 and log == ['finally']
log = []
try:
    finally_after(0, log)
except KeyError:
    assert log == ['finally']
else:
    raise AssertionError('KeyError expected')
log = []
assert finally_after(None, log) == 'end' and log == ['bare']

assert in_loop([1, 3, None, 4, 0, 1], []) == [1, 'after', 2, 'bare', 'after', 1, 'after']
