# Code objects that the compiler made for statements it then dropped as unreachable (after a
# return, also inside a try clause): comprehensions and generator expressions, lambdas, defs and
# classes whose qualified name the function's constants already held (so the constant after
# the code object is something else: a string that is no name, a name, nothing). The decompiled
# text must compile, and each function still returns what it returned.


def generator_in_try(p):
    try:
        return (i for i in p) and (lambda a: a)
        x = (j for j in p)
    except AttributeError:
        print('t25')


def every_comprehension(p):
    try:
        return [i for i in p] and (lambda a: a)
        x = [j for j in p]
        y = {j for j in p}
        z = {j: 1 for j in p}
        w = (j for j in p)
    except AttributeError:
        return 'a b'


def comprehension_then_identifier(p):
    return len(p)
    x = [q for q in p if q]
    'name'


def lambda_then_string_no_name(p):
    try:
        return (lambda a: a * 2)(p)
        w = lambda q: q
    except AttributeError:
        print('a b')


def lambda_then_name(p):
    f = lambda: p
    return f()
    g = lambda: p + 1
    h = 'h2'


def second_def_of_one_name(p):
    def h():
        return p
    return h()

    def h():
        return 2
    'a b'


def second_class_of_one_name():
    class C:
        v = 1
    return C.v

    class C:
        v = 2


def comprehension_uses_a_cell(p):
    def inner():
        return p
    return inner()
    y = [p for _ in p]


cases = [
    (generator_in_try([1])(2), 2),
    (every_comprehension([1])(3), 3),
    (comprehension_then_identifier('abc'), 3),
    (lambda_then_string_no_name(4), 8),
    (lambda_then_name(5), 5),
    (second_def_of_one_name(6), 6),
    (second_class_of_one_name(), 1),
    (comprehension_uses_a_cell(7), 7),
]
for got, expected in cases:
    assert got == expected, (got, expected)
