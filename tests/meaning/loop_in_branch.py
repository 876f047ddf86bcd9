# The code after an if/elif chain one of whose arms holds a while loop follows the chain once,
# and runs after every arm.
log = []


def seek(offset, whence, size):
    if whence == 0:
        pass
    elif whence == 1:
        offset = 10 + offset
    elif whence == 2:
        if size < 0:
            while size < 0:
                size += 7
        offset = size + offset
    else:
        raise ValueError(whence)
    log.append(offset)
    while offset > 3:
        offset -= 3
    return offset


def drain(items, limit):
    total = 0
    if items:
        while items and total < limit:
            total += items.pop()
        else:
            log.append('drained')
    total += 100
    return total


assert seek(5, 0, 0) == 2
assert seek(5, 1, 0) == 3
assert seek(1, 2, -10) == 2
assert log == [5, 15, 5]
try:
    seek(0, 9, 0)
except ValueError:
    pass
else:
    raise AssertionError('seek should raise')
assert drain([1, 2, 3], 4) == 105
assert drain([1, 2], 10) == 103
assert drain([], 10) == 100
assert log[-1] == 'drained'
