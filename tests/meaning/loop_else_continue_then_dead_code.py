# A loop's else clause that ends in `continue` of the enclosing loop, with code after the
# continue that the compiler keeps though nothing reaches it: the code after the inner loop
# still runs when the inner loop ends by break.
log = []


def f(n):
    for i in range(2):
        for j in range(n):
            if j == 1:
                break
        else:
            continue
            log.append('dead')
            try:
                log.append('dead too')
            except:
                pass
        log.append(i)
    return log


assert f(0) == []
assert f(1) == []
assert f(2) == [0, 1]
