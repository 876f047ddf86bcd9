# Functions and classes keep the names they were written with: a lambda stored into a name or
# passed to a call stays a lambda, and a private method or class keeps its unmangled name.


def identity(f):
    return f


conv = lambda x: x + 1
wrapped = identity(lambda: 2)


class Box:
    def __secret(self):
        return 'secret'

    class __Hidden:
        pass

    def reveal(self):
        def __helper():
            return self.__secret()
        return __helper()


assert conv.__name__ == '<lambda>' and conv(1) == 2
assert wrapped.__name__ == '<lambda>' and wrapped() == 2
assert Box._Box__secret.__name__ == '__secret'
assert Box._Box__secret.__qualname__ == 'Box.__secret'
assert Box._Box__Hidden.__name__ == '__Hidden'
assert Box._Box__Hidden.__qualname__ == 'Box.__Hidden'
assert Box().reveal() == 'secret'
