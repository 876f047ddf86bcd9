# xfail: issue 15: item 11, a generator without yield and a coroutine without await print as plain functions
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
