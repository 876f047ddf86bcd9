f'The module has no docstring'
# An f-string without fields as the first statement of a body is no docstring: the body's
# __doc__ stays None (a plain string literal there would be one). Modules, functions, methods,
# classes, generators, bodies that declare globals, and strings with quotes, braces, escapes
# and line breaks.


def function():
    f'Not a docstring'


def function_returning():
    f"Not a docstring either"
    return 1


def with_docstring():
    """Doc."""
    f'second'


def declares_global():
    global declared
    f'not {{a}} docstring'
    declared = 1


def generator():
    f'generator'
    yield 1


def quotes_and_escapes():
    f'''it's "quoted" \\ and\n\ttabbed'''


def multi_line():
    f"""first line
    second line"""


class Plain:
    f'class'
    x = 1


class WithDocstring:
    'Doc.'
    f'after the docstring'


class Outer:
    class Inner:
        f'inner'

    def method(self):
        f'method'
        return self


def nested():
    def inner():
        f'inner'
    return inner


lam = lambda: f'lambda'

cases = [
    (__doc__, None),
    (function.__doc__, None),
    (function_returning.__doc__, None),
    (function_returning(), 1),
    (with_docstring.__doc__, 'Doc.'),
    (declares_global.__doc__, None),
    (generator.__doc__, None),
    (list(generator()), [1]),
    (quotes_and_escapes.__doc__, None),
    (multi_line.__doc__, None),
    (Plain.__doc__, None),
    (Plain.x, 1),
    (WithDocstring.__doc__, 'Doc.'),
    (Outer.Inner.__doc__, None),
    (Outer.method.__doc__, None),
    (nested().__doc__, None),
    (lam.__doc__, None),
    (lam(), 'lambda'),
]
declares_global()
assert declared == 1
for got, expected in cases:
    assert got == expected, (got, expected)
