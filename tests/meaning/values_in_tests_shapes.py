# Tests whose value holds an and/or or a conditional expression inside a larger value (a display, a call, an operator, a comparison, a chained comparison's operand), alone and after or before another test.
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
    '[B() or A()]',
    '[B() and A()]',
    'len([B() or A()])',
    'f2(B() or A())',
    '(B() or A()) + 0',
    '(B() and A(), 1)[0]',
    '(B() or A()) == 2',
    'f2(A() if B() else C())',
    'A() < (B() or C()) < D()',
    'A() < (B() if C() else D())',
    'A() < B() < (C() if D() else 1)',
    '(A() or B()) < C() < D()',
    'A() or [B() and C()]',
    'A() and [B() or C()]',
    'A() < 2 and [B() or A()]',
    '[B() or A()] and C() < 3',
    'A() < (B() if C() else D()) <= 3 < D() + 1',
    'A() < (B() if C() else D()) < 3 or D()',
    'not A() < (B() or C()) < 3',
    'A() < (B() or C()) <= 2 and D()',
    'A() if [B() or C()] else D()',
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
    if [B() or A()]:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif [B() or A()]:
        log.append('elif')
    if not ([B() or A()]):
        log.append('not')
    if D() and ([B() or A()]):
        log.append('and')
    if D() == 2 or ([B() or A()]):
        log.append('or')
    w = 0
    while [B() or A()]:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and ([B() or A()]):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while [B() or A()]:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while [B() or A()]:
            log.append(i)
            break
    for i in range(3):
        if [B() or A()]:
            continue
        log.append(i)
    try:
        assert [B() or A()], 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if ([B() or A()])])


def shape_1():
    if [B() and A()]:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif [B() and A()]:
        log.append('elif')
    if not ([B() and A()]):
        log.append('not')
    if D() and ([B() and A()]):
        log.append('and')
    if D() == 2 or ([B() and A()]):
        log.append('or')
    w = 0
    while [B() and A()]:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and ([B() and A()]):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while [B() and A()]:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while [B() and A()]:
            log.append(i)
            break
    for i in range(3):
        if [B() and A()]:
            continue
        log.append(i)
    try:
        assert [B() and A()], 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if ([B() and A()])])


def shape_2():
    if len([B() or A()]):
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif len([B() or A()]):
        log.append('elif')
    if not (len([B() or A()])):
        log.append('not')
    if D() and (len([B() or A()])):
        log.append('and')
    if D() == 2 or (len([B() or A()])):
        log.append('or')
    w = 0
    while len([B() or A()]):
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (len([B() or A()])):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while len([B() or A()]):
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while len([B() or A()]):
            log.append(i)
            break
    for i in range(3):
        if len([B() or A()]):
            continue
        log.append(i)
    try:
        assert len([B() or A()]), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (len([B() or A()]))])


def shape_3():
    if f2(B() or A()):
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif f2(B() or A()):
        log.append('elif')
    if not (f2(B() or A())):
        log.append('not')
    if D() and (f2(B() or A())):
        log.append('and')
    if D() == 2 or (f2(B() or A())):
        log.append('or')
    w = 0
    while f2(B() or A()):
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (f2(B() or A())):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while f2(B() or A()):
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while f2(B() or A()):
            log.append(i)
            break
    for i in range(3):
        if f2(B() or A()):
            continue
        log.append(i)
    try:
        assert f2(B() or A()), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (f2(B() or A()))])


def shape_4():
    if (B() or A()) + 0:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif (B() or A()) + 0:
        log.append('elif')
    if not ((B() or A()) + 0):
        log.append('not')
    if D() and ((B() or A()) + 0):
        log.append('and')
    if D() == 2 or ((B() or A()) + 0):
        log.append('or')
    w = 0
    while (B() or A()) + 0:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and ((B() or A()) + 0):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while (B() or A()) + 0:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while (B() or A()) + 0:
            log.append(i)
            break
    for i in range(3):
        if (B() or A()) + 0:
            continue
        log.append(i)
    try:
        assert (B() or A()) + 0, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if ((B() or A()) + 0)])


def shape_5():
    if (B() and A(), 1)[0]:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif (B() and A(), 1)[0]:
        log.append('elif')
    if not ((B() and A(), 1)[0]):
        log.append('not')
    if D() and ((B() and A(), 1)[0]):
        log.append('and')
    if D() == 2 or ((B() and A(), 1)[0]):
        log.append('or')
    w = 0
    while (B() and A(), 1)[0]:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and ((B() and A(), 1)[0]):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while (B() and A(), 1)[0]:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while (B() and A(), 1)[0]:
            log.append(i)
            break
    for i in range(3):
        if (B() and A(), 1)[0]:
            continue
        log.append(i)
    try:
        assert (B() and A(), 1)[0], 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if ((B() and A(), 1)[0])])


def shape_6():
    if (B() or A()) == 2:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif (B() or A()) == 2:
        log.append('elif')
    if not ((B() or A()) == 2):
        log.append('not')
    if D() and ((B() or A()) == 2):
        log.append('and')
    if D() == 2 or ((B() or A()) == 2):
        log.append('or')
    w = 0
    while (B() or A()) == 2:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and ((B() or A()) == 2):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while (B() or A()) == 2:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while (B() or A()) == 2:
            log.append(i)
            break
    for i in range(3):
        if (B() or A()) == 2:
            continue
        log.append(i)
    try:
        assert (B() or A()) == 2, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if ((B() or A()) == 2)])


def shape_7():
    if f2(A() if B() else C()):
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif f2(A() if B() else C()):
        log.append('elif')
    if not (f2(A() if B() else C())):
        log.append('not')
    if D() and (f2(A() if B() else C())):
        log.append('and')
    if D() == 2 or (f2(A() if B() else C())):
        log.append('or')
    w = 0
    while f2(A() if B() else C()):
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (f2(A() if B() else C())):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while f2(A() if B() else C()):
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while f2(A() if B() else C()):
            log.append(i)
            break
    for i in range(3):
        if f2(A() if B() else C()):
            continue
        log.append(i)
    try:
        assert f2(A() if B() else C()), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (f2(A() if B() else C()))])


def shape_8():
    if A() < (B() or C()) < D():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() < (B() or C()) < D():
        log.append('elif')
    if not (A() < (B() or C()) < D()):
        log.append('not')
    if D() and (A() < (B() or C()) < D()):
        log.append('and')
    if D() == 2 or (A() < (B() or C()) < D()):
        log.append('or')
    w = 0
    while A() < (B() or C()) < D():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() < (B() or C()) < D()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() < (B() or C()) < D():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() < (B() or C()) < D():
            log.append(i)
            break
    for i in range(3):
        if A() < (B() or C()) < D():
            continue
        log.append(i)
    try:
        assert A() < (B() or C()) < D(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() < (B() or C()) < D())])


def shape_9():
    if A() < (B() if C() else D()):
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() < (B() if C() else D()):
        log.append('elif')
    if not (A() < (B() if C() else D())):
        log.append('not')
    if D() and (A() < (B() if C() else D())):
        log.append('and')
    if D() == 2 or (A() < (B() if C() else D())):
        log.append('or')
    w = 0
    while A() < (B() if C() else D()):
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() < (B() if C() else D())):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() < (B() if C() else D()):
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() < (B() if C() else D()):
            log.append(i)
            break
    for i in range(3):
        if A() < (B() if C() else D()):
            continue
        log.append(i)
    try:
        assert A() < (B() if C() else D()), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() < (B() if C() else D()))])


def shape_10():
    if A() < B() < (C() if D() else 1):
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() < B() < (C() if D() else 1):
        log.append('elif')
    if not (A() < B() < (C() if D() else 1)):
        log.append('not')
    if D() and (A() < B() < (C() if D() else 1)):
        log.append('and')
    if D() == 2 or (A() < B() < (C() if D() else 1)):
        log.append('or')
    w = 0
    while A() < B() < (C() if D() else 1):
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() < B() < (C() if D() else 1)):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() < B() < (C() if D() else 1):
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() < B() < (C() if D() else 1):
            log.append(i)
            break
    for i in range(3):
        if A() < B() < (C() if D() else 1):
            continue
        log.append(i)
    try:
        assert A() < B() < (C() if D() else 1), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() < B() < (C() if D() else 1))])


def shape_11():
    if (A() or B()) < C() < D():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif (A() or B()) < C() < D():
        log.append('elif')
    if not ((A() or B()) < C() < D()):
        log.append('not')
    if D() and ((A() or B()) < C() < D()):
        log.append('and')
    if D() == 2 or ((A() or B()) < C() < D()):
        log.append('or')
    w = 0
    while (A() or B()) < C() < D():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and ((A() or B()) < C() < D()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while (A() or B()) < C() < D():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while (A() or B()) < C() < D():
            log.append(i)
            break
    for i in range(3):
        if (A() or B()) < C() < D():
            continue
        log.append(i)
    try:
        assert (A() or B()) < C() < D(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if ((A() or B()) < C() < D())])


def shape_12():
    if A() or [B() and C()]:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() or [B() and C()]:
        log.append('elif')
    if not (A() or [B() and C()]):
        log.append('not')
    if D() and (A() or [B() and C()]):
        log.append('and')
    if D() == 2 or (A() or [B() and C()]):
        log.append('or')
    w = 0
    while A() or [B() and C()]:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() or [B() and C()]):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() or [B() and C()]:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() or [B() and C()]:
            log.append(i)
            break
    for i in range(3):
        if A() or [B() and C()]:
            continue
        log.append(i)
    try:
        assert A() or [B() and C()], 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() or [B() and C()])])


def shape_13():
    if A() and [B() or C()]:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() and [B() or C()]:
        log.append('elif')
    if not (A() and [B() or C()]):
        log.append('not')
    if D() and (A() and [B() or C()]):
        log.append('and')
    if D() == 2 or (A() and [B() or C()]):
        log.append('or')
    w = 0
    while A() and [B() or C()]:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() and [B() or C()]):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() and [B() or C()]:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() and [B() or C()]:
            log.append(i)
            break
    for i in range(3):
        if A() and [B() or C()]:
            continue
        log.append(i)
    try:
        assert A() and [B() or C()], 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() and [B() or C()])])


def shape_14():
    if A() < 2 and [B() or A()]:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() < 2 and [B() or A()]:
        log.append('elif')
    if not (A() < 2 and [B() or A()]):
        log.append('not')
    if D() and (A() < 2 and [B() or A()]):
        log.append('and')
    if D() == 2 or (A() < 2 and [B() or A()]):
        log.append('or')
    w = 0
    while A() < 2 and [B() or A()]:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() < 2 and [B() or A()]):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() < 2 and [B() or A()]:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() < 2 and [B() or A()]:
            log.append(i)
            break
    for i in range(3):
        if A() < 2 and [B() or A()]:
            continue
        log.append(i)
    try:
        assert A() < 2 and [B() or A()], 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() < 2 and [B() or A()])])


def shape_15():
    if [B() or A()] and C() < 3:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif [B() or A()] and C() < 3:
        log.append('elif')
    if not ([B() or A()] and C() < 3):
        log.append('not')
    if D() and ([B() or A()] and C() < 3):
        log.append('and')
    if D() == 2 or ([B() or A()] and C() < 3):
        log.append('or')
    w = 0
    while [B() or A()] and C() < 3:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and ([B() or A()] and C() < 3):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while [B() or A()] and C() < 3:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while [B() or A()] and C() < 3:
            log.append(i)
            break
    for i in range(3):
        if [B() or A()] and C() < 3:
            continue
        log.append(i)
    try:
        assert [B() or A()] and C() < 3, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if ([B() or A()] and C() < 3)])


def shape_16():
    if A() < (B() if C() else D()) <= 3 < D() + 1:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() < (B() if C() else D()) <= 3 < D() + 1:
        log.append('elif')
    if not (A() < (B() if C() else D()) <= 3 < D() + 1):
        log.append('not')
    if D() and (A() < (B() if C() else D()) <= 3 < D() + 1):
        log.append('and')
    if D() == 2 or (A() < (B() if C() else D()) <= 3 < D() + 1):
        log.append('or')
    w = 0
    while A() < (B() if C() else D()) <= 3 < D() + 1:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() < (B() if C() else D()) <= 3 < D() + 1):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() < (B() if C() else D()) <= 3 < D() + 1:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() < (B() if C() else D()) <= 3 < D() + 1:
            log.append(i)
            break
    for i in range(3):
        if A() < (B() if C() else D()) <= 3 < D() + 1:
            continue
        log.append(i)
    try:
        assert A() < (B() if C() else D()) <= 3 < D() + 1, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() < (B() if C() else D()) <= 3 < D() + 1)])


def shape_17():
    if A() < (B() if C() else D()) < 3 or D():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() < (B() if C() else D()) < 3 or D():
        log.append('elif')
    if not (A() < (B() if C() else D()) < 3 or D()):
        log.append('not')
    if D() and (A() < (B() if C() else D()) < 3 or D()):
        log.append('and')
    if D() == 2 or (A() < (B() if C() else D()) < 3 or D()):
        log.append('or')
    w = 0
    while A() < (B() if C() else D()) < 3 or D():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() < (B() if C() else D()) < 3 or D()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() < (B() if C() else D()) < 3 or D():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() < (B() if C() else D()) < 3 or D():
            log.append(i)
            break
    for i in range(3):
        if A() < (B() if C() else D()) < 3 or D():
            continue
        log.append(i)
    try:
        assert A() < (B() if C() else D()) < 3 or D(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() < (B() if C() else D()) < 3 or D())])


def shape_18():
    if not A() < (B() or C()) < 3:
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif not A() < (B() or C()) < 3:
        log.append('elif')
    if not (not A() < (B() or C()) < 3):
        log.append('not')
    if D() and (not A() < (B() or C()) < 3):
        log.append('and')
    if D() == 2 or (not A() < (B() or C()) < 3):
        log.append('or')
    w = 0
    while not A() < (B() or C()) < 3:
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (not A() < (B() or C()) < 3):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while not A() < (B() or C()) < 3:
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while not A() < (B() or C()) < 3:
            log.append(i)
            break
    for i in range(3):
        if not A() < (B() or C()) < 3:
            continue
        log.append(i)
    try:
        assert not A() < (B() or C()) < 3, 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (not A() < (B() or C()) < 3)])


def shape_19():
    if A() < (B() or C()) <= 2 and D():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() < (B() or C()) <= 2 and D():
        log.append('elif')
    if not (A() < (B() or C()) <= 2 and D()):
        log.append('not')
    if D() and (A() < (B() or C()) <= 2 and D()):
        log.append('and')
    if D() == 2 or (A() < (B() or C()) <= 2 and D()):
        log.append('or')
    w = 0
    while A() < (B() or C()) <= 2 and D():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() < (B() or C()) <= 2 and D()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() < (B() or C()) <= 2 and D():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() < (B() or C()) <= 2 and D():
            log.append(i)
            break
    for i in range(3):
        if A() < (B() or C()) <= 2 and D():
            continue
        log.append(i)
    try:
        assert A() < (B() or C()) <= 2 and D(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() < (B() or C()) <= 2 and D())])


def shape_20():
    if A() if [B() or C()] else D():
        log.append('if')
    else:
        log.append('else')
    if D() == 3:
        log.append('d')
    elif A() if [B() or C()] else D():
        log.append('elif')
    if not (A() if [B() or C()] else D()):
        log.append('not')
    if D() and (A() if [B() or C()] else D()):
        log.append('and')
    if D() == 2 or (A() if [B() or C()] else D()):
        log.append('or')
    w = 0
    while A() if [B() or C()] else D():
        w += 1
        if w > 3:
            break
    log.append(w)
    w = 0
    while w < 3 and (A() if [B() or C()] else D()):
        w += 1
    else:
        log.append('else')
    for i in range(2):
        w = 0
        while A() if [B() or C()] else D():
            w += 1
            if w > 2:
                break
        log.append(w)
    i = 0
    while i < 2:
        i += 1
        while A() if [B() or C()] else D():
            log.append(i)
            break
    for i in range(3):
        if A() if [B() or C()] else D():
            continue
        log.append(i)
    try:
        assert A() if [B() or C()] else D(), 'm'
    except AssertionError:
        log.append('assert')
    log.append([k for k in range(3) if (A() if [B() or C()] else D())])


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


# [B() or A()] at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while [B() or A()]:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[0]))
assert got == log, (SHAPES[0], got, log)


# [B() and A()] at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while [B() and A()]:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[1]))
assert got == log, (SHAPES[1], got, log)


# len([B() or A()]) at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while len([B() or A()]):
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[2]))
assert got == log, (SHAPES[2], got, log)


# f2(B() or A()) at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while f2(B() or A()):
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[3]))
assert got == log, (SHAPES[3], got, log)


# (B() or A()) + 0 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while (B() or A()) + 0:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[4]))
assert got == log, (SHAPES[4], got, log)


# (B() and A(), 1)[0] at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while (B() and A(), 1)[0]:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[5]))
assert got == log, (SHAPES[5], got, log)


# (B() or A()) == 2 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while (B() or A()) == 2:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[6]))
assert got == log, (SHAPES[6], got, log)


# f2(A() if B() else C()) at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while f2(A() if B() else C()):
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[7]))
assert got == log, (SHAPES[7], got, log)


# A() < (B() or C()) < D() at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() < (B() or C()) < D():
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[8]))
assert got == log, (SHAPES[8], got, log)


# A() < (B() if C() else D()) at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() < (B() if C() else D()):
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[9]))
assert got == log, (SHAPES[9], got, log)


# A() < B() < (C() if D() else 1) at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() < B() < (C() if D() else 1):
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[10]))
assert got == log, (SHAPES[10], got, log)


# (A() or B()) < C() < D() at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while (A() or B()) < C() < D():
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[11]))
assert got == log, (SHAPES[11], got, log)


# A() or [B() and C()] at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() or [B() and C()]:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[12]))
assert got == log, (SHAPES[12], got, log)


# A() and [B() or C()] at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() and [B() or C()]:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[13]))
assert got == log, (SHAPES[13], got, log)


# A() < 2 and [B() or A()] at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() < 2 and [B() or A()]:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[14]))
assert got == log, (SHAPES[14], got, log)


# [B() or A()] and C() < 3 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while [B() or A()] and C() < 3:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[15]))
assert got == log, (SHAPES[15], got, log)


# A() < (B() if C() else D()) <= 3 < D() + 1 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() < (B() if C() else D()) <= 3 < D() + 1:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[16]))
assert got == log, (SHAPES[16], got, log)


# A() < (B() if C() else D()) < 3 or D() at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() < (B() if C() else D()) < 3 or D():
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[17]))
assert got == log, (SHAPES[17], got, log)


# not A() < (B() or C()) < 3 at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while not A() < (B() or C()) < 3:
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[18]))
assert got == log, (SHAPES[18], got, log)


# A() < (B() or C()) <= 2 and D() at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() < (B() or C()) <= 2 and D():
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[19]))
assert got == log, (SHAPES[19], got, log)


# A() if [B() or C()] else D() at module level
del log[:]
for i in range(3):
    fresh(i)
    w = 0
    while A() if [B() or C()] else D():
        w += 1
        if w > 3:
            break
    log.append(w)
got = log[:]
del log[:]
module_reference(lambda: eval(SHAPES[20]))
assert got == log, (SHAPES[20], got, log)
