# Keyword arguments: only a string constant naming an identifier may become a keyword; any
# other key of a dictionary display stays an expression behind "**".


def g(*args, **kwargs):
    return args, kwargs


k, v = 'key', 'value'
assert g(**{k: v}) == ((), {'key': 'value'})
assert g(**{k: v}, x=1) == ((), {'key': 'value', 'x': 1})
assert g(**{'a-b': 1, 'c': 2}) == ((), {'a-b': 1, 'c': 2})
assert g(0, **{'if': 1}) == ((0,), {'if': 1})
assert g(*[1, 2], a=1, **{'b': 2}) == ((1, 2), {'a': 1, 'b': 2})
d = {'z': 0}
assert g(**d, **{k: 1}) == ((), {'z': 0, 'key': 1})
assert g(**{'a': 1, 'a': 2}) == ((), {'a': 2})
try:
    g(a=1, **{'a': 2})
except TypeError:
    repeated = True
else:
    repeated = False
assert repeated
