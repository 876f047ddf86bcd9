# An if statement whose test always holds (`x or True`) and whose first arm is empty or ends
# in a try statement, or whose else clause starts with one: the compiler keeps the else clause
# though nothing reaches it. That clause was dropped with the names it binds, so a name local
# to the function (or a cell that a nested function declares nonlocal) read the module's name,
# or the text did not compile at all.

bound = 'module'


def outcome(call, *args):
    try:
        return call(*args)
    except NameError as e:
        return type(e).__name__


def empty_arm(x):
    if x or True:
        pass
    else:
        bound = 1
    return bound


def empty_elif(x):
    if not x:
        pass
    elif x or True:
        pass
    else:
        bound = 2
    return bound


def nonlocal_of_dead_clause(x):
    if x or True:
        pass
    else:
        cell = 3

    def inner():
        nonlocal cell
        cell = 4
        return cell
    return inner()


def try_in_arm(x):
    if x or True:
        try:
            x = x + 1
        except TypeError:
            pass
    else:
        bound = 5
    return bound


def try_in_dead_clause(x):
    if x or True:
        pass
    else:
        try:
            bound = 6
        finally:
            x = 0
    return bound


def dead_clause_runs_nothing(x, seen):
    if x or True:
        seen.append('arm')
    else:
        seen.append('dead')
    return seen


assert outcome(empty_arm, 0) == 'UnboundLocalError', outcome(empty_arm, 0)
assert outcome(empty_arm, 1) == 'UnboundLocalError'
assert outcome(empty_elif, 0) == 'UnboundLocalError'
assert outcome(empty_elif, 1) == 'UnboundLocalError'
assert nonlocal_of_dead_clause(0) == 4
assert outcome(try_in_arm, 1) == 'UnboundLocalError', outcome(try_in_arm, 1)
assert outcome(try_in_dead_clause, 1) == 'UnboundLocalError', outcome(try_in_dead_clause, 1)
assert dead_clause_runs_nothing(0, []) == ['arm']
assert 'bound' in empty_arm.__code__.co_varnames
assert 'cell' in nonlocal_of_dead_clause.__code__.co_cellvars
print("ok")
