# A comprehension's condition that is a conditional expression keeps both arms: the test picks
# the arm, it is not one more condition.
values = [0, 1, 2, '', 'x']


class Field:
    def __init__(self, hash, compare):
        self.hash = hash
        self.compare = compare


def kept(c):
    return [x for x in values if (x if c else not x)]


def equal_by_truth():
    return [x for x in values if (x == 2 if x else x == '')]


fields = [Field(None, True), Field(None, False), Field(True, False), Field(False, True)]
hashed = [i for i, f in enumerate(fields) if (f.compare if f.hash is None else f.hash)]

assert kept(True) == [1, 2, 'x']
assert kept(False) == [0, '']
assert equal_by_truth() == [2, '']
assert hashed == [0, 2]
