# An if arm that ends the loop body, holding try/except/else and then a loop: when the test
# fails the body ends there, so the inner loop belongs to the arm, not after it.


def drain(items, limit):
    log = []
    for item in items:
        if item > limit:
            try:
                log.append(10 // item)
            except ZeroDivisionError:
                log.append('zero')
            else:
                log.append('ok')
            n = item
            while n > limit:
                n -= 1
                log.append(n)
    return log


def first_retry(values):
    log = []
    for v in values:
        log.append(v)
        if v:
            try:
                log.append(1 // (v % 3))
                return log
            except ZeroDivisionError:
                continue
            else:
                v -= 1
            w = 0
            while w < 2:
                w += 1
                log.append(w)
                break
            else:
                log.append('else')
    return log


assert drain([1, 3, 0, 4], 2) == [3, 'ok', 2, 2, 'ok', 3, 2]
assert drain([1, 0], -1) == [10, 'ok', 0, -1, 'zero', -1]
assert drain([], 2) == []
assert drain([5], 5) == []
assert first_retry([0, 3, 0]) == [0, 3, 0]
assert first_retry([0, 1]) == [0, 1, 1]
assert first_retry([]) == []
