# A for loop's else clause that continues the enclosing while loop, whose head shares its
# block with the for loop's set-up; the break after the for loop runs when it breaks.

def f(items, sub):
    while True:
        prefix = None
        for item in items:
            if not item:
                break
            if prefix is None:
                prefix = item[0]
            elif item[0] != prefix:
                break
        else:
            for item in items:
                del item[0]
            sub.append(prefix)
            continue
        break
    return sub

assert f([[1, 2], [1, 3]], []) == [1]
assert f([[1], [2]], []) == []
