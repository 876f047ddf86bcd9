# A `while` loop whose body is a try statement whose clauses leave (return, or back to the
# loop's head) keeps its test: the loop ends when the test fails, and the code after it runs.
log = []


def while_try_except(n):
    i = 0
    while i < n:
        i += 1
        try:
            log.append(i)
        except:
            return 'handled'
    return 'done'


def while_continue_finally_return(a):
    while a:
        try:
            a -= 1
            continue
        finally:
            return 'finally'
    return 'end'


assert while_try_except(2) == 'done'
assert log == [1, 2]
assert while_try_except(0) == 'done'
assert while_continue_finally_return(2) == 'finally'
assert while_continue_finally_return(0) == 'end'
