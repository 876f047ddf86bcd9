# try/except/else in a loop, where the else clause may `continue`: the code after the try runs
# on the handled path and on the else path that does not continue.


def classify(items, table):
    out = []
    for k in items:
        try:
            v = table[k]
        except KeyError:
            pass
        else:
            if v == 0:
                out.append('zero')
                continue
            out.append('value')
        out.append('after')
    return out


def skip_true(items, table):
    out = []
    for k in items:
        try:
            v = table[k]
        except KeyError:
            pass
        else:
            if v:
                continue
            out.append('value')
        out.append('after')
    return out


assert classify(['a', 'b', 'c'], {'a': 0, 'b': 1}) == ['zero', 'value', 'after', 'after']
assert skip_true(['a', 'b', 'c'], {'a': 0, 'b': 1}) == ['value', 'after', 'after']


def returning_try_in_if_arm(xs):
    # The try body returns and the handler goes on to the loop's head past the if's else arm:
    # that arm is no else clause of the try, and the handled path does not run it.
    out = []
    for x in xs:
        out.append(x)
        if x % 2 == 0:
            try:
                return 1 // x
            except ZeroDivisionError:
                out.append('handled')
        else:
            out.append('odd')
        continue
    return out


assert returning_try_in_if_arm([1, 0, 3]) == [1, 'odd', 0, 'handled', 3, 'odd']
assert returning_try_in_if_arm([2]) == 0


def only_continue_in_else(items, table):
    # An else clause that is just `continue`: the optimiser sends the try body's exit straight
    # to the loop head, and the code after the statement runs only on the handled path.
    out = []
    for k in items:
        try:
            v = table[k]
        except KeyError:
            out.append('missing')
        else:
            continue
        out.append('after')
    return out


def only_continue_in_else_while(n, table):
    out = []
    while n > 0:
        n -= 1
        try:
            table[n]
        except KeyError:
            out.append(n)
        except IndexError:
            break
        else:
            continue
        out.append('after')
    return out


assert only_continue_in_else(['a', 'b', 'c'], {'a': 0}) == ['missing', 'after', 'missing', 'after']
assert only_continue_in_else([], {}) == []
assert only_continue_in_else_while(4, {3: 0, 1: 1}) == [2, 'after', 0, 'after']
assert only_continue_in_else_while(3, [5]) == []



def try_else_in_elif_arm(items, table):
    # The if's arm ends the loop body, so the handler's exit and the end of the else clause
    # jump straight back to the loop head, past the if's else arm: that arm is no part of the
    # try statement, and the handled path does not run it.
    out = []
    for i in items:
        if i is None:
            continue
        elif i:
            try:
                out.append(table[i])
            except KeyError:
                out.append('missing')
            else:
                out.append('ok')
        else:
            if not out:
                return 'first'
            out.append('falsy')
    return out


assert try_else_in_elif_arm([5, 0, 2, None], {2: 'two'}) == ['missing', 'falsy', 'two', 'ok']
assert try_else_in_elif_arm([0], {}) == 'first'
assert try_else_in_elif_arm([None, 7], {}) == ['missing']
