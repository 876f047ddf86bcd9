# A function that ends in an if/else chain whose arms end in loops: the decompiled text must
# not end the arms with a `return` the source did not write (the same code reaches the end),
# and must keep the ones it did. Each function must do what it did, and, compiled again, give
# the byte-code it had (the round trip's expectations,
# tests/roundtrip/meaning.expected, hold that).


def drain(items, count, log):
    if count is None:
        while items:
            log.append(items.pop())
    elif count > 10:
        log.append('many')
    else:
        while items and count > 0:
            log.append(items.pop())
            count = count - 1


def explicit(items, log):
    if items:
        while items:
            log.append(items.pop())
        return
    else:
        log.append('none')
        return


log = []
assert drain([1, 2, 3], None, log) is None and log == [3, 2, 1]
log = []
assert drain([1, 2, 3], 2, log) is None and log == [3, 2]
log = []
assert drain([1], 11, log) is None and log == ['many']
log = []
assert explicit([1, 2], log) is None and explicit([], log) is None and log == [2, 1, 'none']
