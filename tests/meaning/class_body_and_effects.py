# A class body's own `__module__` assignment is kept, and a condition whose body is empty still
# evaluates its condition.
launched = []


def launch():
    launched.append(1)
    return True


class E(Exception):
    __module__ = 'builtins'


assert E.__module__ == 'builtins'

if launch():
    pass


def effects():
    if launch():
        pass
    return 'done'


assert effects() == 'done'
assert launched == [1, 1]
