# Annotations under `from __future__ import annotations` are stored as their source text;
# the decompiled text must give the same strings, for every kind of annotation and parameter.
# SHAPES holds the same definitions as written, compiled here under the same import.
from __future__ import annotations

SHAPES = '''
from __future__ import annotations


def plain(a: int, b: 'quoted', *args: Tuple[int, ...], key: Dict[str, List[int]] = None, **kw: x.y) -> None:
    return a


def forms(a: Literal['x', "y"], b: a if b else c, c: lambda: 1, d: f(1, k=2), e: (1, 2), f: -x ** 2) -> Optional['T']:
    return a


def nested():

    def inner(v: Ünïcode = 1) -> 'str':
        return v
    return inner


class K:

    def method(self, other: K) -> K:
        return other
'''


def plain(a: int, b: 'quoted', *args: Tuple[int, ...], key: Dict[str, List[int]] = None, **kw: x.y) -> None:
    return a


def forms(a: Literal['x', "y"], b: a if b else c, c: lambda: 1, d: f(1, k=2), e: (1, 2), f: -x ** 2) -> Optional['T']:
    return a


def nested():

    def inner(v: Ünïcode = 1) -> 'str':
        return v
    return inner


class K:

    def method(self, other: K) -> K:
        return other


written = {}
exec(compile(SHAPES, 'shapes', 'exec'), written)
assert plain.__annotations__ == written['plain'].__annotations__, plain.__annotations__
assert plain.__annotations__['b'] == "'quoted'"
assert forms.__annotations__ == written['forms'].__annotations__, forms.__annotations__
assert nested().__annotations__ == written['nested']().__annotations__, nested().__annotations__
assert K.method.__annotations__ == written['K'].method.__annotations__
assert plain(3, 4) == 3 and nested()(2) == 2
