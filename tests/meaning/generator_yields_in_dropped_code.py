# Generators whose every yield stands in code that nothing reaches, which the structuring
# drops (the else clause of a loop whose test always holds, left only by break): the function
# stays a generator (it came back as a plain function returning None).

seen = []


def loop_else(n):
    w = 0
    while w < n or True:
        w += 1
        if w > 2:
            break
    else:
        yield w
    seen.append(w)


def loop_else_in_try(n):
    w = 0
    while n or True:
        w += 1
        if w > 1:
            break
    else:
        try:
            seen.append("unreached")
        except ValueError:
            pass
        else:
            yield (yield n)
    seen.append(("try", w))


def yields_once(n):
    while n or True:
        yield n
        break
    else:
        yield -1


assert list(loop_else(1)) == []
assert list(loop_else_in_try(0)) == []
assert list(yields_once(4)) == [4]
assert loop_else.__code__.co_flags & 0x20 and loop_else_in_try.__code__.co_flags & 0x20
assert seen == [3, ("try", 2)], seen
