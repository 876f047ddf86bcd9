# While loops whose body only returns (no jump back) and whose test does not come back as one
# condition (a part holds a chained comparison inside a conditional expression): the part that
# fails reached the loop's end, but came back as an if statement inside the body, so the loop
# went round again for ever instead of ending.

seen = []


def tag(name, value):
    seen.append(name)
    return value


def returns(w, a, c, d, e):
    while w and a != (c if d < e < 1 else 0):
        return 'body'
    return 'after'


def counted(n, a, c, d, e):
    w = 0
    while w < n and (a < tag('b', 2) != (c if d != e <= 1 else 0)):
        return ('body', w)
    return ('after', w)


def with_else(w, a, c, d, e):
    while w and a != (c if d < e < 1 else 0):
        return 'body'
    else:
        seen.append('else')
    return 'after'


def then_more(w, a, c, d, e):
    while w and a != (c if d < e < 1 else 0):
        tag('inside', 0)
        if a:
            return 'first'
        return 'second'
    return 'after'


assert returns(1, 1, 1, 0, 0) == 'body'
assert returns(1, 0, 0, 0, 0) == 'after'
assert returns(1, 5, 5, -1, 0) == 'after'
assert returns(0, 1, 2, 3, 4) == 'after'
assert counted(2, 1, 3, 4, 5) == ('body', 0)
assert counted(2, 3, 1, 0, 0) == ('after', 0)
assert counted(0, 1, 3, 4, 5) == ('after', 0)
seen.clear()
assert with_else(1, 0, 0, 0, 0) == 'after' and seen == ['else'], seen
seen.clear()
assert with_else(0, 0, 0, 0, 0) == 'after' and seen == ['else'], seen
assert then_more(1, 1, 0, 0, 0) == 'first'
assert then_more(1, 0, 0, 0, 0) == 'after'
print("ok")
