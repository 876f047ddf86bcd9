# Loop else clauses with nested loops, and code after a loop that only break reaches.

def find(paths, names):
    for p in paths:
        for n in names:
            if n == p:
                break
        else:
            continue
        break
    else:
        return None
    return p

def code_after_nested_loops():
    r = []
    for i in range(3):
        for j in range(3):
            if j:
                break
        else:
            continue
        r.append(i)
    return r

assert find(['a', 'b'], ['b', 'c']) == 'b'
assert find(['a'], ['c']) is None
assert code_after_nested_loops() == [0, 1, 2]


def while_else_continue(rows):
    out = []
    for row in rows:
        i = 0
        while i < len(row):
            if row[i] < 0:
                break
            i += 1
        else:
            continue
        out.append(i)
    return out

def while_true_in_for(rows):
    out = []
    for row in rows:
        it = iter(row)
        while True:
            v = next(it, None)
            if v is None:
                break
            if v < 0:
                out.append(v)
                break
        out.append('end')
    return out

def try_else_continue(vals):
    out = []
    for v in vals:
        try:
            x = 10 // v
        except ZeroDivisionError:
            out.append('zero')
        else:
            out.append(x)
            continue
        out.append('after')
    return out

def for_else_plain(xs, t):
    for x in xs:
        if x == t:
            r = 'found'
            break
    else:
        r = 'missing'
    return r

def while_else_return(n):
    while n > 0:
        n -= 3
        if n == 0:
            break
    else:
        return 'below'
    return 'exact'

def nested_three(grid, t):
    for a in grid:
        for b in a:
            for c in b:
                if c == t:
                    break
            else:
                continue
            break
        else:
            continue
        return 'found'
    return 'missing'

assert while_else_continue([[1, 2], [1, -1, 2], [-5]]) == [1, 0]
assert while_true_in_for([[1, -2, 3], [4]]) == [-2, 'end', 'end']
assert try_else_continue([5, 0, 2]) == [2, 'zero', 'after', 5]
assert for_else_plain([1, 2], 2) == 'found'
assert for_else_plain([1, 2], 3) == 'missing'
assert while_else_return(9) == 'exact'
assert while_else_return(10) == 'below'
assert nested_three([[[1, 2]], [[3], [4, 5]]], 4) == 'found'
assert nested_three([[[1, 2]], [[3], [4, 5]]], 7) == 'missing'
