# Code flags the text must keep: a generator whose only `yield` the compiler removed, and a
# coroutine function without `await`.
import inspect


def it():
    return
    yield


async def c():
    pass


assert inspect.isgeneratorfunction(it)
assert list(it()) == []
assert inspect.iscoroutinefunction(c)
coroutine = c()
coroutine.close()


def returns_first(x):
    if x:
        return 1
    return 2
    yield


async def agen():
    yield 1


assert inspect.isgeneratorfunction(returns_first)
assert list(returns_first(True)) == []
assert inspect.isasyncgenfunction(agen)
