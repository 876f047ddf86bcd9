# `**{k: v}` with a key that is not a constant identifier stays a mapping.


def g(**kwargs):
    return kwargs


def call(k, v):
    return g(**{k: v})


def call_literal(v):
    return g(**{'name': v})


assert call('key', 1) == {'key': 1}
assert call('k', 2) == {'k': 2}
assert call_literal(3) == {'name': 3}
assert g(a=1, **{'b': 2}) == {'a': 1, 'b': 2}
