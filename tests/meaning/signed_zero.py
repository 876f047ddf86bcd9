# xfail: issue 15: item 12, -2j prints as (-0-2j), whose real part is +0.0
# Constants keep the sign of zero: in floats, and in both parts of complex numbers.
import math

x = -2j
y = -0.0
w = 0j


def parts(value):
    return math.copysign(1, value.real), math.copysign(1, value.imag)


assert parts(x) == (-1.0, -1.0)
assert math.copysign(1, y) == -1.0
assert repr(y) == '-0.0'
assert parts(-0.0 + 1j) == (1.0, 1.0)
assert parts(w) == (1.0, 1.0)
assert parts(-(0j)) == (-1.0, -1.0)
