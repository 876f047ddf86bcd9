# A handler whose clause returns and then holds dead code of a try/finally: the optimiser keeps
# that code's END_FINALLY (one after another when they nest), which is not the handler's close,
# so the try's else clause and its later handlers stay. Dead code that ends a returning clause
# stays in the handler, also where the try body leaves by a jump back to a loop's head.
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


def k(x):
    try:
        try:
            y = 10 // x
        except KeyError:
            y = 0
    except ZeroDivisionError:
        try:
            raise KeyError
        finally:
            try:
                x += 1
            finally:
                return x
            try:
                log.append(22)
            finally:
                log.append(24)
    else:
        try:
            y = 10 // (x - 1)
        except:
            y = 0
    try:
        log.append(y)
    finally:
        y += 1
    return y


def m(x):
    try:
        y = [10 // x][x - 1]
    except ZeroDivisionError:
        try:
            x += 1
        finally:
            return x
        if x > 3:
            x += 1
        elif x > 2:
            raise KeyError
    except:
        return -5
    return y


def n(x):
    out = []
    for i in range(2):
        try:
            try:
                out.append(10 // x)
            finally:
                out.append(-1)
        except:
            return out
            if x > 2:
                x -= 1
            x -= 1
    out.append(x)
    return out


assert f(5) == 6
assert f(0) == 1
assert g(2) == 10
assert g(1) == 0
assert g(0) == -1
assert h(5) == [2, 0, 2, 1]
assert h(0) == []
assert k(2) == 11
assert k(1) == 1
assert k(0) == 1
assert m(1) == 10
assert m(0) == 1
assert m(3) == -5
assert n(5) == [2, -1, 2, -1, 5]
assert n(0) == [-1]
assert log == [10, 0]
print("ok")
