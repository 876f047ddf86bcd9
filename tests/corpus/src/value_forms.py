a = b = []
x.a = y[0] = c, d = v
first = last = next(it)
r = a and b or c
r = (a or b) and c
r = (p0 and q0) or (p1 and q1) or (p2 and q2)
r = a and (b if c else d)
r = not a and b
r = not not a
r = 0 <= x <= 9
r = a == b in c is not d
r = f(a < b < c) and d
if a < b < c:
    x = 1
if not a < b < c or d:
    x = 2
while a < b <= c and d:
    a += 1
r = [x for x in y if (x if a else b)]
r = [x for x in y if a < x < b]


def digit(n):
    return 0 <= n <= 9


def pick(a, b, c, d):
    return a and (b if c else d)


def pairs(p, q, s, t):
    return (p and q) or (s and t)


g = lambda: a if b else c if d else e
h = lambda: (a if b else c) if d else e
