"""Module documentation."""
# Docstrings of the module, of functions and of classes stay docstrings; a function without one
# keeps None, and a string later in the body is not a docstring.


def area(r):
    """Area."""
    return r * r


def plain(r):
    return r
    'not a docstring'


class Shape:
    """A shape."""

    def method(self):
        """Method."""
        return 1


assert __doc__ == 'Module documentation.'
assert area.__doc__ == 'Area.'
assert area(3) == 9
assert plain.__doc__ is None
assert Shape.__doc__ == 'A shape.'
assert Shape.method.__doc__ == 'Method.'
assert (lambda: 0).__doc__ is None
