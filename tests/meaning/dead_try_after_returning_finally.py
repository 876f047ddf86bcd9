# A try statement in dead code after finally code that returns, inside an except clause: the
# optimiser keeps the dead statement's handler (with its clause end and END_FINALLY) but drops
# its set-up, and that END_FINALLY was read as the close of the enclosing handler, so the rest
# of the clause (a break, a return) came back after the whole try statement and ran on every
# pass through the loop.
log = []


def breaks(xs):
    for x in xs:
        try:
            log.append(10 // x)
        except:
            try:
                pass
            finally:
                return ('returned', x)
            try:
                pass
            except:
                pass
            break
    return 'end'


def returns_typed(xs):
    for x in xs:
        try:
            log.append(10 // x)
        except ZeroDivisionError:
            try:
                log.append('zero')
            finally:
                return 'finally'
            try:
                log.append('dead')
            except KeyError:
                log.append('dead too')
            return 'dead return'
        log.append(('next', x))
    return 'end'


del log[:]
assert breaks([1, 2, 5]) == 'end' and log == [10, 5, 2]
del log[:]
assert breaks([2, 0, 1]) == ('returned', 0) and log == [5]
del log[:]
assert returns_typed([1, 2]) == 'end' and log == [10, ('next', 1), 5, ('next', 2)]
del log[:]
assert returns_typed([5, 0, 1]) == 'finally' and log == [2, ('next', 5), 'zero']
