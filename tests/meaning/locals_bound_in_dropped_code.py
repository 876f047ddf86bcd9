# A name that only a statement after a return binds is still local to the function: the compiler
# made it local (or a cell, for a nested function that reads it) before its optimiser dropped the
# statement, so a read of the name elsewhere fails as unbound instead of reading the module's
# name. The decompiled text must keep every such name local. Each binding statement stands whole
# right after a return (no jump target there, so the compiler drops it without a trace), and
# the name is read before it, in the function and in a nested function.

shadowed = 'module'


def outcome(call):
    try:
        return call()
    except NameError as e:
        return type(e).__name__


def read_global():
    return shadowed


def assigned():
    return shadowed
    shadowed = 1


def augmented():
    return shadowed
    shadowed += 1


def for_target(items):
    return shadowed
    for shadowed in items:
        pass


def with_target(cm):
    return shadowed
    with cm as shadowed:
        pass


def imported():
    return shadowed
    import os as shadowed


def deleted():
    return shadowed
    del shadowed


def unpacked(pair):
    return shadowed
    first, shadowed = pair


def in_except_clause():
    try:
        raise KeyError
    except KeyError:
        return shadowed
        shadowed = 2


def in_if_arm(c):
    if c:
        return shadowed
        shadowed = 2
    return 'other'


def read_by_nested_function():
    def inner():
        return shadowed
    return outcome(inner)
    shadowed = 3


def read_by_nested_lambda():
    return outcome(lambda: shadowed)
    shadowed = 4


def defined_again():
    return shadowed()

    def shadowed():
        return 5


def class_defined_again():
    return shadowed

    class shadowed:
        pass


cases = [
    (outcome(read_global), 'module'),
    (outcome(assigned), 'UnboundLocalError'),
    (outcome(augmented), 'UnboundLocalError'),
    (outcome(lambda: for_target([1])), 'UnboundLocalError'),
    (outcome(lambda: with_target(None)), 'UnboundLocalError'),
    (outcome(imported), 'UnboundLocalError'),
    (outcome(deleted), 'UnboundLocalError'),
    (outcome(lambda: unpacked((1, 2))), 'UnboundLocalError'),
    (outcome(in_except_clause), 'UnboundLocalError'),
    (outcome(lambda: in_if_arm(1)), 'UnboundLocalError'),
    (outcome(lambda: in_if_arm(0)), 'other'),
    (read_by_nested_function(), 'NameError'),
    (read_by_nested_lambda(), 'NameError'),
    (outcome(defined_again), 'UnboundLocalError'),
    (outcome(class_defined_again), 'UnboundLocalError'),
]
for got, expected in cases:
    assert got == expected, (got, expected)
