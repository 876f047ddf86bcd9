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
