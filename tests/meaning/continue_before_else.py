# An if whose first arm ends in `continue`, followed by elif and else arms: each arm runs only
# for its own items, and the code after the if runs for every item that does not continue.


def classify(xs):
    out = []
    for x in xs:
        if x is None:
            continue
        elif x > 0:
            out.append(x)
        else:
            out.append(-x)
        out.append('after')
    return out


def nested(rows):
    out = []
    for row in rows:
        for x in row:
            if not x:
                out.append('skip')
                continue
            elif x == 1:
                out.append('one')
            else:
                out.append('many')
        out.append('row')
    return out


assert classify([None, 2, -3]) == [2, 'after', 3, 'after']
assert nested([[0, 1], [2]]) == ['skip', 'one', 'row', 'many', 'row']
