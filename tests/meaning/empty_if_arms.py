# If statements whose arms are empty before an else clause, beside tests that are conditional
# expressions with a constant true arm: the jump over the clauses after an empty arm is no
# conditional expression's (it came back as `if True if a else b:`).

seen = []


def chain(a, b):
    if a:
        pass
    elif b:
        pass
    else:
        seen.append(("else", a, b))
    return 0


def chain_compared(sig, one, two):
    if sig == one:
        pass
    elif sig == two:
        seen.append("two")
    else:
        seen.append("other")


def constant_arm(a, b):
    if (True if a else b):
        pass
    else:
        seen.append(("not", a, b))


def constant_arm_body(a, b):
    if (True if a else b):
        seen.append(("body", a, b))
    else:
        seen.append(("else", a, b))


for a in (0, 1):
    for b in (0, 1):
        chain(a, b)
        constant_arm(a, b)
        constant_arm_body(a, b)
for sig in (1, 2, 3):
    chain_compared(sig, 1, 2)
assert seen == [
    ("else", 0, 0), ("not", 0, 0), ("else", 0, 0), ("body", 0, 1), ("body", 1, 0), ("body", 1, 1),
    "two", "other",
], seen
