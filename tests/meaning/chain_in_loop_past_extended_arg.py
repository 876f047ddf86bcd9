# A for loop whose if arm holds a negated chained comparison or'ed with a test and ends in
# continue, past the code object's first 255 bytes, so its jumps need EXTENDED_ARG: in a
# function and at module level.


def pairs(points, a, b):
    x1 = 1
    x2 = 2
    x3 = 3
    x4 = 4
    x5 = 5
    x6 = 6
    x7 = 7
    x8 = 8
    x9 = 9
    x10 = 10
    x11 = 11
    x12 = 12
    x13 = 13
    x14 = 14
    x15 = 15
    x16 = 16
    x17 = 17
    x18 = 18
    x19 = 19
    x20 = 20
    x21 = 21
    x22 = 22
    x23 = 23
    x24 = 24
    x25 = 25
    x26 = 26
    x27 = 27
    x28 = 28
    x29 = 29
    x30 = 30
    x31 = 31
    x32 = 32
    x33 = 33
    x34 = 34
    x35 = 35
    x36 = 36
    x37 = 37
    x38 = 38
    x39 = 39
    x40 = 40
    x41 = 41
    x42 = 42
    x43 = 43
    x44 = 44
    x45 = 45
    x46 = 46
    x47 = 47
    x48 = 48
    x49 = 49
    x50 = 50
    x51 = 51
    x52 = 52
    x53 = 53
    x54 = 54
    x55 = 55
    x56 = 56
    x57 = 57
    x58 = 58
    x59 = 59
    x60 = 60
    x61 = 61
    x62 = 62
    x63 = 63
    x64 = 64
    x65 = 65
    x66 = 66
    x67 = 67
    x68 = 68
    x69 = 69
    x70 = 70
    x71 = 71
    x72 = 72
    x73 = 73
    x74 = 74
    x75 = 75
    x76 = 76
    x77 = 77
    x78 = 78
    x79 = 79
    x80 = 80
    out = []
    prev = None
    for p in points:
        if not (a < p < b) or p == prev:
            continue
        out.append((prev, p))
        prev = p
    return out, x1 + x80


assert pairs([1, 2, 2, 5, 3, 9, 4], 1, 5) == ([(None, 2), (2, 3), (3, 4)], 81)
assert pairs([], 0, 9) == ([], 81)
assert pairs([5, 5, 6], 0, 9) == ([(None, 5), (5, 6)], 81)

y1 = 1
y2 = 2
y3 = 3
y4 = 4
y5 = 5
y6 = 6
y7 = 7
y8 = 8
y9 = 9
y10 = 10
y11 = 11
y12 = 12
y13 = 13
y14 = 14
y15 = 15
y16 = 16
y17 = 17
y18 = 18
y19 = 19
y20 = 20
y21 = 21
y22 = 22
y23 = 23
y24 = 24
y25 = 25
y26 = 26
y27 = 27
y28 = 28
y29 = 29
y30 = 30
y31 = 31
y32 = 32
y33 = 33
y34 = 34
y35 = 35
y36 = 36
y37 = 37
y38 = 38
y39 = 39
y40 = 40
y41 = 41
y42 = 42
y43 = 43
y44 = 44
y45 = 45
y46 = 46
y47 = 47
y48 = 48
y49 = 49
y50 = 50
y51 = 51
y52 = 52
y53 = 53
y54 = 54
y55 = 55
y56 = 56
y57 = 57
y58 = 58
y59 = 59
y60 = 60
y61 = 61
y62 = 62
y63 = 63
y64 = 64
y65 = 65
y66 = 66
y67 = 67
y68 = 68
y69 = 69
y70 = 70
y71 = 71
y72 = 72
y73 = 73
y74 = 74
y75 = 75
y76 = 76
y77 = 77
y78 = 78
y79 = 79
y80 = 80
points, a, b = [1, 2, 2, 5, 3, 9, 4], 1, 5
out = []
prev = None
for p in points:
    if not (a < p < b) or p == prev:
        continue
    out.append((prev, p))
    prev = p
assert out == [(None, 2), (2, 3), (3, 4)], out
assert y1 + y80 == 81
