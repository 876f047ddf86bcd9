# xfail: issue 15: item 8, global declarations are lost where the store was rewritten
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
