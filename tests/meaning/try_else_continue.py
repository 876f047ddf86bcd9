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
