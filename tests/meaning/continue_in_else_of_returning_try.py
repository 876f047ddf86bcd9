# A try statement in a loop whose body returns, with an else clause that continues and then
# holds code nothing reaches: the else clause never runs, and a handler that catches goes on
# with the code after the statement (here a second try statement), not with the next turn of
# the loop.

log = []


def second_try_after_handler(x):
    for i in range(2):
        if x % 3 == 0:
            try:
                log.append(1 // (x % 3))
                return x
            except ZeroDivisionError:
                log.append('caught')
            else:
                continue
                return x
            try:
                return 8
            except ZeroDivisionError:
                pass
    return 'end'


assert second_try_after_handler(3) == 8 and log == ['caught']
del log[:]
assert second_try_after_handler(1) == 'end' and log == []
