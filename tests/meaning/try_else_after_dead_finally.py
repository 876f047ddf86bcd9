# A handler whose clause returns and then holds dead code of a try/finally: the optimiser keeps
# that code's END_FINALLY, which is not the handler's close, so the try's else clause stays.
log = []


def f(x):
    try:
        y = 10 // x
    except ZeroDivisionError:
        return 1
        try:
            log.append(18)
        finally:
            x -= 1
    else:
        return y + 4
    log.append(86)


def g(x):
    try:
        y = 10 // x
    except ZeroDivisionError:
        return -1
        try:
            log.append(22)
        finally:
            log.append(24)
    else:
        try:
            y = 10 // (x - 1)
        except:
            y = 0
    return y


def h(x):
    out = []
    for i in range(2):
        try:
            out.append(10 // x)
        except ZeroDivisionError:
            return out
            try:
                log.append(5)
            finally:
                x -= 1
        out.append(i)
    return out


assert f(5) == 6
assert f(0) == 1
assert g(2) == 10
assert g(1) == 0
assert g(0) == -1
assert h(5) == [2, 0, 2, 1]
assert h(0) == []
assert log == []
print("ok")
