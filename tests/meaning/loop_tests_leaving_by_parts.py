# While loops whose tests are and/or mixes that do not come back as one condition: each part
# that fails leaves the loop (running the else clause first), instead of a copy of the code
# after the loop standing inside the body, which never left the loop or returned from module
# and class code. Also tests whose outcome is fixed, and a loop whose body returns before
# the code after an enclosing try's else clause.

seen = []
a, b, c = 1, 0, 1

w = 0
while w < 3 and a and b or c:
    w += 1
    if w > 5:
        break
seen.append(("and-or", w))

w = 0
while w < 3 and (a or b):
    w += 1
else:
    seen.append(("else", w))
seen.append(("after", w))

w = 0
while (w < 2 or b) and [a or b]:
    w += 1
seen.append(("list", w))

w = 0
while w or True:
    w += 1
    if w == 4:
        break
seen.append(("or-true", w))


class Holder:
    n = 0
    while n < 3 and (a or b) or not c:
        n += 1
    seen.append(("class", n))


def returns_in_else(x, cond):
    try:
        seen.append(("try", x))
    except Exception:
        pass
    else:
        if x:
            while cond:
                return x
    seen.append(("after-try", x))
    return None


def nested(p, q):
    out = []
    for i in range(3):
        j = 0
        while j < i and (p or q):
            j += 1
            out.append((i, j))
        else:
            out.append(("else", i))
        out.append(("next", i))
    return out


assert returns_in_else(1, 1) == 1
assert returns_in_else(1, 0) is None
assert returns_in_else(0, 1) is None
assert nested(1, 0) == nested(0, 1), (nested(1, 0), nested(0, 1))
assert nested(0, 0) == [("else", 0), ("next", 0), ("else", 1), ("next", 1), ("else", 2), ("next", 2)]
assert seen == [
    ("and-or", 6), ("else", 3), ("after", 3), ("list", 2), ("or-true", 4), ("class", 3),
    ("try", 1), ("try", 1), ("after-try", 1), ("try", 0), ("after-try", 0),
], seen
print("ok")
