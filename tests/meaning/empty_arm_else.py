# An empty arm before an else: `if c: pass` + `else:`, in an elif chain, with a compound
# condition, and `continue` in a loop (whose jump the optimiser makes the same). Each function
# must do what it did, and, compiled again, give the byte-code it had (the round trip's
# expectations, tests/roundtrip/meaning.expected, hold that).


def pick(c, log):
    if c == 1:
        pass
    else:
        log.append(c)


def chain(c, log):
    if c == 0:
        pass
    elif c == 1:
        log.append('one')
    else:
        log.append('many')


def both(a, b, log):
    if a and b:
        pass
    else:
        log.append((a, b))


def skip(xs, log):
    for x in xs:
        if x % 2:
            continue
        log.append(x)


log = []
for c in (0, 1, 2):
    pick(c, log)
assert log == [0, 2]
log = []
for c in (0, 1, 2):
    chain(c, log)
assert log == ['one', 'many']
log = []
for a in (0, 1):
    for b in (0, 1):
        both(a, b, log)
assert log == [(0, 0), (0, 1), (1, 0)]
log = []
skip(range(6), log)
assert log == [0, 2, 4]
