# Tests that are conditional expressions: arms that are tests, constants the compiler keeps (false) or drops (true), tests that are and/or or chained comparisons, nested conditional expressions, negations.
# Each shape stands literally in every place below: if, elif, under not/and/or, while (in a
# function, after `and`, with an else clause, nested in a for and in a while loop, at module
# level), an if arm ending in continue, assert, a comprehension's condition and a conditional
# expression's test. Every operand is a call that logs itself and draws its value from a queue,
# so the decompiled program must evaluate the same operands in the same order, as often, as the
# reference does: the same code with the shape's text evaluated by eval.

log = []


class Q:
    def __init__(self, name, values):
        self.name, self.values, self.k = name, values, 0

    def __call__(self):
        x = self.values[self.k % len(self.values)]
        self.k += 1
        log.append(self.name + str(x))
        return x


def fresh(i):
    global A, B, C, D
    A = Q('A', [1, 0, 2, 0, 1][i % 3:])
    B = Q('B', [0, 1, 1, 0, 2, 3][i % 4:])
    C = Q('C', [2, 0, 1, 3][i % 2:])
    D = Q('D', [1, 3, 0, 2, 2][i % 5:])


def f2(x):
    return x

SHAPES = [
    'A() if B() else C()',
    'A() if B() else 0',
    'A() if B() else 1',
    '1 if B() else A()',
    '0 if B() else A()',
    '2 if B() else 3',
    'not A() if B() else not C()',
    'A() if not B() else C()',
    'A() if B() and C() else D()',
    'A() if B() or C() else D()',
    'A() if B() < C() <= D() else 0',
    'A() if B() < C() <= D() < 3 else 0',
    '1 if B() < C() < D() else 2',
    '-5 * -3 if B() >= C() >= D() else 12',
    'A() if (B() if C() else D()) else 0',
    '(A() if B() else C()) if D() else 1',
    'A() if B() else (C() if D() else 0)',
    'A() if D() else B() < C() < 2',
]


def reference(t):
    if t():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif t():
        log.append('elif')
    if not (t()):
        log.append('not')
    if D() and (t()):
        log.append('and')
    if D() == 2 or (t()):
        log.append('or')
    w = 0
    while t():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (t()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while t():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while t():
            log.append(i)
            break
    for i in range(3):
        if t():
            continue
        log.append(i)
    try:
        assert t(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (t())])


def shape_0():
    if A() if B() else C():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() if B() else C():
        log.append('elif')
    if not (A() if B() else C()):
        log.append('not')
    if D() and (A() if B() else C()):
        log.append('and')
    if D() == 2 or (A() if B() else C()):
        log.append('or')
    w = 0
    while A() if B() else C():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() if B() else C()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() if B() else C():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() if B() else C():
            log.append(i)
            break
    for i in range(3):
        if A() if B() else C():
            continue
        log.append(i)
    try:
        assert A() if B() else C(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() if B() else C())])


def shape_1():
    if A() if B() else 0:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() if B() else 0:
        log.append('elif')
    if not (A() if B() else 0):
        log.append('not')
    if D() and (A() if B() else 0):
        log.append('and')
    if D() == 2 or (A() if B() else 0):
        log.append('or')
    w = 0
    while A() if B() else 0:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() if B() else 0):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() if B() else 0:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() if B() else 0:
            log.append(i)
            break
    for i in range(3):
        if A() if B() else 0:
            continue
        log.append(i)
    try:
        assert A() if B() else 0, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() if B() else 0)])


def shape_2():
    if A() if B() else 1:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() if B() else 1:
        log.append('elif')
    if not (A() if B() else 1):
        log.append('not')
    if D() and (A() if B() else 1):
        log.append('and')
    if D() == 2 or (A() if B() else 1):
        log.append('or')
    w = 0
    while A() if B() else 1:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() if B() else 1):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() if B() else 1:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() if B() else 1:
            log.append(i)
            break
    for i in range(3):
        if A() if B() else 1:
            continue
        log.append(i)
    try:
        assert A() if B() else 1, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() if B() else 1)])


def shape_3():
    if 1 if B() else A():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif 1 if B() else A():
        log.append('elif')
    if not (1 if B() else A()):
        log.append('not')
    if D() and (1 if B() else A()):
        log.append('and')
    if D() == 2 or (1 if B() else A()):
        log.append('or')
    w = 0
    while 1 if B() else A():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (1 if B() else A()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while 1 if B() else A():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while 1 if B() else A():
            log.append(i)
            break
    for i in range(3):
        if 1 if B() else A():
            continue
        log.append(i)
    try:
        assert 1 if B() else A(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (1 if B() else A())])


def shape_4():
    if 0 if B() else A():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif 0 if B() else A():
        log.append('elif')
    if not (0 if B() else A()):
        log.append('not')
    if D() and (0 if B() else A()):
        log.append('and')
    if D() == 2 or (0 if B() else A()):
        log.append('or')
    w = 0
    while 0 if B() else A():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (0 if B() else A()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while 0 if B() else A():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while 0 if B() else A():
            log.append(i)
            break
    for i in range(3):
        if 0 if B() else A():
            continue
        log.append(i)
    try:
        assert 0 if B() else A(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (0 if B() else A())])


def shape_5():
    if 2 if B() else 3:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif 2 if B() else 3:
        log.append('elif')
    if not (2 if B() else 3):
        log.append('not')
    if D() and (2 if B() else 3):
        log.append('and')
    if D() == 2 or (2 if B() else 3):
        log.append('or')
    w = 0
    while 2 if B() else 3:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (2 if B() else 3):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while 2 if B() else 3:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while 2 if B() else 3:
            log.append(i)
            break
    for i in range(3):
        if 2 if B() else 3:
            continue
        log.append(i)
    try:
        assert 2 if B() else 3, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (2 if B() else 3)])


def shape_6():
    if not A() if B() else not C():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif not A() if B() else not C():
        log.append('elif')
    if not (not A() if B() else not C()):
        log.append('not')
    if D() and (not A() if B() else not C()):
        log.append('and')
    if D() == 2 or (not A() if B() else not C()):
        log.append('or')
    w = 0
    while not A() if B() else not C():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (not A() if B() else not C()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while not A() if B() else not C():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while not A() if B() else not C():
            log.append(i)
            break
    for i in range(3):
        if not A() if B() else not C():
            continue
        log.append(i)
    try:
        assert not A() if B() else not C(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (not A() if B() else not C())])


def shape_7():
    if A() if not B() else C():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() if not B() else C():
        log.append('elif')
    if not (A() if not B() else C()):
        log.append('not')
    if D() and (A() if not B() else C()):
        log.append('and')
    if D() == 2 or (A() if not B() else C()):
        log.append('or')
    w = 0
    while A() if not B() else C():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() if not B() else C()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() if not B() else C():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() if not B() else C():
            log.append(i)
            break
    for i in range(3):
        if A() if not B() else C():
            continue
        log.append(i)
    try:
        assert A() if not B() else C(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() if not B() else C())])


def shape_8():
    if A() if B() and C() else D():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() if B() and C() else D():
        log.append('elif')
    if not (A() if B() and C() else D()):
        log.append('not')
    if D() and (A() if B() and C() else D()):
        log.append('and')
    if D() == 2 or (A() if B() and C() else D()):
        log.append('or')
    w = 0
    while A() if B() and C() else D():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() if B() and C() else D()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() if B() and C() else D():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() if B() and C() else D():
            log.append(i)
            break
    for i in range(3):
        if A() if B() and C() else D():
            continue
        log.append(i)
    try:
        assert A() if B() and C() else D(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() if B() and C() else D())])


def shape_9():
    if A() if B() or C() else D():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() if B() or C() else D():
        log.append('elif')
    if not (A() if B() or C() else D()):
        log.append('not')
    if D() and (A() if B() or C() else D()):
        log.append('and')
    if D() == 2 or (A() if B() or C() else D()):
        log.append('or')
    w = 0
    while A() if B() or C() else D():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() if B() or C() else D()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() if B() or C() else D():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() if B() or C() else D():
            log.append(i)
            break
    for i in range(3):
        if A() if B() or C() else D():
            continue
        log.append(i)
    try:
        assert A() if B() or C() else D(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() if B() or C() else D())])


def shape_10():
    if A() if B() < C() <= D() else 0:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() if B() < C() <= D() else 0:
        log.append('elif')
    if not (A() if B() < C() <= D() else 0):
        log.append('not')
    if D() and (A() if B() < C() <= D() else 0):
        log.append('and')
    if D() == 2 or (A() if B() < C() <= D() else 0):
        log.append('or')
    w = 0
    while A() if B() < C() <= D() else 0:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() if B() < C() <= D() else 0):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() if B() < C() <= D() else 0:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() if B() < C() <= D() else 0:
            log.append(i)
            break
    for i in range(3):
        if A() if B() < C() <= D() else 0:
            continue
        log.append(i)
    try:
        assert A() if B() < C() <= D() else 0, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() if B() < C() <= D() else 0)])


def shape_11():
    if A() if B() < C() <= D() < 3 else 0:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() if B() < C() <= D() < 3 else 0:
        log.append('elif')
    if not (A() if B() < C() <= D() < 3 else 0):
        log.append('not')
    if D() and (A() if B() < C() <= D() < 3 else 0):
        log.append('and')
    if D() == 2 or (A() if B() < C() <= D() < 3 else 0):
        log.append('or')
    w = 0
    while A() if B() < C() <= D() < 3 else 0:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() if B() < C() <= D() < 3 else 0):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() if B() < C() <= D() < 3 else 0:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() if B() < C() <= D() < 3 else 0:
            log.append(i)
            break
    for i in range(3):
        if A() if B() < C() <= D() < 3 else 0:
            continue
        log.append(i)
    try:
        assert A() if B() < C() <= D() < 3 else 0, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() if B() < C() <= D() < 3 else 0)])


def shape_12():
    if 1 if B() < C() < D() else 2:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif 1 if B() < C() < D() else 2:
        log.append('elif')
    if not (1 if B() < C() < D() else 2):
        log.append('not')
    if D() and (1 if B() < C() < D() else 2):
        log.append('and')
    if D() == 2 or (1 if B() < C() < D() else 2):
        log.append('or')
    w = 0
    while 1 if B() < C() < D() else 2:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (1 if B() < C() < D() else 2):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while 1 if B() < C() < D() else 2:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while 1 if B() < C() < D() else 2:
            log.append(i)
            break
    for i in range(3):
        if 1 if B() < C() < D() else 2:
            continue
        log.append(i)
    try:
        assert 1 if B() < C() < D() else 2, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (1 if B() < C() < D() else 2)])


def shape_13():
    if -5 * -3 if B() >= C() >= D() else 12:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif -5 * -3 if B() >= C() >= D() else 12:
        log.append('elif')
    if not (-5 * -3 if B() >= C() >= D() else 12):
        log.append('not')
    if D() and (-5 * -3 if B() >= C() >= D() else 12):
        log.append('and')
    if D() == 2 or (-5 * -3 if B() >= C() >= D() else 12):
        log.append('or')
    w = 0
    while -5 * -3 if B() >= C() >= D() else 12:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (-5 * -3 if B() >= C() >= D() else 12):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while -5 * -3 if B() >= C() >= D() else 12:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while -5 * -3 if B() >= C() >= D() else 12:
            log.append(i)
            break
    for i in range(3):
        if -5 * -3 if B() >= C() >= D() else 12:
            continue
        log.append(i)
    try:
        assert -5 * -3 if B() >= C() >= D() else 12, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (-5 * -3 if B() >= C() >= D() else 12)])


def shape_14():
    if A() if (B() if C() else D()) else 0:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() if (B() if C() else D()) else 0:
        log.append('elif')
    if not (A() if (B() if C() else D()) else 0):
        log.append('not')
    if D() and (A() if (B() if C() else D()) else 0):
        log.append('and')
    if D() == 2 or (A() if (B() if C() else D()) else 0):
        log.append('or')
    w = 0
    while A() if (B() if C() else D()) else 0:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() if (B() if C() else D()) else 0):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() if (B() if C() else D()) else 0:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() if (B() if C() else D()) else 0:
            log.append(i)
            break
    for i in range(3):
        if A() if (B() if C() else D()) else 0:
            continue
        log.append(i)
    try:
        assert A() if (B() if C() else D()) else 0, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() if (B() if C() else D()) else 0)])


def shape_15():
    if (A() if B() else C()) if D() else 1:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif (A() if B() else C()) if D() else 1:
        log.append('elif')
    if not ((A() if B() else C()) if D() else 1):
        log.append('not')
    if D() and ((A() if B() else C()) if D() else 1):
        log.append('and')
    if D() == 2 or ((A() if B() else C()) if D() else 1):
        log.append('or')
    w = 0
    while (A() if B() else C()) if D() else 1:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and ((A() if B() else C()) if D() else 1):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while (A() if B() else C()) if D() else 1:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while (A() if B() else C()) if D() else 1:
            log.append(i)
            break
    for i in range(3):
        if (A() if B() else C()) if D() else 1:
            continue
        log.append(i)
    try:
        assert (A() if B() else C()) if D() else 1, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if ((A() if B() else C()) if D() else 1)])


def shape_16():
    if A() if B() else (C() if D() else 0):
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() if B() else (C() if D() else 0):
        log.append('elif')
    if not (A() if B() else (C() if D() else 0)):
        log.append('not')
    if D() and (A() if B() else (C() if D() else 0)):
        log.append('and')
    if D() == 2 or (A() if B() else (C() if D() else 0)):
        log.append('or')
    w = 0
    while A() if B() else (C() if D() else 0):
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() if B() else (C() if D() else 0)):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() if B() else (C() if D() else 0):
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() if B() else (C() if D() else 0):
            log.append(i)
            break
    for i in range(3):
        if A() if B() else (C() if D() else 0):
            continue
        log.append(i)
    try:
        assert A() if B() else (C() if D() else 0), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() if B() else (C() if D() else 0))])


def shape_17():
    if A() if D() else B() < C() < 2:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() if D() else B() < C() < 2:
        log.append('elif')
    if not (A() if D() else B() < C() < 2):
        log.append('not')
    if D() and (A() if D() else B() < C() < 2):
        log.append('and')
    if D() == 2 or (A() if D() else B() < C() < 2):
        log.append('or')
    w = 0
    while A() if D() else B() < C() < 2:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() if D() else B() < C() < 2):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() if D() else B() < C() < 2:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() if D() else B() < C() < 2:
            log.append(i)
            break
    for i in range(3):
        if A() if D() else B() < C() < 2:
            continue
        log.append(i)
    try:
        assert A() if D() else B() < C() < 2, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() if D() else B() < C() < 2)])


for k, source in enumerate(SHAPES):
    shape = globals()['shape_%d' % k]
    for i in range(7):
        fresh(i)
        del log[:]
        shape()
        got = log[:]
        fresh(i)
        del log[:]
        reference(lambda: eval(source))
        assert got == log, (source, i, got, log)


def module_reference(t):
    for i in range(3):
        fresh(i)
        w = 0
        while t():
            w += 1
            if w > 3:
                break
        log.append(w)


# A() if B() else C() at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() if B() else C():
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[0]))
assert got == log, (SHAPES[0], got, log)


# A() if B() else 0 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() if B() else 0:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[1]))
assert got == log, (SHAPES[1], got, log)


# A() if B() else 1 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() if B() else 1:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[2]))
assert got == log, (SHAPES[2], got, log)


# 1 if B() else A() at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while 1 if B() else A():
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[3]))
assert got == log, (SHAPES[3], got, log)


# 0 if B() else A() at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while 0 if B() else A():
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[4]))
assert got == log, (SHAPES[4], got, log)


# 2 if B() else 3 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while 2 if B() else 3:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[5]))
assert got == log, (SHAPES[5], got, log)


# not A() if B() else not C() at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while not A() if B() else not C():
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[6]))
assert got == log, (SHAPES[6], got, log)


# A() if not B() else C() at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() if not B() else C():
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[7]))
assert got == log, (SHAPES[7], got, log)


# A() if B() and C() else D() at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() if B() and C() else D():
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[8]))
assert got == log, (SHAPES[8], got, log)


# A() if B() or C() else D() at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() if B() or C() else D():
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[9]))
assert got == log, (SHAPES[9], got, log)


# A() if B() < C() <= D() else 0 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() if B() < C() <= D() else 0:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[10]))
assert got == log, (SHAPES[10], got, log)


# A() if B() < C() <= D() < 3 else 0 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() if B() < C() <= D() < 3 else 0:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[11]))
assert got == log, (SHAPES[11], got, log)


# 1 if B() < C() < D() else 2 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while 1 if B() < C() < D() else 2:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[12]))
assert got == log, (SHAPES[12], got, log)


# -5 * -3 if B() >= C() >= D() else 12 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while -5 * -3 if B() >= C() >= D() else 12:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[13]))
assert got == log, (SHAPES[13], got, log)


# A() if (B() if C() else D()) else 0 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() if (B() if C() else D()) else 0:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[14]))
assert got == log, (SHAPES[14], got, log)


# (A() if B() else C()) if D() else 1 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while (A() if B() else C()) if D() else 1:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[15]))
assert got == log, (SHAPES[15], got, log)


# A() if B() else (C() if D() else 0) at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() if B() else (C() if D() else 0):
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[16]))
assert got == log, (SHAPES[16], got, log)


# A() if D() else B() < C() < 2 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() if D() else B() < C() < 2:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[17]))
assert got == log, (SHAPES[17], got, log)
