# A for loop's else clause whose arm continues an enclosing loop, with statements after the
# continue that nothing reaches: the code after the for statement (where break goes too) must
# follow the whole statement, and the continue must stay a continue.

log = []


def else_arm_continues(x):
    for i3 in range(2):
        for i2 in range(2):
            if x == 2:
                break
        else:
            if not x:
                log.append('falsy')
            elif x == 1:
                continue
                x -= 1
            else:
                x -= 1
        log.append('after')
    return x


expected = {0: (0, ['falsy', 'after'] * 2), 1: (1, []), 2: (2, ['after', 'after']), 5: (3, ['after', 'after'])}
for value, (result, logged) in expected.items():
    del log[:]
    assert else_arm_continues(value) == result, value
    assert log == logged, (value, log)
