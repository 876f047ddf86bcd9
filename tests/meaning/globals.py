# Global declarations: defs, imports, classes and tuple unpacking inside functions bound to
# globals, and a class body's global.


def define():
    global helper

    def helper():
        return 'helper'


def load():
    global json
    import json


def make_class():
    global Made

    class Made:
        pass


def unpack():
    global left, right
    left, right = 1, 2


def count():
    global counter
    counter += 1


counter = 0
define()
load()
make_class()
unpack()
count()
count()
assert helper() == 'helper'
assert json.dumps(1) == '1'
assert Made.__name__ == 'Made'
assert (left, right) == (1, 2)
assert counter == 2


class Holder:
    global from_class
    from_class = 'set'


assert from_class == 'set'
assert not hasattr(Holder, 'from_class')


def loops_and_handlers():
    global item, handle, caught, gone
    for item in range(3):
        pass
    with open(__file__) as handle:
        pass
    try:
        raise KeyError('k')
    except KeyError as caught:
        pass
    gone = 1
    del gone


loops_and_handlers()
assert item == 2
assert handle.closed
# An except target is deleted at the end of its clause, the global one too.
assert 'caught' not in globals()
assert 'gone' not in globals()


class Counter:
    """Counts."""
    global class_counter, Nested
    class_counter = 10

    class Nested:
        pass


assert class_counter == 10 and Nested.__name__ == 'Nested'
assert not hasattr(Counter, 'Nested')
assert Counter.__doc__ == 'Counts.'
