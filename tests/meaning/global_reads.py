# Names read as globals where an enclosing function binds the same name: the reading scope (or,
# for a lambda, comprehension or class body, the nearest function around it) must declare the
# name global, or the text reads the enclosing function's variable instead. Each shape returns
# what it read; the table below compares it with the module's value.
G = 'module'
H = 'module-h'


def plain_def():
    G = 'outer'

    def inner():
        global G
        return G
    return inner(), G


def parameter_of_outer(G='outer'):
    def inner():
        global G
        return G
    return inner()


def cell_of_outer():
    G = 'outer'

    def reads_cell():
        return G

    def inner():
        global G
        return G
    return inner(), reads_cell()


def declared_in_between():
    G = 'outer'

    def middle():
        global G

        def inner():
            return G
        return inner()
    return middle()


def three_levels():
    G = 'outer'

    def middle():
        def inner():
            global G
            return G
        return inner()
    return middle()


def class_in_function():
    G = 'outer'

    class K:
        global G
        y = G
    return K.y


def class_reads_past_declaration():
    G = 'outer'

    def middle():
        global G

        class K:
            y = G
        return K.y
    return middle()


def lambda_reads_past_declaration():
    G = 'outer'

    def middle():
        global G
        return (lambda: G)()
    return middle()


def comprehension_reads_past_declaration():
    G = 'outer'

    def middle():
        global G
        return [G for _ in 'x'][0]
    return middle()


def generator_in_class_in_middle():
    G = 'outer'

    def middle():
        global G

        class K:
            y = list(G for _ in 'x')[0]
        return K.y
    return middle()


def lambda_in_class_in_middle():
    G = 'outer'

    def middle():
        global G

        class K:
            f = lambda: G
        return K.f()
    return middle()


def declared_and_read_by_sibling():
    G = 'outer'

    def middle():
        global G

        def one():
            return G

        def two():
            return (lambda: G)()
        return one(), two()
    return middle()


def store_and_read():
    G = 'outer'

    def inner():
        global H
        H = G
        return H
    return inner()


def delete_then_restore():
    G = 'outer'

    def inner():
        global G
        saved = G
        del G
        gone = 'G' not in globals()
        G = saved
        return gone, G
    return inner()


def outer_binds_by_loop_and_import():
    for G in ['loop']:
        pass
    import os as H

    def inner():
        global G, H
        return G, H
    return inner()


def nested_class_chain():
    G = 'outer'

    class A:
        class B:
            global G
            y = G
    return A.B.y


class Prepared(type):
    @classmethod
    def __prepare__(mcs, name, bases):
        return {'G': 'prepared'}


class ModuleLevelDeclared(metaclass=Prepared):
    global G
    y = G


class ModuleLevelUndeclared(metaclass=Prepared):
    y = G


def methods_see_class_cell():
    G = 'outer'

    class K:
        def m(self):
            global G
            return G, __class__.__name__
    return K().m()


# A nonlocal declaration whose name is only read: the nearest enclosing function binding is the
# one meant, past a class body that binds the name too and past a function that rebinds it.
def nonlocal_past_class():
    x = 'outer'

    class K:
        x = 'class'

        def m(self):
            nonlocal x
            return x
    return K().m(), K.x


def nonlocal_nearest_binding():
    x = 'outer'

    def middle():
        x = 'middle'

        def inner():
            nonlocal x
            return x
        return inner()
    return middle(), x


def nonlocal_in_class_body():
    x = 'outer'

    class K:
        nonlocal x
        y = x
    return K.y


cases = [
    (plain_def, ('module', 'outer')),
    (parameter_of_outer, 'module'),
    (cell_of_outer, ('module', 'outer')),
    (declared_in_between, 'module'),
    (three_levels, 'module'),
    (class_in_function, 'module'),
    (class_reads_past_declaration, 'module'),
    (lambda_reads_past_declaration, 'module'),
    (comprehension_reads_past_declaration, 'module'),
    (generator_in_class_in_middle, 'module'),
    (lambda_in_class_in_middle, 'module'),
    (declared_and_read_by_sibling, ('module', 'module')),
    (store_and_read, 'outer'),
    (delete_then_restore, (True, 'module')),
    (nested_class_chain, 'module'),
    (methods_see_class_cell, ('module', 'K')),
    (nonlocal_past_class, ('outer', 'class')),
    (nonlocal_nearest_binding, ('middle', 'outer')),
    (nonlocal_in_class_body, 'outer'),
]
for function, expected in cases:
    got = function()
    assert got == expected, (function.__name__, got, expected)

G = 'loop-module'
H = 'import-module'
assert outer_binds_by_loop_and_import() == ('loop-module', 'import-module')
assert ModuleLevelDeclared.y == 'module'
assert ModuleLevelUndeclared.y == 'prepared'
