# An arm of an if statement nested in a chain's arm that ends with a jump back to the loop's
# head (`continue`, after an if statement of its own), where the code after it runs on into
# the code that the chain's other arms go to (a loop, or more statements): the jump back is a
# continue, and the shared code follows the chain once (as in the standard tokenizer).

log = []


def scan(items, mode):
    k = 0
    while k < len(items):
        item = items[k]
        k += 1
        if mode == 'skip':
            pass
        elif item % 2:
            if item % 3 == 0:
                if item > 5:
                    log.append(('big', item))
                continue
            log.append(('odd', item))
        else:
            log.append(('even', item))
        j = 0
        while j < item % 3:
            log.append(('inner', item, j))
            j += 1
        log.append(('after', item))
    return k


def expected(items, mode):
    out = []
    for item in items:
        if mode != 'skip' and item % 2:
            if item % 3 == 0:
                if item > 5:
                    out.append(('big', item))
                continue
            out.append(('odd', item))
        elif mode != 'skip':
            out.append(('even', item))
        out.extend(('inner', item, j) for j in range(item % 3))
        out.append(('after', item))
    return out


for mode in ('skip', 'scan'):
    items = list(range(12))
    del log[:]
    assert scan(items, mode) == len(items)
    assert log == expected(items, mode), (mode, log)
