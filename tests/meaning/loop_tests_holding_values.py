# The three programs that came back meaning something else: a while loop nested in a for loop
# whose test is a conditional expression (came back as an endless `while True:`), a module-level
# while loop whose test holds an or inside a list (came back with a `return` at module level),
# and an if test that is a conditional expression over a chained comparison whose arms the
# compiler dropped (came back evaluating the chain's middle operand twice).

seen = []


def f(a, b):
    for i in range(2):
        w = 0
        while (a if b else 0):
            w += 1
            if w > 4:
                break
        seen.append((i, w))


f(1, 0)
f(1, 1)
assert seen == [(0, 0), (1, 0), (0, 5), (1, 5)], seen

a, b = 1, 0
w = 0
while w < 2 and [b or a]:
    w += 1
assert w == 2

del seen[:]


def s(tag, v):
    seen.append(tag)
    return v


def g(q):
    if -5 * -3 if q >= s('a', 2) >= s('b', 1) else 12:
        return 'yes'
    return 'no'


assert (g(3), g(0)) == ('yes', 'yes')
assert seen == ['a', 'b', 'a'], seen
