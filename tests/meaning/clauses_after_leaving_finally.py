# A typed except clause whose body ends in a try/finally whose finally code returns, followed by
# a bare clause; and a clause that raises before dead statements holding a try statement. Every
# clause stays a clause of its try, and the code after the try runs on the normal path only.
log = []


def finally_returns_in_clause(x):
    try:
        log.append(1 // (x % 3))
    except ZeroDivisionError:
        x -= 1
        try:
            log.append(1 // (x % 3))
        finally:
            log.append(-1)
            return x
    except:
        for i in range(1):
            log.append(i)
        return 'bare'
    else:
        log.append(44)
    return 'after'


def raise_before_dead_try(x):
    try:
        log.append(1 // (x % 3))
    except ZeroDivisionError:
        raise KeyError
        try:
            log.append(52)
        except ZeroDivisionError:
            raise KeyError
    except:
        return 'bare'
    return 'after'


def raises(f, arg, kind):
    try:
        f(arg)
    except kind:
        return True
    return False


assert finally_returns_in_clause(1) == 'after'
assert finally_returns_in_clause(0) == -1
assert finally_returns_in_clause(None) == 'bare'
assert raises(raise_before_dead_try, 0, KeyError)
assert raise_before_dead_try(1) == 'after'
assert raise_before_dead_try(None) == 'bare'


def finally_holding_try_else_return(x):
    # The finally code holds a try statement whose else clause returns: its clause's exit jump
    # goes to the finally code's own END_FINALLY, which the finally code keeps.
    try:
        log.append(1 // (x % 3))
    except ZeroDivisionError:
        try:
            log.append(2)
        finally:
            try:
                log.append(1 // (x % 3))
            except ZeroDivisionError:
                x = 'handled'
            else:
                return 6
        return x
    else:
        return 'else'


assert finally_holding_try_else_return(1) == 'else'
assert finally_holding_try_else_return(0) == 'handled'
