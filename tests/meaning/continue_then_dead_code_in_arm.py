# `if c: continue` with statements after the continue that nothing reaches, then live code: the
# test jumps past the dead statements to that live code. The arm came back as `pass` with the
# live code (and, in a loop's else clause, the code after the inner loop, where break goes)
# taken into an else arm, so that code no longer ran after a break.
log = []


def while_else_arm(x, n):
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
                continue
                x -= 10
            x += 1
            log.append(('else', i, x))
        log.append(('after', i, x))
    return x


def while_else_with_else_arm(x, n):
    i = 0
    while i < 2:
        i += 1
        j = 0
        while j < n:
            j += 1
            if j == 2:
                log.append('break')
                break
        else:
            if x > 1:
                continue
                break
                x -= 10
            else:
                x += 1
        try:
            log.append(('after', i, 10 // (x - 1)))
        except ZeroDivisionError:
            log.append(('zero', i))
    return x


def for_else_arm(x, n):
    for i in range(2):
        for j in range(n):
            if j == 1:
                break
        else:
            if x:
                continue
                log.append('dead')
            log.append(('else', i))
        log.append(('after', i))
    return x


def loop_body(x):
    for i in range(3):
        if i == x:
            continue
            log.append('dead')
            i = -1
        log.append(('body', i))
    log.append('end')
    return x


def run(function, *arguments):
    del log[:]
    result = function(*arguments)
    return result, list(log)


assert run(while_else_arm, 0, 0) == (2, [('else', 1, 1), ('after', 1, 1), ('else', 2, 2), ('after', 2, 2)])
assert run(while_else_arm, 1, 0) == (2, [('else', 1, 2), ('after', 1, 2)])
assert run(while_else_arm, 5, 0) == (5, [])
assert run(while_else_arm, 5, 3) == (5, [('after', 1, 5), ('after', 2, 5)])
assert run(while_else_with_else_arm, 0, 0) == (2, [('zero', 1), ('after', 2, 10)])
assert run(while_else_with_else_arm, 3, 0) == (3, [])
assert run(while_else_with_else_arm, 3, 2) == (3, ['break', ('after', 1, 5), 'break', ('after', 2, 5)])
assert run(for_else_arm, 1, 0) == (1, [])
assert run(for_else_arm, 0, 0) == (0, [('else', 0), ('after', 0), ('else', 1), ('after', 1)])
assert run(for_else_arm, 1, 2) == (1, [('after', 0), ('after', 1)])
assert run(loop_body, 1) == (1, [('body', 0), ('body', 2), 'end'])
assert run(loop_body, 7) == (7, [('body', 0), ('body', 1), ('body', 2), 'end'])
