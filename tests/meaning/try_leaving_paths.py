# A try statement whose clauses leave (return, or go back to the loop's head) ends where its own
# code ends: the code after it, or after the statement that holds it (an `else` too), runs on
# the other paths, and an exception that no clause matches goes on.
log = []


def if_try_except(a):
    if a:
        try:
            return 1
        except:
            return 0
    return 2


def if_try_finally(a):
    if a:
        try:
            log.append('body')
        finally:
            return 'finally'
    log.append('after')
    return 'end'


def if_try_bare_return_else(a):
    if a:
        try:
            log.append('body')
        except:
            return 'handled'
    else:
        return 'else'


def branch_after_handler_return(a):
    if a == 1:
        log.append(1)
    elif a == 2:
        try:
            log.append(2)
        except:
            return 'handled'
    elif a == 3:
        log.append(3)
    return 'end'


def finally_if_try_finally(a):
    try:
        raise KeyError
    finally:
        if a:
            try:
                pass
            finally:
                return 'inner'


def handler_holding_bare_return(a):
    try:
        if a:
            raise ValueError
        return 'body'
    except KeyError:
        try:
            pass
        except:
            return 'inner'
        while a:
            a -= 1


def raises(f, arg, kind):
    try:
        f(arg)
    except kind:
        return True
    return False


assert if_try_except(1) == 1
assert if_try_except(0) == 2
assert if_try_finally(1) == 'finally'
assert if_try_finally(0) == 'end'
assert log == ['body', 'after']
assert if_try_bare_return_else(0) == 'else'
assert if_try_bare_return_else(1) is None
del log[:]
assert branch_after_handler_return(3) == 'end'
assert log == [3]
assert finally_if_try_finally(1) == 'inner'
assert raises(finally_if_try_finally, 0, KeyError)
assert handler_holding_bare_return(0) == 'body'
assert raises(handler_holding_bare_return, 1, ValueError)
