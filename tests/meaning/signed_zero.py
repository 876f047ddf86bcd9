# Float and complex constants keep their value, the sign of zero included.
import math


def signs(z):
    z = complex(z)
    return (math.copysign(1.0, z.real), z.real, math.copysign(1.0, z.imag), z.imag)


a = -2j
b = 0 - 2j
c = -(0 - 2j)
d = -0j
e = -0.0
f = (1 - 2j, 1.5 + 0j, -1.5 + 2j)
g = 1e16
h = -1e-300
i = float('inf'), -float('inf'), 1e999j
assert signs(a) == (-1.0, -0.0, -1.0, -2.0)
assert signs(b) == (1.0, 0.0, -1.0, -2.0)
assert signs(c) == (-1.0, -0.0, 1.0, 2.0)
assert signs(d) == (-1.0, -0.0, -1.0, -0.0)
assert math.copysign(1.0, e) == -1.0
assert f == (complex(1, -2), complex(1.5, 0), complex(-1.5, 2))
assert signs(f[1]) == (1.0, 1.5, 1.0, 0.0)
assert g == 10 ** 16 and type(g) is float
assert h == -1e-300
assert i[0] == math.inf and i[1] == -math.inf and i[2].imag == math.inf and signs(i[2])[0] == 1.0


def negative_zero_default(x=-0.0, y=-2j):
    return math.copysign(1.0, x), signs(y)


assert negative_zero_default() == (-1.0, (-1.0, -0.0, -1.0, -2.0))


def parts(value):
    return math.copysign(1, value.real), math.copysign(1, value.imag)


w = 0j
assert parts(-0.0 + 1j) == (1.0, 1.0)
assert parts(w) == (1.0, 1.0)
assert parts(-(0j)) == (-1.0, -1.0)
assert repr(e) == '-0.0'
