"""A module docstring comes before a __future__ import."""
from __future__ import annotations


def f(x: UndefinedName) -> int:
    return x


assert __doc__ == 'A module docstring comes before a __future__ import.'
assert f.__annotations__['x'] == 'UndefinedName'
assert f(2) == 2
