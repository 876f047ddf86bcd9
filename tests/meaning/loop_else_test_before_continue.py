# A loop's else clause whose test the compiler sends straight back to the enclosing loop's head
# (`if c: pass` or `if c: f()` before a continue): the test's arms meet at the continue, and the
# code after the inner loop, where break goes, follows the whole loop statement. The code after
# the loop came back inside the test's arm, so it ran only when the loop ended without break
# and the test failed, and the empty arm's pass became a continue. A continue in an arm of a
# clause that later holds a try statement came back as pass. The jumps of a try statement or a
# loop that opens the clause are its own: the try's else clause must stay its own.
log = []


def empty_arm(x, n):
    for i in range(2):
        for j in range(n):
            if j == 1:
                break
        else:
            if not x:
                pass
            continue
        log.append(('after', i))
    return log


def arm_with_call(x, n):
    for i in range(2):
        for j in range(n):
            if j == 1:
                break
        else:
            if not x:
                log.append(('falsy', i))
            continue
            log.append('dead')
            try:
                log.append('dead too')
            except:
                pass
        log.append(('after', i))
    return log


def while_else(x, n):
    i = 0
    while i < 2:
        i += 1
        j = 0
        while j < n:
            j += 1
            if j == 2:
                break
        else:
            if x > 1:
                log.append(('big', i))
            continue
        log.append(('after', i))
    return log


def continue_in_arm(a, b, n):
    for i in range(2):
        for j in range(n):
            if j == 1:
                break
        else:
            if a:
                if b:
                    pass
                continue
            log.append(('not a', i))
            continue
        log.append(('after', i))
    return log


def continue_before_try(x, n):
    for i in range(2):
        for j in range(n):
            if j == 1:
                break
        else:
            if not x:
                pass
            elif x == 2:
                continue
                x -= 1
            try:
                log.append(('try', i))
            except:
                pass
        log.append(('after', i))
    return log


def try_opens_clause(x, n):
    i = 0
    while i < 2:
        i += 1
        for j in range(n):
            if j == 1:
                break
        else:
            try:
                log.append(6 // x)
            except:
                log.append(('except', i))
                x += 1
            else:
                continue
                return 3
            for k in range(1):
                log.append(('k', k))
                break
        log.append(('after', i))
    return x


def loop_opens_clause(x, n):
    for i in range(2):
        for j in range(n):
            if j == 1:
                break
        else:
            w = 0
            while w < 1:
                w += 1
                log.append(('w', w))
                break
            if x > 3:
                continue
                continue
            try:
                log.append(('try', i))
            except:
                pass
        log.append(('after', i))
    return log


def run(function, *arguments):
    del log[:]
    return list(function(*arguments))


after = [('after', 0), ('after', 1)]
for x in (0, 1):
    assert run(empty_arm, x, 0) == []
    assert run(empty_arm, x, 3) == after
assert run(arm_with_call, 0, 0) == [('falsy', 0), ('falsy', 1)]
assert run(arm_with_call, 1, 1) == []
assert run(arm_with_call, 0, 2) == after
assert run(while_else, 2, 0) == [('big', 1), ('big', 2)]
assert run(while_else, 0, 1) == []
assert run(while_else, 2, 5) == [('after', 1), ('after', 2)]
for a in (0, 1):
    for b in (0, 1):
        assert run(continue_in_arm, a, b, 0) == ([] if a else [('not a', 0), ('not a', 1)])
        assert run(continue_in_arm, a, b, 2) == after
assert run(continue_before_try, 2, 0) == []
for x in (0, 1):
    assert run(continue_before_try, x, 0) == [('try', 0), ('after', 0), ('try', 1), ('after', 1)]
assert run(continue_before_try, 2, 2) == after
del log[:]
assert try_opens_clause(2, 0) == 2 and log == [3, 3]
del log[:]
assert try_opens_clause(0, 0) == 1 and log == [('except', 1), ('k', 0), ('after', 1), 6]
del log[:]
assert try_opens_clause(0, 2) == 0 and log == [('after', 1), ('after', 2)]
assert run(loop_opens_clause, 5, 0) == [('w', 1), ('w', 1)]
assert run(loop_opens_clause, 0, 0) == [('w', 1), ('try', 0), ('after', 0), ('w', 1), ('try', 1), ('after', 1)]
assert run(loop_opens_clause, 5, 2) == after
