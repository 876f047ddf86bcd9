# Cases of tests/arm_copies/run_cases, written by tools/meaning-tables: if/elif/else chains in
# while 1 / while True / while x / for loops, of 2 to 4 arms, each leaving by break, continue,
# return or raise or going on to the statements after the chain, holding an inner loop (while 1
# left by break or return, for), a try or a with statement; and ifs whose arm is a loop left only
# by return, followed by statements. Every statement is distinct. Each case: (name, what it is,
# the inputs its function f is called with, its source); PRELUDE holds the helpers it calls.
PRELUDE = r'''\
log = []
budget = [0]
runs = [0]
failures = []


class E(Exception):
    pass


class Out(Exception):
    pass


class Exhausted(Exception):
    pass


class Runaway(Exception):
    pass


class Done(Exception):
    pass


def t(tag, v=None):
    budget[0] += 1
    if budget[0] > 300:
        raise Runaway(tag)
    log.append(tag if v is None else tag + repr(v))
    return v


class Src:
    """The values a case's loops draw, each logged; Exhausted past the last."""

    def __init__(self, seq):
        self.seq = list(seq)
        self.i = 0

    def more(self):
        return t('mo', self.i < len(self.seq))

    def get(self):
        if self.i >= len(self.seq):
            t('none')
            raise Exhausted()
        self.i += 1
        return t('x', self.seq[self.i - 1])

    def __iter__(self):
        while self.i < len(self.seq):
            yield self.get()


def chk(v):
    t('k', v)
    if v:
        raise E(v)


def down(m):
    if m <= 0:
        t('done')
        raise Done()
    return t('dn', m - 1)


class Ctx:
    def __enter__(self):
        t('ce')

    def __exit__(self, kind, value, trace):
        t('cx')
        return False


class Base:
    def tag(self):
        return t('tag', 'base')


def names(k):
    return sorted(n for n in vars(k) if not n.startswith('_'))


def drive(g, sends):
    """Runs a generator: drained to its end (a runaway past 50 values), or sent SENDS after its
    first value and then closed. What it yields goes to the log."""
    try:
        log.append('<%r' % (g.send(None),))
        if sends is None:
            for n in range(50):
                log.append('<%r' % (next(g),))
            raise Runaway('yields')
        for v in sends:
            log.append('<%r' % (g.send(v),))
        g.close()
        log.append('closed')
    except StopIteration as e:
        return e.value


def run(fn, args, sends):
    del log[:]
    budget[0] = 0
    try:
        r = fn(*args)
        if hasattr(r, 'gi_frame'):
            r = drive(r, sends)
        out = 'ret %r' % (r,)
    except Exception as e:
        out = 'exc %s%r' % (type(e).__name__, e.args)
    return ' '.join(log) + ' -> ' + out


def check(name, fn, table, sends=None):
    for args, want in table:
        runs[0] += 1
        got = run(fn, args, sends)
        if got != want:
            failures.append((name, args, got, want))


def begin(*args):
    del log[:]
    budget[0] = 0
    return args


def left(e):
    t('left %s%r' % (type(e).__name__, e.args))


def expect(name, args, want):
    runs[0] += 1
    got = ' '.join(log)
    if got != want:
        failures.append((name, args, got, want))
'''

CASES = [
    ('c001', 'whileTrue: 4 arms else (w1_return/fall, w1_break/raise, w1_return/fall, w1_break/fall), 2 after', [([3, 2, 1, 0],), ([0, 0, 3],), ([2, 0, 3, 1],), ([1, 1, 0, 2],), ([4, 1, 0],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            raise E('s5')
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    return t('s7', y)
        else:
            while 1:
                y = t('s8', src.get())
                if y > 1:
                    break
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c002', 'while_x: 4 arms no_else (try/break, with/fall, none/return, try/raise), 3 after', [([4, 1, 0],), ([3, 2, 1, 0],), ([0, 0, 3],), ([3],), ([1],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            break
        elif x == 1:
            with Ctx():
                t('s4', x)
        elif x == 2:
            return t('s5', x)
        elif x == 3:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
            raise E('s8')
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c003', 'while1: 3 arms else (none/continue, plain/fall, plain/raise), 3 after', [([1, 1, 0, 2],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            continue
        elif x == 1:
            t('s2', x)
        else:
            t('s3', x)
            raise E('s4')
        t('s5')
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c004', 'for: 4 arms no_else (for/return, w1_return/fall, w1_break/fall, none/break), 1 after', [([2, 0, 3, 1],), ([3, 2, 1, 0],), ([1, 1, 0, 2],), ([0],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in range(x):
                t('s2', y)
            return t('s3', x)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
        elif x == 3:
            break
        t('s7')
    t('s8')
'''),
    ('c005', 'while1: 4 arms no_else (plain/raise, for/raise, for/continue, plain/continue), 1 after', [([3, 3, 2, 5, 1, 0],), ([0, 1, 2, 3],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            raise E('s3')
        elif x == 1:
            for y in range(x):
                t('s4', y)
            raise E('s5')
        elif x == 2:
            for y in range(x):
                t('s6', y)
            continue
        elif x == 3:
            t('s7', x)
            continue
        t('s8')
    t('s9')
'''),
    ('c006', 'whileTrue: 2 arms no_else (try/raise, w1_return/fall), 2 after', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([3],), ([0],), ([1, 1, 0, 2],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            raise E('s4')
        elif x == 1:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c007', 'while_x: 4 arms else (w1_break/raise, none/continue, try/fall, for/return), 3 after', [([2, 0, 3, 1],), ([1, 1, 0, 2],), ([2, 2, 2],), ([0],), ([],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            raise E('s3')
        elif x == 1:
            continue
        elif x == 2:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
        else:
            for y in range(x):
                t('s6', y)
            return t('s7', x)
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c008', 'whileTrue: 4 arms no_else (with/continue, try/break, with/break, with/raise), 1 after', [([4, 1, 0],), ([0, 0, 3],), ([2, 0, 3, 1],), ([0],), ([1],), ([1, 2, 2, 3, 0, 4],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            continue
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            break
        elif x == 2:
            with Ctx():
                t('s5', x)
            break
        elif x == 3:
            with Ctx():
                t('s6', x)
            raise E('s7')
        t('s8')
    t('s9')
'''),
    ('c009', 'while_x: 4 arms no_else (w1_return/fall, plain/return, plain/raise, w1_return/fall), 1 after', [([4, 1, 0],), ([0, 0, 3],), ([3, 3, 2, 5, 1, 0],), ([2],), ([3],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            t('s4', x)
            return t('s5', x)
        elif x == 2:
            t('s6', x)
            raise E('s7')
        elif x == 3:
            while 1:
                y = t('s8', src.get())
                if y > 1:
                    return t('s9', y)
        t('s10')
    t('s11')
'''),
    ('c010', 'for: 4 arms no_else (none/break, try/return, try/continue, w1_break/continue), 2 after', [([3, 3, 2, 5, 1, 0],), ([2, 0, 3, 1],), ([0, 0, 3],), ([4, 1, 0],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            break
        elif x == 1:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            return t('s4', x)
        elif x == 2:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            continue
        elif x == 3:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    break
            continue
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c011', 'for: 3 arms else (plain/fall, for/break, none/break), 3 after', [([0, 1, 2, 3],), ([],), ([4, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            t('s2', x)
        elif x == 1:
            for y in range(x):
                t('s3', y)
            break
        else:
            break
        t('s4')
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c012', 'whileTrue: 3 arms no_else (w1_break/return, for/continue, w1_break/return), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 1, 2, 3],), ([3, 2, 1, 0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            return t('s3', x)
        elif x == 1:
            for y in range(x):
                t('s4', y)
            continue
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            return t('s6', x)
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c013', 'while1: 4 arms else (for/fall, none/continue, with/continue, try/break), 2 after', [([0, 1, 2, 3],), ([1, 2, 2, 3, 0, 4],), ([1],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
        elif x == 1:
            continue
        elif x == 2:
            with Ctx():
                t('s3', x)
            continue
        else:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            break
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c014', 'while1: 4 arms else (with/fall, for/return, for/return, with/return), 2 after', [([0, 0, 3],), ([1],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
        elif x == 1:
            for y in range(x):
                t('s3', y)
            return t('s4', x)
        elif x == 2:
            for y in range(x):
                t('s5', y)
            return t('s6', x)
        else:
            with Ctx():
                t('s7', x)
            return t('s8', x)
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c015', 'while1: 4 arms else (try/break, w1_break/break, w1_break/break, try/fall), 1 after', [([3, 3, 2, 5, 1, 0],), ([1, 1, 0, 2],), ([0, 0, 3],), ([3],), ([0],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            break
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            break
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            break
        else:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
        t('s8')
    t('s9')
'''),
    ('c016', 'for: 2 arms no_else (with/break, none/continue), 1 after', [([4, 1, 0],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            with Ctx():
                t('s2', x)
            break
        elif x == 1:
            continue
        t('s3')
    t('s4')
'''),
    ('c017', 'for: 4 arms no_else (for/return, w1_break/raise, plain/raise, with/return), 3 after', [([4, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([2],), ([3],), ([0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in range(x):
                t('s2', y)
            return t('s3', x)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            raise E('s5')
        elif x == 2:
            t('s6', x)
            raise E('s7')
        elif x == 3:
            with Ctx():
                t('s8', x)
            return t('s9', x)
        t('s10')
        t('s11')
        t('s12')
    t('s13')
'''),
    ('c018', 'while_x: 4 arms else (plain/return, with/fall, try/break, with/continue), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([1],), ([2],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            return t('s3', x)
        elif x == 1:
            with Ctx():
                t('s4', x)
        elif x == 2:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            break
        else:
            with Ctx():
                t('s7', x)
            continue
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c019', 'for: 4 arms else (w1_break/continue, plain/raise, for/fall, try/raise), 2 after', [([2, 0, 3, 1],), ([0, 1, 2, 3],), ([2],), ([3, 2, 1, 0],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            continue
        elif x == 1:
            t('s3', x)
            raise E('s4')
        elif x == 2:
            for y in range(x):
                t('s5', y)
        else:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
            raise E('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c020', 'whileTrue: 4 arms no_else (try/continue, with/return, w1_break/raise, plain/break), 3 after', [([0, 0, 3],), ([2, 0, 3, 1],), ([4, 1, 0],), ([2],), ([],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            continue
        elif x == 1:
            with Ctx():
                t('s4', x)
            return t('s5', x)
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
            raise E('s7')
        elif x == 3:
            t('s8', x)
            break
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c021', 'while_x: 4 arms else (for/continue, try/continue, for/break, w1_break/fall), 3 after', [([3, 2, 1, 0],), ([1, 1, 0, 2],), ([4, 1, 0],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            continue
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            continue
        elif x == 2:
            for y in range(x):
                t('s5', y)
            break
        else:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c022', 'while_x: 3 arms no_else (none/raise, w1_break/raise, with/return), 1 after', [([4, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([2, 2, 2],), ([0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            raise E('s2')
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
            raise E('s4')
        elif x == 2:
            with Ctx():
                t('s5', x)
            return t('s6', x)
        t('s7')
    t('s8')
'''),
    ('c023', 'whileTrue: 4 arms no_else (with/return, plain/break, none/continue, for/fall), 2 after', [([3, 3, 2, 5, 1, 0],), ([2, 0, 3, 1],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            return t('s3', x)
        elif x == 1:
            t('s4', x)
            break
        elif x == 2:
            continue
        elif x == 3:
            for y in range(x):
                t('s5', y)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c024', 'while1: 3 arms no_else (w1_break/return, try/return, w1_return/fall), 1 after', [([4, 1, 0],), ([0, 0, 3],), ([3, 2, 1, 0],), ([],), ([1],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            return t('s3', x)
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            return t('s6', x)
        elif x == 2:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
    t('s10')
'''),
    ('c025', 'while1: 2 arms else (for/fall, with/break), 3 after', [([0, 1, 2, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
        else:
            with Ctx():
                t('s3', x)
            break
        t('s4')
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c026', 'whileTrue: 4 arms else (plain/break, none/continue, plain/fall, plain/continue), 3 after', [([3, 2, 1, 0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            break
        elif x == 1:
            continue
        elif x == 2:
            t('s3', x)
        else:
            t('s4', x)
            continue
        t('s5')
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c027', 'while1: 4 arms no_else (for/break, try/raise, none/return, for/break), 1 after', [([4, 1, 0],), ([3, 2, 1, 0],), ([0],), ([2, 0, 3, 1],), ([],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            break
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            raise E('s5')
        elif x == 2:
            return t('s6', x)
        elif x == 3:
            for y in range(x):
                t('s7', y)
            break
        t('s8')
    t('s9')
'''),
    ('c028', 'while_x: 4 arms else (w1_break/fall, w1_return/fall, with/continue, none/return), 3 after', [([2, 0, 3, 1],), ([1, 1, 0, 2],), ([0, 0, 3],), ([0],), ([3, 3, 2, 5, 1, 0],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            with Ctx():
                t('s5', x)
            continue
        else:
            return t('s6', x)
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c029', 'while_x: 4 arms no_else (with/raise, with/break, plain/raise, w1_break/break), 1 after', [([3, 3, 2, 5, 1, 0],), ([4, 1, 0],), ([0, 0, 3],), ([2],), ([],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            raise E('s3')
        elif x == 1:
            with Ctx():
                t('s4', x)
            break
        elif x == 2:
            t('s5', x)
            raise E('s6')
        elif x == 3:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    break
            break
        t('s8')
    t('s9')
'''),
    ('c030', 'while1: 4 arms else (plain/fall, none/return, none/raise, none/raise), 2 after', [([0, 0, 3],), ([2],), ([0, 1, 2, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
        elif x == 1:
            return t('s3', x)
        elif x == 2:
            raise E('s4')
        else:
            raise E('s5')
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c031', 'whileTrue: 4 arms no_else (none/return, none/break, for/break, w1_return/fall), 2 after', [([4, 1, 0],), ([2],), ([3, 2, 1, 0],), ([],), ([0],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            return t('s2', x)
        elif x == 1:
            break
        elif x == 2:
            for y in range(x):
                t('s3', y)
            break
        elif x == 3:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c032', 'for: 4 arms no_else (try/continue, for/fall, plain/continue, for/raise), 2 after', [([1, 2, 2, 3, 0, 4],), ([2, 0, 3, 1],), ([0, 0, 3],), ([4, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            continue
        elif x == 1:
            for y in range(x):
                t('s4', y)
        elif x == 2:
            t('s5', x)
            continue
        elif x == 3:
            for y in range(x):
                t('s6', y)
            raise E('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c033', 'for: 4 arms no_else (w1_return/fall, with/return, with/break, for/continue), 3 after', [([3, 2, 1, 0],), ([4, 1, 0],), ([0, 1, 2, 3],), ([],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            with Ctx():
                t('s4', x)
            return t('s5', x)
        elif x == 2:
            with Ctx():
                t('s6', x)
            break
        elif x == 3:
            for y in range(x):
                t('s7', y)
            continue
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c034', 'for: 4 arms no_else (for/break, plain/break, try/return, plain/return), 1 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0],), ([3, 3, 2, 5, 1, 0],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in range(x):
                t('s2', y)
            break
        elif x == 1:
            t('s3', x)
            break
        elif x == 2:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            return t('s6', x)
        elif x == 3:
            t('s7', x)
            return t('s8', x)
        t('s9')
    t('s10')
'''),
    ('c035', 'while1: 4 arms else (w1_return/fall, w1_return/fall, try/fall, w1_return/fall), 3 after', [([2, 0, 3, 1],), ([1, 1, 0, 2],), ([0, 1, 2, 3],), ([2, 2, 2],), ([3, 3, 2, 5, 1, 0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
        else:
            while 1:
                y = t('s8', src.get())
                if y > 1:
                    return t('s9', y)
        t('s10')
        t('s11')
        t('s12')
    t('s13')
'''),
    ('c036', 'for: 3 arms no_else (w1_return/fall, with/continue, for/continue), 2 after', [([1, 2, 2, 3, 0, 4],), ([1],), ([3, 2, 1, 0],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            with Ctx():
                t('s4', x)
            continue
        elif x == 2:
            for y in range(x):
                t('s5', y)
            continue
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c037', 'while_x: 2 arms no_else (none/continue, w1_break/return), 1 after', [([4, 1, 0],), ([0, 1, 2, 3],), ([3],), ([3, 3, 2, 5, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            continue
        elif x == 1:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            return t('s3', x)
        t('s4')
    t('s5')
'''),
    ('c038', 'whileTrue: 4 arms no_else (w1_return/fall, try/fall, w1_break/raise, try/return), 1 after', [([1, 2, 2, 3, 0, 4],), ([4, 1, 0],), ([0, 1, 2, 3],), ([3],), ([1],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
            raise E('s7')
        elif x == 3:
            try:
                t('s8', 10 // src.get())
            except ZeroDivisionError:
                t('s9')
            return t('s10', x)
        t('s11')
    t('s12')
'''),
    ('c039', 'while1: 2 arms no_else (plain/return, try/raise), 3 after', [([3, 3, 2, 5, 1, 0],), ([2, 0, 3, 1],), ([],), ([1],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            return t('s3', x)
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            raise E('s6')
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c040', 'while_x: 4 arms no_else (w1_break/break, w1_break/continue, none/raise, plain/continue), 2 after', [([4, 1, 0],), ([0, 0, 3],), ([1, 2, 2, 3, 0, 4],), ([3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            break
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
            continue
        elif x == 2:
            raise E('s4')
        elif x == 3:
            t('s5', x)
            continue
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c041', 'while1: 4 arms else (try/return, plain/continue, with/fall, w1_break/raise), 3 after', [([1, 2, 2, 3, 0, 4],), ([0, 0, 3],), ([1],), ([4, 1, 0],), ([0],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            return t('s4', x)
        elif x == 1:
            t('s5', x)
            continue
        elif x == 2:
            with Ctx():
                t('s6', x)
        else:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    break
            raise E('s8')
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c042', 'for: 4 arms no_else (with/raise, plain/break, w1_return/fall, none/continue), 3 after', [([4, 1, 0],), ([3, 2, 1, 0],), ([0, 0, 3],), ([3, 3, 2, 5, 1, 0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            with Ctx():
                t('s2', x)
            raise E('s3')
        elif x == 1:
            t('s4', x)
            break
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        elif x == 3:
            continue
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c043', 'whileTrue: 4 arms no_else (none/continue, with/raise, try/break, none/break), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0],), ([3, 3, 2, 5, 1, 0],), ([2],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            continue
        elif x == 1:
            with Ctx():
                t('s2', x)
            raise E('s3')
        elif x == 2:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            break
        elif x == 3:
            break
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c044', 'while_x: 4 arms else (none/raise, for/return, w1_break/fall, try/continue), 1 after', [([3, 3, 2, 5, 1, 0],), ([0, 1, 2, 3],), ([3],), ([2, 2, 2],), ([],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            raise E('s2')
        elif x == 1:
            for y in range(x):
                t('s3', y)
            return t('s4', x)
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
        else:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
            continue
        t('s8')
    t('s9')
'''),
    ('c045', 'for: 4 arms no_else (w1_return/fall, for/fall, with/return, plain/fall), 1 after', [([4, 1, 0],), ([3, 2, 1, 0],), ([0, 1, 2, 3],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            for y in range(x):
                t('s4', y)
        elif x == 2:
            with Ctx():
                t('s5', x)
            return t('s6', x)
        elif x == 3:
            t('s7', x)
        t('s8')
    t('s9')
'''),
    ('c046', 'whileTrue: 4 arms no_else (none/break, w1_break/continue, for/continue, none/raise), 3 after', [([1, 2, 2, 3, 0, 4],), ([4, 1, 0],), ([2, 0, 3, 1],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            break
        elif x == 1:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            continue
        elif x == 2:
            for y in range(x):
                t('s3', y)
            continue
        elif x == 3:
            raise E('s4')
        t('s5')
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c047', 'while_x: 4 arms no_else (w1_break/break, for/continue, w1_return/fall, with/break), 3 after', [([4, 1, 0],), ([0, 1, 2, 3],), ([2, 0, 3, 1],), ([3, 2, 1, 0],), ([1],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            break
        elif x == 1:
            for y in range(x):
                t('s3', y)
            continue
        elif x == 2:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 3:
            with Ctx():
                t('s6', x)
            break
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c048', 'whileTrue: 4 arms no_else (plain/continue, w1_return/fall, for/return, for/continue), 1 after', [([3, 3, 2, 5, 1, 0],), ([4, 1, 0],), ([0, 1, 2, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            continue
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            for y in range(x):
                t('s5', y)
            return t('s6', x)
        elif x == 3:
            for y in range(x):
                t('s7', y)
            continue
        t('s8')
    t('s9')
'''),
    ('c049', 'whileTrue: 4 arms no_else (with/raise, w1_return/fall, w1_break/break, plain/raise), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 1, 2, 3],), ([3, 2, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            raise E('s3')
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
            break
        elif x == 3:
            t('s7', x)
            raise E('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c050', 'while_x: 3 arms no_else (try/fall, for/raise, try/raise), 2 after', [([0, 0, 3],), ([2, 0, 3, 1],), ([4, 1, 0],), ([0, 1, 2, 3],), ([2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
        elif x == 1:
            for y in range(x):
                t('s4', y)
            raise E('s5')
        elif x == 2:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
            raise E('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c051', 'whileTrue: 4 arms no_else (for/raise, with/fall, w1_return/fall, w1_return/fall), 1 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3, 2, 1, 0],), ([1],), ([3],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            raise E('s3')
        elif x == 1:
            with Ctx():
                t('s4', x)
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        elif x == 3:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
    t('s10')
'''),
    ('c052', 'while1: 4 arms else (try/raise, none/raise, w1_break/continue, with/fall), 1 after', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([3, 2, 1, 0],), ([0],), ([],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            raise E('s4')
        elif x == 1:
            raise E('s5')
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
            continue
        else:
            with Ctx():
                t('s7', x)
        t('s8')
    t('s9')
'''),
    ('c053', 'for: 4 arms no_else (none/continue, w1_return/fall, w1_return/fall, w1_break/return), 3 after', [([4, 1, 0],), ([3, 2, 1, 0],), ([2, 0, 3, 1],), ([0],), ([1, 2, 2, 3, 0, 4],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            continue
        elif x == 1:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 2:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 3:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
            return t('s7', x)
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c054', 'for: 4 arms no_else (try/continue, try/continue, plain/return, w1_return/fall), 1 after', [([4, 1, 0],), ([0, 0, 3],), ([1, 2, 2, 3, 0, 4],), ([3, 3, 2, 5, 1, 0],), ([0],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            continue
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            continue
        elif x == 2:
            t('s6', x)
            return t('s7', x)
        elif x == 3:
            while 1:
                y = t('s8', src.get())
                if y > 1:
                    return t('s9', y)
        t('s10')
    t('s11')
'''),
    ('c055', 'for: 3 arms no_else (for/break, none/return, for/raise), 3 after', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([3],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in range(x):
                t('s2', y)
            break
        elif x == 1:
            return t('s3', x)
        elif x == 2:
            for y in range(x):
                t('s4', y)
            raise E('s5')
        t('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c056', 'while1: 4 arms no_else (plain/break, none/continue, with/return, w1_break/break), 2 after', [([4, 1, 0],), ([3, 3, 2, 5, 1, 0],), ([2, 0, 3, 1],), ([],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            break
        elif x == 1:
            continue
        elif x == 2:
            with Ctx():
                t('s3', x)
            return t('s4', x)
        elif x == 3:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            break
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c057', 'while_x: 4 arms no_else (plain/return, w1_break/fall, w1_return/fall, try/break), 1 after', [([1, 2, 2, 3, 0, 4],), ([3],), ([4, 1, 0],), ([0, 1, 2, 3],), ([3, 3, 2, 5, 1, 0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            return t('s3', x)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        elif x == 3:
            try:
                t('s7', 10 // src.get())
            except ZeroDivisionError:
                t('s8')
            break
        t('s9')
    t('s10')
'''),
    ('c058', 'while1: 4 arms no_else (plain/break, w1_return/fall, none/continue, w1_return/fall), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3, 3, 2, 5, 1, 0],), ([2, 2, 2],), ([1, 1, 0, 2],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            break
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            continue
        elif x == 3:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c059', 'whileTrue: 2 arms no_else (w1_break/return, for/break), 3 after', [([3, 2, 1, 0],), ([0, 0, 3],), ([2, 2, 2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            return t('s3', x)
        elif x == 1:
            for y in range(x):
                t('s4', y)
            break
        t('s5')
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c060', 'whileTrue: 4 arms no_else (plain/raise, plain/continue, none/break, with/return), 1 after', [([4, 1, 0],), ([3, 3, 2, 5, 1, 0],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            raise E('s3')
        elif x == 1:
            t('s4', x)
            continue
        elif x == 2:
            break
        elif x == 3:
            with Ctx():
                t('s5', x)
            return t('s6', x)
        t('s7')
    t('s8')
'''),
    ('c061', 'while1: 4 arms else (w1_break/continue, with/continue, none/break, w1_break/fall), 1 after', [([3, 2, 1, 0],), ([0, 1, 2, 3],), ([2],), ([1, 1, 0, 2],), ([4, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            continue
        elif x == 1:
            with Ctx():
                t('s3', x)
            continue
        elif x == 2:
            break
        else:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
        t('s5')
    t('s6')
'''),
    ('c062', 'while1: 4 arms no_else (w1_break/continue, w1_break/raise, plain/break, w1_return/fall), 3 after', [([0, 1, 2, 3],), ([4, 1, 0],), ([2, 2, 2],), ([1, 1, 0, 2],), ([3, 2, 1, 0],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            continue
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
            raise E('s4')
        elif x == 2:
            t('s5', x)
            break
        elif x == 3:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    return t('s7', y)
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c063', 'whileTrue: 2 arms else (with/fall, plain/raise), 1 after', [([0, 0, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
        else:
            t('s3', x)
            raise E('s4')
        t('s5')
    t('s6')
'''),
    ('c064', 'while_x: 4 arms no_else (w1_return/fall, w1_break/break, try/raise, for/raise), 3 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 0, 3],), ([3],), ([1, 2, 2, 3, 0, 4],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            break
        elif x == 2:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            raise E('s7')
        elif x == 3:
            for y in range(x):
                t('s8', y)
            raise E('s9')
        t('s10')
        t('s11')
        t('s12')
    t('s13')
'''),
    ('c065', 'while1: 4 arms no_else (w1_return/fall, w1_return/fall, none/raise, with/break), 3 after', [([4, 1, 0],), ([0, 1, 2, 3],), ([3, 3, 2, 5, 1, 0],), ([2, 2, 2],), ([1, 2, 2, 3, 0, 4],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            raise E('s6')
        elif x == 3:
            with Ctx():
                t('s7', x)
            break
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c066', 'for: 4 arms no_else (w1_return/fall, none/return, plain/break, none/raise), 3 after', [([4, 1, 0],), ([0, 1, 2, 3],), ([2, 0, 3, 1],), ([3],), ([],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            return t('s4', x)
        elif x == 2:
            t('s5', x)
            break
        elif x == 3:
            raise E('s6')
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c067', 'while1: 4 arms no_else (try/continue, none/raise, w1_return/fall, none/return), 1 after', [([0, 0, 3],), ([0, 1, 2, 3],), ([4, 1, 0],), ([],), ([0],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            continue
        elif x == 1:
            raise E('s4')
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        elif x == 3:
            return t('s7', x)
        t('s8')
    t('s9')
'''),
    ('c068', 'whileTrue: 4 arms else (none/raise, try/continue, none/continue, plain/fall), 2 after', [([3, 3, 2, 5, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            raise E('s2')
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            continue
        elif x == 2:
            continue
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c069', 'while1: 4 arms no_else (with/raise, w1_break/fall, with/raise, w1_return/fall), 1 after', [([1, 2, 2, 3, 0, 4],), ([3, 3, 2, 5, 1, 0],), ([0],), ([4, 1, 0],), ([1, 1, 0, 2],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            raise E('s3')
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
        elif x == 2:
            with Ctx():
                t('s5', x)
            raise E('s6')
        elif x == 3:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
    t('s10')
'''),
    ('c070', 'while1: 3 arms else (with/fall, w1_return/fall, plain/raise), 1 after', [([0, 1, 2, 3],), ([0, 0, 3],), ([0],), ([1],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        else:
            t('s5', x)
            raise E('s6')
        t('s7')
    t('s8')
'''),
    ('c071', 'while1: 4 arms no_else (try/return, plain/continue, for/fall, plain/break), 3 after', [([1, 2, 2, 3, 0, 4],), ([0, 0, 3],), ([4, 1, 0],), ([2, 2, 2],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            return t('s4', x)
        elif x == 1:
            t('s5', x)
            continue
        elif x == 2:
            for y in range(x):
                t('s6', y)
        elif x == 3:
            t('s7', x)
            break
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c072', 'while_x: 4 arms else (none/continue, plain/fall, w1_break/fall, for/fall), 3 after', [([1, 2, 2, 3, 0, 4],), ([0],), ([3, 2, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            continue
        elif x == 1:
            t('s2', x)
        elif x == 2:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
        else:
            for y in range(x):
                t('s4', y)
        t('s5')
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c073', 'while_x: 2 arms no_else (w1_return/fall, try/return), 2 after', [([3, 2, 1, 0],), ([0, 1, 2, 3],), ([2],), ([3, 3, 2, 5, 1, 0],), ([0],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            return t('s6', x)
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c074', 'for: 4 arms else (plain/raise, for/return, w1_break/fall, w1_break/fall), 1 after', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([],), ([4, 1, 0],), ([2, 2, 2],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            t('s2', x)
            raise E('s3')
        elif x == 1:
            for y in range(x):
                t('s4', y)
            return t('s5', x)
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
        else:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    break
        t('s8')
    t('s9')
'''),
    ('c075', 'for: 4 arms no_else (for/raise, for/raise, with/return, none/continue), 1 after', [([4, 1, 0],), ([3, 3, 2, 5, 1, 0],), ([0, 1, 2, 3],), ([],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in range(x):
                t('s2', y)
            raise E('s3')
        elif x == 1:
            for y in range(x):
                t('s4', y)
            raise E('s5')
        elif x == 2:
            with Ctx():
                t('s6', x)
            return t('s7', x)
        elif x == 3:
            continue
        t('s8')
    t('s9')
'''),
    ('c076', 'whileTrue: 4 arms no_else (try/break, w1_return/fall, plain/fall, try/continue), 2 after', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([3],), ([1, 1, 0, 2],), ([2, 2, 2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            break
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            t('s6', x)
        elif x == 3:
            try:
                t('s7', 10 // src.get())
            except ZeroDivisionError:
                t('s8')
            continue
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c077', 'for: 4 arms else (with/raise, with/fall, try/raise, try/return), 2 after', [([1, 2, 2, 3, 0, 4],), ([0, 0, 3],), ([3],), ([2, 0, 3, 1],), ([],), ([4, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            with Ctx():
                t('s2', x)
            raise E('s3')
        elif x == 1:
            with Ctx():
                t('s4', x)
        elif x == 2:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            raise E('s7')
        else:
            try:
                t('s8', 10 // src.get())
            except ZeroDivisionError:
                t('s9')
            return t('s10', x)
        t('s11')
        t('s12')
    t('s13')
'''),
    ('c078', 'while1: 4 arms no_else (for/fall, none/raise, w1_return/fall, plain/raise), 1 after', [([0, 0, 3],), ([2, 0, 3, 1],), ([4, 1, 0],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
        elif x == 1:
            raise E('s3')
        elif x == 2:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 3:
            t('s6', x)
            raise E('s7')
        t('s8')
    t('s9')
'''),
    ('c079', 'for: 4 arms no_else (none/return, try/raise, with/fall, none/break), 1 after', [([4, 1, 0],), ([2, 2, 2],), ([0, 0, 3],), ([3, 2, 1, 0],), ([1],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            return t('s2', x)
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            raise E('s5')
        elif x == 2:
            with Ctx():
                t('s6', x)
        elif x == 3:
            break
        t('s7')
    t('s8')
'''),
    ('c080', 'while1: 4 arms no_else (try/fall, for/fall, w1_break/return, w1_return/fall), 3 after', [([0, 0, 3],), ([1, 2, 2, 3, 0, 4],), ([1, 1, 0, 2],), ([3, 2, 1, 0],), ([4, 1, 0],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
        elif x == 1:
            for y in range(x):
                t('s4', y)
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            return t('s6', x)
        elif x == 3:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c081', 'while_x: 4 arms else (plain/fall, with/fall, w1_return/fall, for/fall), 1 after', [([4, 1, 0],), ([3, 2, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
        elif x == 1:
            with Ctx():
                t('s3', x)
        elif x == 2:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        else:
            for y in range(x):
                t('s6', y)
        t('s7')
    t('s8')
'''),
    ('c082', 'for: 4 arms no_else (none/break, with/continue, w1_break/fall, with/break), 3 after', [([1, 2, 2, 3, 0, 4],), ([4, 1, 0],), ([2, 0, 3, 1],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            break
        elif x == 1:
            with Ctx():
                t('s2', x)
            continue
        elif x == 2:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
        elif x == 3:
            with Ctx():
                t('s4', x)
            break
        t('s5')
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c083', 'while_x: 4 arms else (with/fall, try/raise, try/return, none/break), 2 after', [([0, 1, 2, 3],), ([2, 0, 3, 1],), ([4, 1, 0],), ([1],), ([0],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            raise E('s5')
        elif x == 2:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
            return t('s8', x)
        else:
            break
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c084', 'for: 4 arms no_else (w1_break/return, none/break, for/fall, w1_break/fall), 3 after', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([3],), ([0],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            return t('s3', x)
        elif x == 1:
            break
        elif x == 2:
            for y in range(x):
                t('s4', y)
        elif x == 3:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
        t('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c085', 'while1: 4 arms else (try/break, for/fall, none/break, plain/continue), 1 after', [([4, 1, 0],), ([0, 0, 3],), ([3],), ([3, 2, 1, 0],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            break
        elif x == 1:
            for y in range(x):
                t('s4', y)
        elif x == 2:
            break
        else:
            t('s5', x)
            continue
        t('s6')
    t('s7')
'''),
    ('c086', 'whileTrue: 4 arms no_else (none/continue, plain/continue, plain/continue, for/continue), 2 after', [([3, 3, 2, 5, 1, 0],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            continue
        elif x == 1:
            t('s2', x)
            continue
        elif x == 2:
            t('s3', x)
            continue
        elif x == 3:
            for y in range(x):
                t('s4', y)
            continue
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c087', 'while_x: 3 arms no_else (for/break, w1_break/return, w1_break/raise), 1 after', [([3, 3, 2, 5, 1, 0],), ([1, 1, 0, 2],), ([0],), ([3, 2, 1, 0],), ([1],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            break
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
            return t('s4', x)
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            raise E('s6')
        t('s7')
    t('s8')
'''),
    ('c088', 'whileTrue: 4 arms else (plain/raise, w1_break/fall, with/return, w1_break/return), 3 after', [([1, 2, 2, 3, 0, 4],), ([4, 1, 0],), ([0],), ([1, 1, 0, 2],), ([3, 2, 1, 0],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            raise E('s3')
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
        elif x == 2:
            with Ctx():
                t('s5', x)
            return t('s6', x)
        else:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    break
            return t('s8', x)
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c089', 'while1: 4 arms no_else (for/raise, with/return, try/break, w1_break/raise), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3, 2, 1, 0],), ([0, 1, 2, 3],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            raise E('s3')
        elif x == 1:
            with Ctx():
                t('s4', x)
            return t('s5', x)
        elif x == 2:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
            break
        elif x == 3:
            while 1:
                y = t('s8', src.get())
                if y > 1:
                    break
            raise E('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c090', 'whileTrue: 4 arms else (w1_return/fall, with/continue, w1_break/raise, try/fall), 1 after', [([3, 2, 1, 0],), ([2, 0, 3, 1],), ([0, 0, 3],), ([3],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            with Ctx():
                t('s4', x)
            continue
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            raise E('s6')
        else:
            try:
                t('s7', 10 // src.get())
            except ZeroDivisionError:
                t('s8')
        t('s9')
    t('s10')
'''),
    ('c091', 'while1: 4 arms else (for/continue, plain/raise, w1_return/fall, with/fall), 3 after', [([3, 2, 1, 0],), ([0, 1, 2, 3],), ([2, 0, 3, 1],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            continue
        elif x == 1:
            t('s3', x)
            raise E('s4')
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        else:
            with Ctx():
                t('s7', x)
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c092', 'for: 2 arms else (w1_return/fall, plain/fall), 2 after', [([1, 1, 0, 2],), ([2],), ([4, 1, 0],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        else:
            t('s4', x)
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c093', 'for: 4 arms no_else (try/raise, try/break, w1_break/continue, for/break), 1 after', [([2, 0, 3, 1],), ([4, 1, 0],), ([0, 0, 3],), ([3],), ([0],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            raise E('s4')
        elif x == 1:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            break
        elif x == 2:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    break
            continue
        elif x == 3:
            for y in range(x):
                t('s8', y)
            break
        t('s9')
    t('s10')
'''),
    ('c094', 'while_x: 4 arms no_else (with/continue, w1_return/fall, plain/fall, w1_break/raise), 1 after', [([2, 0, 3, 1],), ([4, 1, 0],), ([3, 2, 1, 0],), ([0, 1, 2, 3],), ([2, 2, 2],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            continue
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            t('s5', x)
        elif x == 3:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
            raise E('s7')
        t('s8')
    t('s9')
'''),
    ('c095', 'while1: 4 arms no_else (plain/return, for/break, with/raise, none/return), 2 after', [([4, 1, 0],), ([2],), ([0, 0, 3],), ([],), ([3, 2, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            return t('s3', x)
        elif x == 1:
            for y in range(x):
                t('s4', y)
            break
        elif x == 2:
            with Ctx():
                t('s5', x)
            raise E('s6')
        elif x == 3:
            return t('s7', x)
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c096', 'whileTrue: 3 arms no_else (w1_break/return, with/raise, none/return), 3 after', [([4, 1, 0],), ([0, 1, 2, 3],), ([3],), ([3, 3, 2, 5, 1, 0],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            return t('s3', x)
        elif x == 1:
            with Ctx():
                t('s4', x)
            raise E('s5')
        elif x == 2:
            return t('s6', x)
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c097', 'whileTrue: 4 arms no_else (try/fall, for/return, plain/fall, try/break), 3 after', [([0, 0, 3],), ([2, 0, 3, 1],), ([3, 3, 2, 5, 1, 0],), ([2],), ([0],), ([4, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
        elif x == 1:
            for y in range(x):
                t('s4', y)
            return t('s5', x)
        elif x == 2:
            t('s6', x)
        elif x == 3:
            try:
                t('s7', 10 // src.get())
            except ZeroDivisionError:
                t('s8')
            break
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c098', 'while1: 2 arms no_else (with/raise, none/continue), 3 after', [([3, 3, 2, 5, 1, 0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            raise E('s3')
        elif x == 1:
            continue
        t('s4')
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c099', 'for: 4 arms else (w1_break/fall, w1_break/continue, for/continue, plain/raise), 2 after', [([2, 0, 3, 1],), ([1, 1, 0, 2],), ([0, 1, 2, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
            continue
        elif x == 2:
            for y in range(x):
                t('s4', y)
            continue
        else:
            t('s5', x)
            raise E('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c100', 'whileTrue: 3 arms else (none/break, try/break, try/fall), 3 after', [([3, 3, 2, 5, 1, 0],), ([2, 0, 3, 1],), ([4, 1, 0],), ([2, 2, 2],), ([1],), ([1, 2, 2, 3, 0, 4],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            break
        elif x == 1:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            break
        else:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
        t('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c101', 'while_x: 4 arms else (try/return, w1_break/continue, try/fall, w1_return/fall), 2 after', [([1, 2, 2, 3, 0, 4],), ([2, 0, 3, 1],), ([0, 0, 3],), ([1, 1, 0, 2],), ([3, 3, 2, 5, 1, 0],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            return t('s4', x)
        elif x == 1:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            continue
        elif x == 2:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
        else:
            while 1:
                y = t('s8', src.get())
                if y > 1:
                    return t('s9', y)
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c102', 'for: 3 arms no_else (try/continue, w1_return/fall, for/break), 1 after', [([0, 0, 3],), ([4, 1, 0],), ([0, 1, 2, 3],), ([1, 2, 2, 3, 0, 4],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            continue
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            for y in range(x):
                t('s6', y)
            break
        t('s7')
    t('s8')
'''),
    ('c103', 'while_x: 2 arms no_else (for/continue, for/break), 1 after', [([0, 1, 2, 3],), ([2],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            continue
        elif x == 1:
            for y in range(x):
                t('s3', y)
            break
        t('s4')
    t('s5')
'''),
    ('c104', 'while_x: 4 arms no_else (plain/break, plain/raise, with/break, try/raise), 1 after', [([4, 1, 0],), ([2],), ([3, 3, 2, 5, 1, 0],), ([0, 1, 2, 3],), ([3],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            break
        elif x == 1:
            t('s3', x)
            raise E('s4')
        elif x == 2:
            with Ctx():
                t('s5', x)
            break
        elif x == 3:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
            raise E('s8')
        t('s9')
    t('s10')
'''),
    ('c105', 'for: 4 arms else (none/continue, none/return, try/return, try/fall), 1 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 0, 3],), ([0, 1, 2, 3],), ([2],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            continue
        elif x == 1:
            return t('s2', x)
        elif x == 2:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            return t('s5', x)
        else:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
        t('s8')
    t('s9')
'''),
    ('c106', 'whileTrue: 2 arms no_else (plain/break, with/return), 2 after', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            break
        elif x == 1:
            with Ctx():
                t('s3', x)
            return t('s4', x)
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c107', 'while_x: 4 arms no_else (none/break, none/continue, none/raise, with/break), 2 after', [([4, 1, 0],), ([3, 3, 2, 5, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            break
        elif x == 1:
            continue
        elif x == 2:
            raise E('s2')
        elif x == 3:
            with Ctx():
                t('s3', x)
            break
        t('s4')
        t('s5')
    t('s6')
'''),
    ('c108', 'while_x: 4 arms no_else (w1_break/raise, try/fall, try/raise, plain/continue), 3 after', [([4, 1, 0],), ([0, 1, 2, 3],), ([2, 0, 3, 1],), ([3, 3, 2, 5, 1, 0],), ([0],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            raise E('s3')
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
        elif x == 2:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
            raise E('s8')
        elif x == 3:
            t('s9', x)
            continue
        t('s10')
        t('s11')
        t('s12')
    t('s13')
'''),
    ('c109', 'while1: 4 arms else (with/break, for/return, for/continue, for/fall), 3 after', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            break
        elif x == 1:
            for y in range(x):
                t('s3', y)
            return t('s4', x)
        elif x == 2:
            for y in range(x):
                t('s5', y)
            continue
        else:
            for y in range(x):
                t('s6', y)
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c110', 'whileTrue: 4 arms no_else (w1_return/fall, none/return, w1_return/fall, none/continue), 1 after', [([3, 2, 1, 0],), ([0, 1, 2, 3],), ([4, 1, 0],), ([2, 0, 3, 1],), ([0],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            return t('s4', x)
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        elif x == 3:
            continue
        t('s7')
    t('s8')
'''),
    ('c111', 'while1: 4 arms no_else (none/raise, w1_return/fall, w1_return/fall, w1_return/fall), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3, 2, 1, 0],), ([0, 1, 2, 3],), ([1, 2, 2, 3, 0, 4],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            raise E('s2')
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        elif x == 3:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c112', 'for: 4 arms no_else (for/return, w1_return/fall, w1_break/break, none/return), 3 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0],), ([1, 1, 0, 2],), ([],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in range(x):
                t('s2', y)
            return t('s3', x)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
            break
        elif x == 3:
            return t('s7', x)
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c113', 'for: 4 arms else (none/break, with/raise, plain/fall, none/return), 1 after', [([2, 2, 2],), ([1, 1, 0, 2],), ([3, 2, 1, 0],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            break
        elif x == 1:
            with Ctx():
                t('s2', x)
            raise E('s3')
        elif x == 2:
            t('s4', x)
        else:
            return t('s5', x)
        t('s6')
    t('s7')
'''),
    ('c114', 'whileTrue: 4 arms else (with/return, w1_break/break, plain/break, with/fall), 1 after', [([4, 1, 0],), ([1, 1, 0, 2],), ([0, 1, 2, 3],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            return t('s3', x)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            break
        elif x == 2:
            t('s5', x)
            break
        else:
            with Ctx():
                t('s6', x)
        t('s7')
    t('s8')
'''),
    ('c115', 'for: 4 arms no_else (plain/return, try/return, none/continue, with/raise), 3 after', [([4, 1, 0],), ([3, 3, 2, 5, 1, 0],), ([2, 0, 3, 1],), ([2, 2, 2],), ([1],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            t('s2', x)
            return t('s3', x)
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            return t('s6', x)
        elif x == 2:
            continue
        elif x == 3:
            with Ctx():
                t('s7', x)
            raise E('s8')
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c116', 'for: 4 arms no_else (w1_return/fall, for/raise, with/continue, w1_return/fall), 3 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3, 2, 1, 0],), ([2, 2, 2],), ([0],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            for y in range(x):
                t('s4', y)
            raise E('s5')
        elif x == 2:
            with Ctx():
                t('s6', x)
            continue
        elif x == 3:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c117', 'while1: 4 arms else (w1_break/fall, w1_return/fall, none/continue, try/return), 1 after', [([2, 0, 3, 1],), ([0, 1, 2, 3],), ([1, 1, 0, 2],), ([],), ([4, 1, 0],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            continue
        else:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            return t('s7', x)
        t('s8')
    t('s9')
'''),
    ('c118', 'while1: 4 arms else (plain/continue, w1_break/raise, w1_break/fall, plain/break), 2 after', [([2, 0, 3, 1],), ([0, 1, 2, 3],), ([3, 2, 1, 0],), ([0],), ([2],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            continue
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
            raise E('s4')
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
        else:
            t('s6', x)
            break
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c119', 'while_x: 4 arms no_else (w1_return/fall, for/break, try/return, for/return), 1 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 0, 3],), ([3],), ([0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            for y in range(x):
                t('s4', y)
            break
        elif x == 2:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            return t('s7', x)
        elif x == 3:
            for y in range(x):
                t('s8', y)
            return t('s9', x)
        t('s10')
    t('s11')
'''),
    ('c120', 'while_x: 4 arms no_else (w1_break/return, with/break, w1_return/fall, try/continue), 2 after', [([3, 3, 2, 5, 1, 0],), ([4, 1, 0],), ([0, 0, 3],), ([3],), ([],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            return t('s3', x)
        elif x == 1:
            with Ctx():
                t('s4', x)
            break
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        elif x == 3:
            try:
                t('s7', 10 // src.get())
            except ZeroDivisionError:
                t('s8')
            continue
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c121', 'while1: 3 arms else (plain/fall, none/continue, plain/continue), 2 after', [([1, 2, 2, 3, 0, 4],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
        elif x == 1:
            continue
        else:
            t('s3', x)
            continue
        t('s4')
        t('s5')
    t('s6')
'''),
    ('c122', 'whileTrue: 4 arms no_else (none/return, plain/break, for/return, plain/fall), 3 after', [([3, 2, 1, 0],), ([4, 1, 0],), ([3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            return t('s2', x)
        elif x == 1:
            t('s3', x)
            break
        elif x == 2:
            for y in range(x):
                t('s4', y)
            return t('s5', x)
        elif x == 3:
            t('s6', x)
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c123', 'for: 4 arms no_else (with/continue, plain/return, none/raise, w1_break/return), 1 after', [([0, 0, 3],), ([4, 1, 0],), ([3, 3, 2, 5, 1, 0],), ([],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            with Ctx():
                t('s2', x)
            continue
        elif x == 1:
            t('s3', x)
            return t('s4', x)
        elif x == 2:
            raise E('s5')
        elif x == 3:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
            return t('s7', x)
        t('s8')
    t('s9')
'''),
    ('c124', 'while1: 4 arms no_else (none/break, for/raise, w1_break/return, w1_break/continue), 1 after', [([3, 2, 1, 0],), ([2, 0, 3, 1],), ([0],), ([],), ([2],), ([4, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            break
        elif x == 1:
            for y in range(x):
                t('s2', y)
            raise E('s3')
        elif x == 2:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            return t('s5', x)
        elif x == 3:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
            continue
        t('s7')
    t('s8')
'''),
    ('c125', 'whileTrue: 4 arms no_else (for/return, none/continue, with/break, for/break), 2 after', [([4, 1, 0],), ([3],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            return t('s3', x)
        elif x == 1:
            continue
        elif x == 2:
            with Ctx():
                t('s4', x)
            break
        elif x == 3:
            for y in range(x):
                t('s5', y)
            break
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c126', 'for: 4 arms no_else (try/raise, with/raise, with/raise, with/continue), 2 after', [([3, 3, 2, 5, 1, 0],), ([4, 1, 0],), ([0, 0, 3],), ([],), ([0],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            raise E('s4')
        elif x == 1:
            with Ctx():
                t('s5', x)
            raise E('s6')
        elif x == 2:
            with Ctx():
                t('s7', x)
            raise E('s8')
        elif x == 3:
            with Ctx():
                t('s9', x)
            continue
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c127', 'whileTrue: 2 arms no_else (none/return, w1_break/raise), 1 after', [([3, 2, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([2, 2, 2],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            return t('s2', x)
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
            raise E('s4')
        t('s5')
    t('s6')
'''),
    ('c128', 'while_x: 4 arms no_else (plain/raise, w1_return/fall, for/return, with/break), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3],), ([0, 0, 3],), ([1, 2, 2, 3, 0, 4],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            raise E('s3')
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            for y in range(x):
                t('s6', y)
            return t('s7', x)
        elif x == 3:
            with Ctx():
                t('s8', x)
            break
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c129', 'while_x: 4 arms no_else (for/raise, w1_break/raise, for/continue, try/continue), 1 after', [([3, 3, 2, 5, 1, 0],), ([1, 1, 0, 2],), ([0],), ([3],), ([1],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            raise E('s3')
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            raise E('s5')
        elif x == 2:
            for y in range(x):
                t('s6', y)
            continue
        elif x == 3:
            try:
                t('s7', 10 // src.get())
            except ZeroDivisionError:
                t('s8')
            continue
        t('s9')
    t('s10')
'''),
    ('c130', 'whileTrue: 4 arms no_else (plain/break, w1_return/fall, try/raise, for/raise), 1 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3],), ([0, 0, 3],), ([],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            break
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            raise E('s7')
        elif x == 3:
            for y in range(x):
                t('s8', y)
            raise E('s9')
        t('s10')
    t('s11')
'''),
    ('c131', 'while1: 4 arms no_else (w1_break/continue, try/return, with/break, w1_return/fall), 1 after', [([0, 1, 2, 3],), ([4, 1, 0],), ([2, 2, 2],), ([3, 2, 1, 0],), ([],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            continue
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            return t('s5', x)
        elif x == 2:
            with Ctx():
                t('s6', x)
            break
        elif x == 3:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
    t('s10')
'''),
    ('c132', 'for: 4 arms no_else (try/break, none/continue, w1_return/fall, plain/return), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 0, 3],), ([3, 3, 2, 5, 1, 0],), ([1],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            break
        elif x == 1:
            continue
        elif x == 2:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 3:
            t('s6', x)
            return t('s7', x)
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c133', 'while1: 4 arms else (w1_break/raise, plain/continue, w1_break/fall, none/break), 1 after', [([1, 2, 2, 3, 0, 4],), ([0, 0, 3],), ([2, 0, 3, 1],), ([2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            raise E('s3')
        elif x == 1:
            t('s4', x)
            continue
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
        else:
            break
        t('s6')
    t('s7')
'''),
    ('c134', 'while1: 4 arms else (for/fall, try/continue, w1_return/fall, w1_break/break), 3 after', [([0, 1, 2, 3],), ([2, 0, 3, 1],), ([3, 2, 1, 0],), ([1],), ([2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            continue
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        else:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    break
            break
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c135', 'whileTrue: 4 arms no_else (for/raise, for/continue, plain/return, plain/raise), 3 after', [([4, 1, 0],), ([3, 2, 1, 0],), ([2, 2, 2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            raise E('s3')
        elif x == 1:
            for y in range(x):
                t('s4', y)
            continue
        elif x == 2:
            t('s5', x)
            return t('s6', x)
        elif x == 3:
            t('s7', x)
            raise E('s8')
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c136', 'whileTrue: 2 arms no_else (w1_break/break, try/raise), 3 after', [([4, 1, 0],), ([0, 1, 2, 3],), ([3],), ([1],), ([0],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            break
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            raise E('s5')
        t('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c137', 'while_x: 4 arms else (w1_break/fall, for/return, plain/raise, with/return), 3 after', [([0, 1, 2, 3],), ([1, 2, 2, 3, 0, 4],), ([2, 2, 2],), ([0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
        elif x == 1:
            for y in range(x):
                t('s3', y)
            return t('s4', x)
        elif x == 2:
            t('s5', x)
            raise E('s6')
        else:
            with Ctx():
                t('s7', x)
            return t('s8', x)
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c138', 'whileTrue: 4 arms else (w1_break/continue, with/fall, w1_return/fall, for/raise), 2 after', [([0, 1, 2, 3],), ([1, 2, 2, 3, 0, 4],), ([0, 0, 3],), ([0],), ([2],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            continue
        elif x == 1:
            with Ctx():
                t('s3', x)
        elif x == 2:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        else:
            for y in range(x):
                t('s6', y)
            raise E('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c139', 'while1: 3 arms no_else (w1_return/fall, w1_break/break, none/break), 1 after', [([4, 1, 0],), ([0, 1, 2, 3],), ([1, 2, 2, 3, 0, 4],), ([0],), ([3, 2, 1, 0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            break
        elif x == 2:
            break
        t('s5')
    t('s6')
'''),
    ('c140', 'for: 4 arms no_else (with/break, with/return, with/fall, plain/break), 3 after', [([2, 0, 3, 1],), ([4, 1, 0],), ([3],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            with Ctx():
                t('s2', x)
            break
        elif x == 1:
            with Ctx():
                t('s3', x)
            return t('s4', x)
        elif x == 2:
            with Ctx():
                t('s5', x)
        elif x == 3:
            t('s6', x)
            break
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c141', 'for: 2 arms else (try/fall, w1_return/fall), 3 after', [([0, 0, 3],), ([2, 0, 3, 1],), ([],), ([0],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
        else:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        t('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c142', 'while1: 3 arms no_else (none/raise, for/return, with/break), 2 after', [([3, 3, 2, 5, 1, 0],), ([1],), ([0, 0, 3],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            raise E('s2')
        elif x == 1:
            for y in range(x):
                t('s3', y)
            return t('s4', x)
        elif x == 2:
            with Ctx():
                t('s5', x)
            break
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c143', 'whileTrue: 4 arms no_else (plain/break, with/break, none/continue, w1_return/fall), 3 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3, 2, 1, 0],), ([2, 2, 2],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            break
        elif x == 1:
            with Ctx():
                t('s3', x)
            break
        elif x == 2:
            continue
        elif x == 3:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        t('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c144', 'for: 3 arms else (with/break, plain/fall, w1_return/fall), 1 after', [([1, 2, 2, 3, 0, 4],), ([0, 1, 2, 3],), ([4, 1, 0],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            with Ctx():
                t('s2', x)
            break
        elif x == 1:
            t('s3', x)
        else:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        t('s6')
    t('s7')
'''),
    ('c145', 'while1: 4 arms no_else (try/continue, w1_break/break, w1_break/continue, none/raise), 3 after', [([2, 0, 3, 1],), ([0, 0, 3],), ([1, 1, 0, 2],), ([4, 1, 0],), ([0, 1, 2, 3],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            continue
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            break
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            continue
        elif x == 3:
            raise E('s6')
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c146', 'while_x: 4 arms no_else (try/raise, none/raise, none/return, none/raise), 1 after', [([0, 0, 3],), ([4, 1, 0],), ([3, 3, 2, 5, 1, 0],), ([2, 2, 2],), ([],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            raise E('s4')
        elif x == 1:
            raise E('s5')
        elif x == 2:
            return t('s6', x)
        elif x == 3:
            raise E('s7')
        t('s8')
    t('s9')
'''),
    ('c147', 'while_x: 4 arms no_else (w1_return/fall, try/continue, for/raise, plain/return), 3 after', [([4, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([0, 0, 3],), ([3, 3, 2, 5, 1, 0],), ([1],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            continue
        elif x == 2:
            for y in range(x):
                t('s6', y)
            raise E('s7')
        elif x == 3:
            t('s8', x)
            return t('s9', x)
        t('s10')
        t('s11')
        t('s12')
    t('s13')
'''),
    ('c148', 'for: 4 arms no_else (plain/break, w1_return/fall, with/return, plain/continue), 1 after', [([4, 1, 0],), ([3, 2, 1, 0],), ([0, 1, 2, 3],), ([1, 1, 0, 2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            t('s2', x)
            break
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            with Ctx():
                t('s5', x)
            return t('s6', x)
        elif x == 3:
            t('s7', x)
            continue
        t('s8')
    t('s9')
'''),
    ('c149', 'whileTrue: 4 arms no_else (w1_return/fall, try/return, plain/continue, w1_break/raise), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3, 2, 1, 0],), ([3],), ([0],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            return t('s6', x)
        elif x == 2:
            t('s7', x)
            continue
        elif x == 3:
            while 1:
                y = t('s8', src.get())
                if y > 1:
                    break
            raise E('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c150', 'while1: 4 arms else (try/fall, plain/break, try/continue, w1_break/raise), 3 after', [([0, 0, 3],), ([2, 0, 3, 1],), ([1],), ([0, 1, 2, 3],), ([3, 3, 2, 5, 1, 0],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
        elif x == 1:
            t('s4', x)
            break
        elif x == 2:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            continue
        else:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    break
            raise E('s8')
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c151', 'while1: 4 arms no_else (with/raise, none/return, w1_break/raise, w1_return/fall), 3 after', [([2, 0, 3, 1],), ([4, 1, 0],), ([0],), ([3, 3, 2, 5, 1, 0],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            raise E('s3')
        elif x == 1:
            return t('s4', x)
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            raise E('s6')
        elif x == 3:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c152', 'whileTrue: 4 arms no_else (w1_return/fall, w1_return/fall, w1_return/fall, with/break), 3 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 1, 2, 3],), ([3, 2, 1, 0],), ([],), ([1, 2, 2, 3, 0, 4],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    return t('s7', y)
        elif x == 3:
            with Ctx():
                t('s8', x)
            break
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c153', 'while1: 4 arms no_else (for/return, with/return, for/return, w1_return/fall), 1 after', [([4, 1, 0],), ([2, 2, 2],), ([3, 2, 1, 0],), ([0, 1, 2, 3],), ([3],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            return t('s3', x)
        elif x == 1:
            with Ctx():
                t('s4', x)
            return t('s5', x)
        elif x == 2:
            for y in range(x):
                t('s6', y)
            return t('s7', x)
        elif x == 3:
            while 1:
                y = t('s8', src.get())
                if y > 1:
                    return t('s9', y)
        t('s10')
    t('s11')
'''),
    ('c154', 'whileTrue: 4 arms no_else (none/raise, with/return, for/continue, none/raise), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3, 3, 2, 5, 1, 0],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            raise E('s2')
        elif x == 1:
            with Ctx():
                t('s3', x)
            return t('s4', x)
        elif x == 2:
            for y in range(x):
                t('s5', y)
            continue
        elif x == 3:
            raise E('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c155', 'whileTrue: 4 arms else (try/raise, plain/break, plain/fall, w1_return/fall), 3 after', [([2, 0, 3, 1],), ([4, 1, 0],), ([0, 0, 3],), ([1, 1, 0, 2],), ([0],), ([3, 3, 2, 5, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            raise E('s4')
        elif x == 1:
            t('s5', x)
            break
        elif x == 2:
            t('s6', x)
        else:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c156', 'for: 4 arms no_else (plain/break, w1_break/raise, w1_return/fall, for/continue), 3 after', [([3, 2, 1, 0],), ([4, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([0, 1, 2, 3],), ([],), ([3, 3, 2, 5, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            t('s2', x)
            break
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
            raise E('s4')
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        elif x == 3:
            for y in range(x):
                t('s7', y)
            continue
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c157', 'while1: 4 arms no_else (with/fall, try/return, for/fall, try/continue), 1 after', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([2, 2, 2],), ([1],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            return t('s5', x)
        elif x == 2:
            for y in range(x):
                t('s6', y)
        elif x == 3:
            try:
                t('s7', 10 // src.get())
            except ZeroDivisionError:
                t('s8')
            continue
        t('s9')
    t('s10')
'''),
    ('c158', 'for: 4 arms no_else (w1_return/fall, w1_return/fall, try/return, with/fall), 3 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3],), ([0, 1, 2, 3],), ([1, 2, 2, 3, 0, 4],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
            return t('s8', x)
        elif x == 3:
            with Ctx():
                t('s9', x)
        t('s10')
        t('s11')
        t('s12')
    t('s13')
'''),
    ('c159', 'while_x: 4 arms no_else (for/fall, try/continue, none/raise, for/return), 2 after', [([0, 1, 2, 3],), ([4, 1, 0],), ([2, 2, 2],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            continue
        elif x == 2:
            raise E('s5')
        elif x == 3:
            for y in range(x):
                t('s6', y)
            return t('s7', x)
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c160', 'while_x: 3 arms no_else (plain/raise, for/break, w1_return/fall), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 0, 3],), ([],), ([3, 2, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            raise E('s3')
        elif x == 1:
            for y in range(x):
                t('s4', y)
            break
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c161', 'while_x: 4 arms else (with/fall, for/fall, w1_break/raise, with/fall), 2 after', [([0, 1, 2, 3],), ([3, 2, 1, 0],), ([0, 0, 3],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
        elif x == 1:
            for y in range(x):
                t('s3', y)
        elif x == 2:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            raise E('s5')
        else:
            with Ctx():
                t('s6', x)
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c162', 'while1: 3 arms no_else (none/break, plain/return, plain/break), 2 after', [([3, 2, 1, 0],), ([1, 1, 0, 2],), ([0, 1, 2, 3],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            break
        elif x == 1:
            t('s2', x)
            return t('s3', x)
        elif x == 2:
            t('s4', x)
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c163', 'while_x: 4 arms else (w1_return/fall, for/return, w1_break/fall, none/raise), 1 after', [([2, 0, 3, 1],), ([0, 0, 3],), ([3, 3, 2, 5, 1, 0],), ([2],), ([],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            for y in range(x):
                t('s4', y)
            return t('s5', x)
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
        else:
            raise E('s7')
        t('s8')
    t('s9')
'''),
    ('c164', 'whileTrue: 4 arms no_else (plain/return, try/fall, with/raise, plain/return), 3 after', [([4, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([0, 0, 3],), ([3, 3, 2, 5, 1, 0],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            return t('s3', x)
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
        elif x == 2:
            with Ctx():
                t('s6', x)
            raise E('s7')
        elif x == 3:
            t('s8', x)
            return t('s9', x)
        t('s10')
        t('s11')
        t('s12')
    t('s13')
'''),
    ('c165', 'for: 4 arms else (w1_break/continue, w1_return/fall, none/continue, try/fall), 2 after', [([2, 0, 3, 1],), ([3, 2, 1, 0],), ([0, 1, 2, 3],), ([],), ([0],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            continue
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            continue
        else:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c166', 'while1: 4 arms no_else (with/raise, for/break, for/return, w1_break/break), 3 after', [([4, 1, 0],), ([3, 2, 1, 0],), ([2, 2, 2],), ([0, 0, 3],), ([],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            raise E('s3')
        elif x == 1:
            for y in range(x):
                t('s4', y)
            break
        elif x == 2:
            for y in range(x):
                t('s5', y)
            return t('s6', x)
        elif x == 3:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    break
            break
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c167', 'whileTrue: 4 arms else (for/break, none/continue, try/break, w1_break/fall), 1 after', [([3, 2, 1, 0],), ([2, 0, 3, 1],), ([4, 1, 0],), ([],), ([2],), ([1, 2, 2, 3, 0, 4],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            break
        elif x == 1:
            continue
        elif x == 2:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            break
        else:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
        t('s6')
    t('s7')
'''),
    ('c168', 'while_x: 4 arms no_else (try/fall, w1_break/raise, none/break, for/break), 3 after', [([0, 0, 3],), ([1, 1, 0, 2],), ([4, 1, 0],), ([0, 1, 2, 3],), ([0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            raise E('s5')
        elif x == 2:
            break
        elif x == 3:
            for y in range(x):
                t('s6', y)
            break
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c169', 'for: 3 arms else (plain/fall, with/break, for/continue), 1 after', [([2, 0, 3, 1],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            t('s2', x)
        elif x == 1:
            with Ctx():
                t('s3', x)
            break
        else:
            for y in range(x):
                t('s4', y)
            continue
        t('s5')
    t('s6')
'''),
    ('c170', 'while_x: 4 arms else (none/raise, plain/fall, with/continue, with/continue), 1 after', [([3, 2, 1, 0],), ([0, 1, 2, 3],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            raise E('s2')
        elif x == 1:
            t('s3', x)
        elif x == 2:
            with Ctx():
                t('s4', x)
            continue
        else:
            with Ctx():
                t('s5', x)
            continue
        t('s6')
    t('s7')
'''),
    ('c171', 'while_x: 2 arms no_else (for/continue, none/continue), 3 after', [([0, 1, 2, 3],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            continue
        elif x == 1:
            continue
        t('s3')
        t('s4')
        t('s5')
    t('s6')
'''),
    ('c172', 'whileTrue: 4 arms no_else (w1_break/return, w1_break/break, w1_return/fall, none/continue), 2 after', [([4, 1, 0],), ([3, 2, 1, 0],), ([0, 1, 2, 3],), ([1, 1, 0, 2],), ([3],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            return t('s3', x)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            break
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        elif x == 3:
            continue
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c173', 'while1: 4 arms else (with/fall, none/raise, plain/raise, w1_return/fall), 1 after', [([0, 0, 3],), ([2],), ([1, 1, 0, 2],), ([3, 3, 2, 5, 1, 0],), ([],), ([4, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
        elif x == 1:
            raise E('s3')
        elif x == 2:
            t('s4', x)
            raise E('s5')
        else:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    return t('s7', y)
        t('s8')
    t('s9')
'''),
    ('c174', 'for: 3 arms else (try/return, for/fall, try/return), 3 after', [([1, 1, 0, 2],), ([2, 0, 3, 1],), ([0, 0, 3],), ([],), ([0],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            return t('s4', x)
        elif x == 1:
            for y in range(x):
                t('s5', y)
        else:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
            return t('s8', x)
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c175', 'whileTrue: 4 arms no_else (for/raise, with/raise, w1_break/return, for/raise), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3, 2, 1, 0],), ([0, 1, 2, 3],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            raise E('s3')
        elif x == 1:
            with Ctx():
                t('s4', x)
            raise E('s5')
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
            return t('s7', x)
        elif x == 3:
            for y in range(x):
                t('s8', y)
            raise E('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c176', 'for: 4 arms no_else (plain/break, try/continue, plain/fall, with/break), 3 after', [([4, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([2, 0, 3, 1],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            t('s2', x)
            break
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            continue
        elif x == 2:
            t('s5', x)
        elif x == 3:
            with Ctx():
                t('s6', x)
            break
        t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c177', 'whileTrue: 2 arms else (with/fall, w1_return/fall), 2 after', [([0, 1, 2, 3],), ([4, 1, 0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
        else:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c178', 'while1: 2 arms no_else (try/raise, try/break), 1 after', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([2, 2, 2],), ([0],), ([1],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            raise E('s4')
        elif x == 1:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            break
        t('s7')
    t('s8')
'''),
    ('c179', 'for: 4 arms else (w1_break/fall, plain/raise, w1_return/fall, for/return), 1 after', [([0, 1, 2, 3],), ([2, 0, 3, 1],), ([1, 1, 0, 2],), ([0, 0, 3],), ([2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
        elif x == 1:
            t('s3', x)
            raise E('s4')
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        else:
            for y in range(x):
                t('s7', y)
            return t('s8', x)
        t('s9')
    t('s10')
'''),
    ('c180', 'while1: 4 arms no_else (with/continue, try/return, try/continue, try/continue), 3 after', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([2, 0, 3, 1],), ([4, 1, 0],), ([2, 2, 2],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            continue
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            return t('s5', x)
        elif x == 2:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
            continue
        elif x == 3:
            try:
                t('s8', 10 // src.get())
            except ZeroDivisionError:
                t('s9')
            continue
        t('s10')
        t('s11')
        t('s12')
    t('s13')
'''),
    ('c181', 'while1: 4 arms no_else (w1_return/fall, w1_break/continue, try/return, with/return), 2 after', [([1, 2, 2, 3, 0, 4],), ([4, 1, 0],), ([0, 0, 3],), ([3, 2, 1, 0],), ([2, 0, 3, 1],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            continue
        elif x == 2:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            return t('s7', x)
        elif x == 3:
            with Ctx():
                t('s8', x)
            return t('s9', x)
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c182', 'for: 4 arms no_else (try/raise, none/continue, for/raise, none/continue), 2 after', [([4, 1, 0],), ([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([3],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            raise E('s4')
        elif x == 1:
            continue
        elif x == 2:
            for y in range(x):
                t('s5', y)
            raise E('s6')
        elif x == 3:
            continue
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c183', 'while1: 4 arms else (for/return, with/fall, w1_return/fall, try/break), 1 after', [([1, 2, 2, 3, 0, 4],), ([4, 1, 0],), ([0],), ([3],), ([1],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            return t('s3', x)
        elif x == 1:
            with Ctx():
                t('s4', x)
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        else:
            try:
                t('s7', 10 // src.get())
            except ZeroDivisionError:
                t('s8')
            break
        t('s9')
    t('s10')
'''),
    ('c184', 'whileTrue: 4 arms no_else (try/continue, plain/break, w1_break/raise, with/fall), 3 after', [([0, 0, 3],), ([2, 0, 3, 1],), ([4, 1, 0],), ([0],), ([2],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            continue
        elif x == 1:
            t('s4', x)
            break
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            raise E('s6')
        elif x == 3:
            with Ctx():
                t('s7', x)
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c185', 'while_x: 3 arms no_else (w1_break/break, for/raise, with/raise), 2 after', [([4, 1, 0],), ([0, 0, 3],), ([3, 2, 1, 0],), ([0],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            break
        elif x == 1:
            for y in range(x):
                t('s3', y)
            raise E('s4')
        elif x == 2:
            with Ctx():
                t('s5', x)
            raise E('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c186', 'for: 4 arms else (for/fall, w1_break/return, with/return, plain/continue), 1 after', [([0, 0, 3],), ([1, 1, 0, 2],), ([3, 3, 2, 5, 1, 0],), ([4, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in range(x):
                t('s2', y)
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
            return t('s4', x)
        elif x == 2:
            with Ctx():
                t('s5', x)
            return t('s6', x)
        else:
            t('s7', x)
            continue
        t('s8')
    t('s9')
'''),
    ('c187', 'whileTrue: 4 arms no_else (try/return, with/return, plain/continue, w1_break/return), 2 after', [([4, 1, 0],), ([0, 0, 3],), ([3, 3, 2, 5, 1, 0],), ([2, 2, 2],), ([3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            return t('s4', x)
        elif x == 1:
            with Ctx():
                t('s5', x)
            return t('s6', x)
        elif x == 2:
            t('s7', x)
            continue
        elif x == 3:
            while 1:
                y = t('s8', src.get())
                if y > 1:
                    break
            return t('s9', x)
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c188', 'whileTrue: 3 arms else (none/continue, w1_break/continue, w1_break/fall), 3 after', [([1, 2, 2, 3, 0, 4],), ([3, 2, 1, 0],), ([0],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            continue
        elif x == 1:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            continue
        else:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
        t('s4')
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c189', 'for: 2 arms no_else (plain/return, plain/raise), 2 after', [([3, 3, 2, 5, 1, 0],), ([2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            t('s2', x)
            return t('s3', x)
        elif x == 1:
            t('s4', x)
            raise E('s5')
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c190', 'while_x: 4 arms no_else (none/return, w1_return/fall, for/break, w1_return/fall), 3 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3, 3, 2, 5, 1, 0],), ([0],), ([],), ([1, 2, 2, 3, 0, 4],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            return t('s2', x)
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            for y in range(x):
                t('s5', y)
            break
        elif x == 3:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    return t('s7', y)
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c191', 'while_x: 4 arms else (plain/raise, none/return, none/return, plain/fall), 1 after', [([4, 1, 0],), ([0],), ([],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            raise E('s3')
        elif x == 1:
            return t('s4', x)
        elif x == 2:
            return t('s5', x)
        else:
            t('s6', x)
        t('s7')
    t('s8')
'''),
    ('c192', 'while1: 4 arms no_else (w1_break/raise, with/continue, with/break, try/raise), 3 after', [([4, 1, 0],), ([0, 0, 3],), ([3],), ([2],), ([3, 2, 1, 0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            raise E('s3')
        elif x == 1:
            with Ctx():
                t('s4', x)
            continue
        elif x == 2:
            with Ctx():
                t('s5', x)
            break
        elif x == 3:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
            raise E('s8')
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c193', 'while_x: 4 arms else (none/raise, try/raise, try/fall, plain/raise), 2 after', [([2, 0, 3, 1],), ([1, 2, 2, 3, 0, 4],), ([0, 0, 3],), ([2, 2, 2],), ([1],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            raise E('s2')
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            raise E('s5')
        elif x == 2:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
        else:
            t('s8', x)
            raise E('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c194', 'for: 4 arms no_else (none/continue, for/break, none/break, none/return), 1 after', [([4, 1, 0],), ([0, 0, 3],), ([2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            continue
        elif x == 1:
            for y in range(x):
                t('s2', y)
            break
        elif x == 2:
            break
        elif x == 3:
            return t('s3', x)
        t('s4')
    t('s5')
'''),
    ('c195', 'whileTrue: 4 arms else (w1_return/fall, try/break, with/fall, w1_return/fall), 2 after', [([2, 0, 3, 1],), ([4, 1, 0],), ([1, 1, 0, 2],), ([1],), ([3, 3, 2, 5, 1, 0],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            break
        elif x == 2:
            with Ctx():
                t('s6', x)
        else:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c196', 'for: 4 arms no_else (with/break, w1_break/fall, w1_break/continue, w1_break/raise), 1 after', [([1, 2, 2, 3, 0, 4],), ([3, 2, 1, 0],), ([4, 1, 0],), ([],), ([2, 2, 2],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            with Ctx():
                t('s2', x)
            break
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
        elif x == 2:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            continue
        elif x == 3:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            raise E('s6')
        t('s7')
    t('s8')
'''),
    ('c197', 'while1: 4 arms else (with/return, w1_break/continue, none/raise, for/fall), 2 after', [([4, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([0],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            return t('s3', x)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            continue
        elif x == 2:
            raise E('s5')
        else:
            for y in range(x):
                t('s6', y)
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c198', 'while_x: 2 arms no_else (none/break, with/return), 3 after', [([4, 1, 0],), ([0],), ([2],), ([3, 3, 2, 5, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            break
        elif x == 1:
            with Ctx():
                t('s2', x)
            return t('s3', x)
        t('s4')
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c199', 'while1: 4 arms no_else (plain/break, w1_return/fall, w1_break/break, with/continue), 1 after', [([3, 3, 2, 5, 1, 0],), ([4, 1, 0],), ([0, 1, 2, 3],), ([3, 2, 1, 0],), ([],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            break
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            break
        elif x == 3:
            with Ctx():
                t('s6', x)
            continue
        t('s7')
    t('s8')
'''),
    ('c200', 'while_x: 4 arms no_else (with/break, none/break, with/fall, try/return), 1 after', [([2, 0, 3, 1],), ([3],), ([4, 1, 0],), ([],), ([3, 3, 2, 5, 1, 0],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            break
        elif x == 1:
            break
        elif x == 2:
            with Ctx():
                t('s3', x)
        elif x == 3:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            return t('s6', x)
        t('s7')
    t('s8')
'''),
    ('c201', 'whileTrue: 4 arms no_else (w1_return/fall, plain/continue, none/continue, plain/break), 2 after', [([4, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([0, 1, 2, 3],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            t('s4', x)
            continue
        elif x == 2:
            continue
        elif x == 3:
            t('s5', x)
            break
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c202', 'while_x: 4 arms no_else (plain/continue, for/break, plain/return, for/raise), 2 after', [([4, 1, 0],), ([0, 0, 3],), ([2, 0, 3, 1],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            continue
        elif x == 1:
            for y in range(x):
                t('s3', y)
            break
        elif x == 2:
            t('s4', x)
            return t('s5', x)
        elif x == 3:
            for y in range(x):
                t('s6', y)
            raise E('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c203', 'while_x: 4 arms else (plain/continue, w1_return/fall, w1_return/fall, w1_break/fall), 3 after', [([3, 2, 1, 0],), ([2, 0, 3, 1],), ([0, 0, 3],), ([1, 2, 2, 3, 0, 4],), ([],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            continue
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        else:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    break
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c204', 'whileTrue: 4 arms no_else (try/break, for/continue, w1_return/fall, w1_return/fall), 1 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 0, 3],), ([3, 3, 2, 5, 1, 0],), ([3],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            break
        elif x == 1:
            for y in range(x):
                t('s4', y)
            continue
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        elif x == 3:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
    t('s10')
'''),
    ('c205', 'for: 3 arms no_else (for/raise, try/return, w1_return/fall), 3 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 0, 3],), ([3],), ([2],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in range(x):
                t('s2', y)
            raise E('s3')
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            return t('s6', x)
        elif x == 2:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c206', 'while1: 4 arms no_else (w1_break/continue, plain/return, try/raise, none/break), 3 after', [([0, 1, 2, 3],), ([2, 0, 3, 1],), ([4, 1, 0],), ([0],), ([0, 0, 3],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            continue
        elif x == 1:
            t('s3', x)
            return t('s4', x)
        elif x == 2:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            raise E('s7')
        elif x == 3:
            break
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c207', 'whileTrue: 4 arms no_else (for/continue, with/raise, for/continue, w1_return/fall), 1 after', [([2, 0, 3, 1],), ([4, 1, 0],), ([0],), ([3, 2, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            continue
        elif x == 1:
            with Ctx():
                t('s3', x)
            raise E('s4')
        elif x == 2:
            for y in range(x):
                t('s5', y)
            continue
        elif x == 3:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    return t('s7', y)
        t('s8')
    t('s9')
'''),
    ('c208', 'while1: 4 arms no_else (w1_break/return, none/break, w1_break/break, plain/break), 3 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 1, 2, 3],), ([3, 2, 1, 0],), ([0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            return t('s3', x)
        elif x == 1:
            break
        elif x == 2:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            break
        elif x == 3:
            t('s5', x)
            break
        t('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c209', 'for: 4 arms no_else (for/return, with/break, none/raise, with/raise), 2 after', [([4, 1, 0],), ([3],), ([0, 0, 3],), ([2, 0, 3, 1],), ([],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in range(x):
                t('s2', y)
            return t('s3', x)
        elif x == 1:
            with Ctx():
                t('s4', x)
            break
        elif x == 2:
            raise E('s5')
        elif x == 3:
            with Ctx():
                t('s6', x)
            raise E('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c210', 'for: 3 arms else (w1_return/fall, try/fall, none/break), 3 after', [([1, 1, 0, 2],), ([1, 2, 2, 3, 0, 4],), ([1],), ([0],), ([],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
        else:
            break
        t('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c211', 'whileTrue: 4 arms else (none/break, plain/raise, for/raise, try/fall), 2 after', [([3, 3, 2, 5, 1, 0],), ([3, 2, 1, 0],), ([0],), ([3],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            break
        elif x == 1:
            t('s2', x)
            raise E('s3')
        elif x == 2:
            for y in range(x):
                t('s4', y)
            raise E('s5')
        else:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c212', 'whileTrue: 4 arms no_else (w1_break/break, plain/raise, none/return, w1_break/continue), 2 after', [([3, 2, 1, 0],), ([0, 1, 2, 3],), ([4, 1, 0],), ([2],), ([],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            break
        elif x == 1:
            t('s3', x)
            raise E('s4')
        elif x == 2:
            return t('s5', x)
        elif x == 3:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
            continue
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c213', 'whileTrue: 4 arms no_else (w1_return/fall, try/raise, for/raise, w1_break/raise), 2 after', [([4, 1, 0],), ([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([2, 0, 3, 1],), ([0],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            raise E('s6')
        elif x == 2:
            for y in range(x):
                t('s7', y)
            raise E('s8')
        elif x == 3:
            while 1:
                y = t('s9', src.get())
                if y > 1:
                    break
            raise E('s10')
        t('s11')
        t('s12')
    t('s13')
'''),
    ('c214', 'while_x: 4 arms no_else (none/break, w1_return/fall, with/return, for/break), 2 after', [([4, 1, 0],), ([3, 3, 2, 5, 1, 0],), ([2],), ([1, 2, 2, 3, 0, 4],), ([0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            break
        elif x == 1:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 2:
            with Ctx():
                t('s4', x)
            return t('s5', x)
        elif x == 3:
            for y in range(x):
                t('s6', y)
            break
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c215', 'while_x: 4 arms no_else (w1_break/raise, w1_break/return, for/fall, with/return), 3 after', [([2, 0, 3, 1],), ([4, 1, 0],), ([3],), ([1, 1, 0, 2],), ([2, 2, 2],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            raise E('s3')
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            return t('s5', x)
        elif x == 2:
            for y in range(x):
                t('s6', y)
        elif x == 3:
            with Ctx():
                t('s7', x)
            return t('s8', x)
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c216', 'for: 3 arms no_else (with/return, w1_return/fall, plain/break), 1 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0],), ([3],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            with Ctx():
                t('s2', x)
            return t('s3', x)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            t('s6', x)
            break
        t('s7')
    t('s8')
'''),
    ('c217', 'for: 4 arms no_else (with/break, with/break, try/break, plain/continue), 2 after', [([3, 3, 2, 5, 1, 0],), ([4, 1, 0],), ([2, 0, 3, 1],), ([0],), ([],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            with Ctx():
                t('s2', x)
            break
        elif x == 1:
            with Ctx():
                t('s3', x)
            break
        elif x == 2:
            try:
                t('s4', 10 // src.get())
            except ZeroDivisionError:
                t('s5')
            break
        elif x == 3:
            t('s6', x)
            continue
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c218', 'while1: 4 arms no_else (none/raise, none/raise, w1_return/fall, with/raise), 3 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([3, 3, 2, 5, 1, 0],), ([0],), ([2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            raise E('s2')
        elif x == 1:
            raise E('s3')
        elif x == 2:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 3:
            with Ctx():
                t('s6', x)
            raise E('s7')
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c219', 'while1: 4 arms no_else (for/raise, w1_return/fall, plain/raise, none/return), 3 after', [([4, 1, 0],), ([2],), ([0],), ([3, 2, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
            raise E('s3')
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            t('s6', x)
            raise E('s7')
        elif x == 3:
            return t('s8', x)
        t('s9')
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c220', 'for: 4 arms no_else (try/continue, with/raise, with/continue, none/raise), 3 after', [([2, 0, 3, 1],), ([0, 0, 3],), ([4, 1, 0],), ([2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            continue
        elif x == 1:
            with Ctx():
                t('s4', x)
            raise E('s5')
        elif x == 2:
            with Ctx():
                t('s6', x)
            continue
        elif x == 3:
            raise E('s7')
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c221', 'while_x: 4 arms else (w1_break/continue, for/fall, plain/continue, plain/continue), 3 after', [([2, 0, 3, 1],), ([0, 1, 2, 3],), ([4, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            continue
        elif x == 1:
            for y in range(x):
                t('s3', y)
        elif x == 2:
            t('s4', x)
            continue
        else:
            t('s5', x)
            continue
        t('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c222', 'while1: 4 arms no_else (w1_return/fall, none/return, plain/continue, for/continue), 2 after', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            return t('s4', x)
        elif x == 2:
            t('s5', x)
            continue
        elif x == 3:
            for y in range(x):
                t('s6', y)
            continue
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c223', 'while1: 2 arms else (w1_return/fall, w1_break/fall), 3 after', [([1, 2, 2, 3, 0, 4],), ([3, 2, 1, 0],), ([],), ([0],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        else:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
        t('s5')
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c224', 'for: 4 arms no_else (w1_break/break, try/continue, w1_break/return, none/return), 2 after', [([4, 1, 0],), ([0, 0, 3],), ([2, 0, 3, 1],), ([3, 2, 1, 0],), ([1],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            break
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            continue
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    break
            return t('s6', x)
        elif x == 3:
            return t('s7', x)
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c225', 'while_x: 2 arms no_else (w1_break/continue, for/fall), 2 after', [([2, 0, 3, 1],), ([0, 1, 2, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
            continue
        elif x == 1:
            for y in range(x):
                t('s3', y)
        t('s4')
        t('s5')
    t('s6')
'''),
    ('c226', 'for: 4 arms else (plain/fall, w1_break/break, plain/return, try/fall), 1 after', [([3, 2, 1, 0],), ([0, 1, 2, 3],), ([0, 0, 3],), ([2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            t('s2', x)
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
            break
        elif x == 2:
            t('s4', x)
            return t('s5', x)
        else:
            try:
                t('s6', 10 // src.get())
            except ZeroDivisionError:
                t('s7')
        t('s8')
    t('s9')
'''),
    ('c227', 'whileTrue: 4 arms else (with/fall, plain/return, w1_return/fall, with/raise), 2 after', [([0, 0, 3],), ([2, 0, 3, 1],), ([1, 1, 0, 2],), ([0],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
        elif x == 1:
            t('s3', x)
            return t('s4', x)
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        else:
            with Ctx():
                t('s7', x)
            raise E('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c228', 'while_x: 3 arms no_else (w1_return/fall, none/return, w1_return/fall), 1 after', [([3, 2, 1, 0],), ([0, 0, 3],), ([1, 1, 0, 2],), ([3],), ([2, 2, 2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            return t('s4', x)
        elif x == 2:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        t('s7')
    t('s8')
'''),
    ('c229', 'for: 4 arms else (for/raise, plain/fall, none/return, w1_return/fall), 2 after', [([1, 1, 0, 2],), ([4, 1, 0],), ([],), ([2],), ([3, 2, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in range(x):
                t('s2', y)
            raise E('s3')
        elif x == 1:
            t('s4', x)
        elif x == 2:
            return t('s5', x)
        else:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    return t('s7', y)
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c230', 'whileTrue: 4 arms else (try/return, for/continue, w1_break/fall, try/fall), 1 after', [([1, 2, 2, 3, 0, 4],), ([0, 0, 3],), ([4, 1, 0],), ([2, 0, 3, 1],), ([2, 2, 2],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            return t('s4', x)
        elif x == 1:
            for y in range(x):
                t('s5', y)
            continue
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
        else:
            try:
                t('s7', 10 // src.get())
            except ZeroDivisionError:
                t('s8')
        t('s9')
    t('s10')
'''),
    ('c231', 'while_x: 4 arms no_else (w1_return/fall, with/break, try/break, for/break), 2 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 0, 3],), ([3, 3, 2, 5, 1, 0],), ([0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            with Ctx():
                t('s4', x)
            break
        elif x == 2:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            break
        elif x == 3:
            for y in range(x):
                t('s7', y)
            break
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c232', 'for: 4 arms else (plain/break, w1_break/return, try/fall, w1_return/fall), 1 after', [([2, 0, 3, 1],), ([1, 1, 0, 2],), ([0, 1, 2, 3],), ([2, 2, 2],), ([3, 3, 2, 5, 1, 0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            t('s2', x)
            break
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    break
            return t('s4', x)
        elif x == 2:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
        else:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        t('s9')
    t('s10')
'''),
    ('c233', 'while1: 4 arms no_else (plain/continue, w1_return/fall, try/continue, none/raise), 3 after', [([4, 1, 0],), ([2, 0, 3, 1],), ([0, 1, 2, 3],), ([2, 2, 2],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            t('s2', x)
            continue
        elif x == 1:
            while 1:
                y = t('s3', src.get())
                if y > 1:
                    return t('s4', y)
        elif x == 2:
            try:
                t('s5', 10 // src.get())
            except ZeroDivisionError:
                t('s6')
            continue
        elif x == 3:
            raise E('s7')
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c234', 'while_x: 4 arms else (with/fall, with/return, plain/fall, none/return), 2 after', [([2, 0, 3, 1],), ([1, 2, 2, 3, 0, 4],), ([2, 2, 2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
        elif x == 1:
            with Ctx():
                t('s3', x)
            return t('s4', x)
        elif x == 2:
            t('s5', x)
        else:
            return t('s6', x)
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c235', 'while1: 4 arms no_else (none/raise, with/raise, with/fall, w1_break/return), 2 after', [([4, 1, 0],), ([3, 3, 2, 5, 1, 0],), ([2, 0, 3, 1],), ([],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            raise E('s2')
        elif x == 1:
            with Ctx():
                t('s3', x)
            raise E('s4')
        elif x == 2:
            with Ctx():
                t('s5', x)
        elif x == 3:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    break
            return t('s7', x)
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c236', 'while1: 4 arms no_else (try/return, w1_return/fall, w1_return/fall, plain/return), 1 after', [([4, 1, 0],), ([0, 0, 3],), ([2, 0, 3, 1],), ([3, 2, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            try:
                t('s2', 10 // src.get())
            except ZeroDivisionError:
                t('s3')
            return t('s4', x)
        elif x == 1:
            while 1:
                y = t('s5', src.get())
                if y > 1:
                    return t('s6', y)
        elif x == 2:
            while 1:
                y = t('s7', src.get())
                if y > 1:
                    return t('s8', y)
        elif x == 3:
            t('s9', x)
            return t('s10', x)
        t('s11')
    t('s12')
'''),
    ('c237', 'while_x: 4 arms no_else (w1_return/fall, w1_return/fall, w1_return/fall, try/break), 2 after', [([4, 1, 0],), ([0, 0, 3],), ([2, 0, 3, 1],), ([3],), ([3, 3, 2, 5, 1, 0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
        elif x == 1:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    return t('s5', y)
        elif x == 2:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    return t('s7', y)
        elif x == 3:
            try:
                t('s8', 10 // src.get())
            except ZeroDivisionError:
                t('s9')
            break
        t('s10')
        t('s11')
    t('s12')
'''),
    ('c238', 'while1: 4 arms else (for/fall, for/break, none/continue, with/raise), 1 after', [([2, 0, 3, 1],), ([1],), ([],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in range(x):
                t('s2', y)
        elif x == 1:
            for y in range(x):
                t('s3', y)
            break
        elif x == 2:
            continue
        else:
            with Ctx():
                t('s4', x)
            raise E('s5')
        t('s6')
    t('s7')
'''),
    ('c239', 'whileTrue: 4 arms no_else (w1_break/fall, plain/break, w1_break/return, w1_return/fall), 2 after', [([0, 1, 2, 3],), ([2, 0, 3, 1],), ([4, 1, 0],), ([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    break
        elif x == 1:
            t('s3', x)
            break
        elif x == 2:
            while 1:
                y = t('s4', src.get())
                if y > 1:
                    break
            return t('s5', x)
        elif x == 3:
            while 1:
                y = t('s6', src.get())
                if y > 1:
                    return t('s7', y)
        t('s8')
        t('s9')
    t('s10')
'''),
    ('c240', 'whileTrue: 4 arms no_else (with/continue, try/break, for/break, for/return), 3 after', [([4, 1, 0],), ([0, 0, 3],), ([2, 0, 3, 1],), ([],), ([1],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            with Ctx():
                t('s2', x)
            continue
        elif x == 1:
            try:
                t('s3', 10 // src.get())
            except ZeroDivisionError:
                t('s4')
            break
        elif x == 2:
            for y in range(x):
                t('s5', y)
            break
        elif x == 3:
            for y in range(x):
                t('s6', y)
            return t('s7', x)
        t('s8')
        t('s9')
        t('s10')
    t('s11')
'''),
    ('c241', 'for: 4 arms else (none/break, with/return, for/break, plain/fall), 3 after', [([3, 3, 2, 5, 1, 0],), ([1, 2, 2, 3, 0, 4],), ([0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            break
        elif x == 1:
            with Ctx():
                t('s2', x)
            return t('s3', x)
        elif x == 2:
            for y in range(x):
                t('s4', y)
            break
        else:
            t('s5', x)
        t('s6')
        t('s7')
        t('s8')
    t('s9')
'''),
    ('c242', 'none: an if (if) whose arm is a while 1 loop left only by return', [([0, 0, 3],), ([1, 1, 0, 2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    if t('s4', seq) and seq[0] == 0:
        while 1:
            y = t('s1', src.get())
            if y > 1:
                return t('s2', y)
            t('s3', y)
    t('s5')
    t('s6')
'''),
    ('c243', 'none: an if (if_else) whose arm is a while 1 loop left only by return', [([0],), ([3, 2, 1, 0],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    if t('s4', seq) and seq[0] == 0:
        while 1:
            y = t('s1', src.get())
            if y > 1:
                return t('s2', y)
            t('s3', y)
    else:
        t('s5')
    t('s6')
    t('s7')
'''),
    ('c244', 'none: an if (if_elif_break) whose arm is a while 1 loop left only by return', [([0, 0, 3],), ([3, 3, 2, 5, 1, 0],), ([0],), ([],)], '''\
def f(seq):
    src = Src(seq)
    if t('s4', seq) and seq[0] == 0:
        while 1:
            y = t('s1', src.get())
            if y > 1:
                return t('s2', y)
            t('s3', y)
    elif not seq:
        return t('s5')
    t('s6')
    t('s7')
'''),
    ('c245', 'none: an if (if) whose arm is a while True loop left only by return', [([0, 0, 3],), ([1, 1, 0, 2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    if t('s4', seq) and seq[0] == 0:
        while True:
            y = t('s1', src.get())
            if y > 1:
                return t('s2', y)
            t('s3', y)
    t('s5')
    t('s6')
'''),
    ('c246', 'none: an if (if_else) whose arm is a while True loop left only by return', [([0],), ([3],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    if t('s4', seq) and seq[0] == 0:
        while True:
            y = t('s1', src.get())
            if y > 1:
                return t('s2', y)
            t('s3', y)
    else:
        t('s5')
    t('s6')
    t('s7')
'''),
    ('c247', 'none: an if (if_elif_break) whose arm is a while True loop left only by return', [([0, 0, 3],), ([1, 2, 2, 3, 0, 4],), ([],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    if t('s4', seq) and seq[0] == 0:
        while True:
            y = t('s1', src.get())
            if y > 1:
                return t('s2', y)
            t('s3', y)
    elif not seq:
        return t('s5')
    t('s6')
    t('s7')
'''),
    ('c248', 'none: an if (if) whose arm is a for loop whose body returns on every path', [([0, 1, 2, 3],), ([1, 2, 2, 3, 0, 4],)], '''\
def f(seq):
    src = Src(seq)
    if t('s4', seq) and seq[0] == 0:
        for y in src:
            if y > 1:
                return t('s1', y)
            t('s2', y)
            return t('s3')
    t('s5')
    t('s6')
'''),
    ('c249', 'none: an if (if_else) whose arm is a for loop whose body returns on every path', [([0],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    if t('s4', seq) and seq[0] == 0:
        for y in src:
            if y > 1:
                return t('s1', y)
            t('s2', y)
            return t('s3')
    else:
        t('s5')
    t('s6')
    t('s7')
'''),
    ('c250', 'none: an if (if_elif_break) whose arm is a for loop whose body returns on every path', [([0, 0, 3],), ([1, 2, 2, 3, 0, 4],), ([],)], '''\
def f(seq):
    src = Src(seq)
    if t('s4', seq) and seq[0] == 0:
        for y in src:
            if y > 1:
                return t('s1', y)
            t('s2', y)
            return t('s3')
    elif not seq:
        return t('s5')
    t('s6')
    t('s7')
'''),
    ('c251', 'while1: an if (if) whose arm is a while 1 loop left only by return', [([1, 1, 0, 2],), ([0, 0, 3],), ([3, 2, 1, 0],), ([2],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c252', 'while1: an if (if_else) whose arm is a while 1 loop left only by return', [([1, 2, 2, 3, 0, 4],), ([0, 1, 2, 3],), ([0],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c253', 'while1: an if (if_elif_break) whose arm is a while 1 loop left only by return', [([2, 0, 3, 1],), ([1, 2, 2, 3, 0, 4],), ([0, 1, 2, 3],), ([2, 2, 2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        elif x == 1:
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c254', 'while1: an if (if) whose arm is a while True loop left only by return', [([2, 0, 3, 1],), ([3, 2, 1, 0],), ([3],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while True:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c255', 'while1: an if (if_else) whose arm is a while True loop left only by return', [([2, 0, 3, 1],), ([0, 0, 3],), ([3, 2, 1, 0],), ([3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while True:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c256', 'while1: an if (if_elif_break) whose arm is a while True loop left only by return', [([2, 0, 3, 1],), ([1, 1, 0, 2],), ([2, 2, 2],), ([0, 1, 2, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            while True:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        elif x == 1:
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c257', 'while1: an if (if) whose arm is a for loop whose body returns on every path', [([4, 1, 0],), ([0, 0, 3],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in src:
                if y > 1:
                    return t('s2', y)
                t('s3', y)
                return t('s4')
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c258', 'while1: an if (if_else) whose arm is a for loop whose body returns on every path', [([3, 3, 2, 5, 1, 0],), ([0, 1, 2, 3],), ([1, 2, 2, 3, 0, 4],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in src:
                if y > 1:
                    return t('s2', y)
                t('s3', y)
                return t('s4')
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c259', 'while1: an if (if_elif_break) whose arm is a for loop whose body returns on every path', [([2, 0, 3, 1],), ([0],), ([1, 2, 2, 3, 0, 4],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    while 1:
        x = t('s1', src.get())
        if x == 0:
            for y in src:
                if y > 1:
                    return t('s2', y)
                t('s3', y)
                return t('s4')
        elif x == 1:
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c260', 'whileTrue: an if (if) whose arm is a while 1 loop left only by return', [([1, 1, 0, 2],), ([0, 1, 2, 3],), ([3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c261', 'whileTrue: an if (if_else) whose arm is a while 1 loop left only by return', [([2, 0, 3, 1],), ([3],), ([0, 1, 2, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c262', 'whileTrue: an if (if_elif_break) whose arm is a while 1 loop left only by return', [([2, 0, 3, 1],), ([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([2],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        elif x == 1:
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c263', 'whileTrue: an if (if) whose arm is a while True loop left only by return', [([1, 2, 2, 3, 0, 4],), ([0],), ([2, 2, 2],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while True:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c264', 'whileTrue: an if (if_else) whose arm is a while True loop left only by return', [([1, 2, 2, 3, 0, 4],), ([2],), ([3, 2, 1, 0],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while True:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c265', 'whileTrue: an if (if_elif_break) whose arm is a while True loop left only by return', [([2, 0, 3, 1],), ([1, 1, 0, 2],), ([2, 2, 2],), ([0, 1, 2, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            while True:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        elif x == 1:
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c266', 'whileTrue: an if (if) whose arm is a for loop whose body returns on every path', [([3, 2, 1, 0],), ([0, 0, 3],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            for y in src:
                if y > 1:
                    return t('s2', y)
                t('s3', y)
                return t('s4')
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c267', 'whileTrue: an if (if_else) whose arm is a for loop whose body returns on every path', [([3, 2, 1, 0],), ([0, 0, 3],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            for y in src:
                if y > 1:
                    return t('s2', y)
                t('s3', y)
                return t('s4')
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c268', 'whileTrue: an if (if_elif_break) whose arm is a for loop whose body returns on every path', [([2, 0, 3, 1],), ([0],), ([3, 2, 1, 0],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    while True:
        x = t('s1', src.get())
        if x == 0:
            for y in src:
                if y > 1:
                    return t('s2', y)
                t('s3', y)
                return t('s4')
        elif x == 1:
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c269', 'while_x: an if (if) whose arm is a while 1 loop left only by return', [([1, 1, 0, 2],), ([1],), ([0, 0, 3],), ([3, 3, 2, 5, 1, 0],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c270', 'while_x: an if (if_else) whose arm is a while 1 loop left only by return', [([1, 1, 0, 2],), ([2, 2, 2],), ([1],), ([0, 1, 2, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c271', 'while_x: an if (if_elif_break) whose arm is a while 1 loop left only by return', [([2, 0, 3, 1],), ([1, 1, 0, 2],), ([2],), ([0, 1, 2, 3],), ([0],), ([3, 3, 2, 5, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        elif x == 1:
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c272', 'while_x: an if (if) whose arm is a while True loop left only by return', [([2, 0, 3, 1],), ([3],), ([0],), ([3, 3, 2, 5, 1, 0],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while True:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c273', 'while_x: an if (if_else) whose arm is a while True loop left only by return', [([2, 0, 3, 1],), ([3, 3, 2, 5, 1, 0],), ([4, 1, 0],), ([1],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while True:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c274', 'while_x: an if (if_elif_break) whose arm is a while True loop left only by return', [([2, 0, 3, 1],), ([1],), ([0, 0, 3],), ([0],), ([3],), ([2, 2, 2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            while True:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        elif x == 1:
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c275', 'while_x: an if (if) whose arm is a for loop whose body returns on every path', [([4, 1, 0],), ([0, 1, 2, 3],), ([],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            for y in src:
                if y > 1:
                    return t('s2', y)
                t('s3', y)
                return t('s4')
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c276', 'while_x: an if (if_else) whose arm is a for loop whose body returns on every path', [([4, 1, 0],), ([0, 0, 3],), ([2],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            for y in src:
                if y > 1:
                    return t('s2', y)
                t('s3', y)
                return t('s4')
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c277', 'while_x: an if (if_elif_break) whose arm is a for loop whose body returns on every path', [([2, 0, 3, 1],), ([0],), ([4, 1, 0],), ([0, 0, 3],), ([3, 3, 2, 5, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    m = 3
    while m:
        m -= 1
        x = t('s1', src.get())
        if x == 0:
            for y in src:
                if y > 1:
                    return t('s2', y)
                t('s3', y)
                return t('s4')
        elif x == 1:
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c278', 'for: an if (if) whose arm is a while 1 loop left only by return', [([1, 1, 0, 2],), ([3],), ([4, 1, 0],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c279', 'for: an if (if_else) whose arm is a while 1 loop left only by return', [([1, 2, 2, 3, 0, 4],), ([2],), ([3, 3, 2, 5, 1, 0],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c280', 'for: an if (if_elif_break) whose arm is a while 1 loop left only by return', [([2, 0, 3, 1],), ([3, 2, 1, 0],), ([2],), ([0, 1, 2, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while 1:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        elif x == 1:
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c281', 'for: an if (if) whose arm is a while True loop left only by return', [([1, 1, 0, 2],), ([3],), ([0, 0, 3],), ([0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while True:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c282', 'for: an if (if_else) whose arm is a while True loop left only by return', [([2, 0, 3, 1],), ([],), ([4, 1, 0],), ([0, 1, 2, 3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while True:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c283', 'for: an if (if_elif_break) whose arm is a while True loop left only by return', [([2, 0, 3, 1],), ([1],), ([3],), ([0],), ([0, 0, 3],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            while True:
                y = t('s2', src.get())
                if y > 1:
                    return t('s3', y)
                t('s4', y)
        elif x == 1:
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c284', 'for: an if (if) whose arm is a for loop whose body returns on every path', [([3, 3, 2, 5, 1, 0],), ([0, 0, 3],), ([2, 0, 3, 1],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in src:
                if y > 1:
                    return t('s2', y)
                t('s3', y)
                return t('s4')
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c285', 'for: an if (if_else) whose arm is a for loop whose body returns on every path', [([3, 2, 1, 0],), ([0, 1, 2, 3],), ([1, 1, 0, 2],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in src:
                if y > 1:
                    return t('s2', y)
                t('s3', y)
                return t('s4')
        else:
            t('s5', x)
        t('s6')
        t('s7')
    t('s8')
'''),
    ('c286', 'for: an if (if_elif_break) whose arm is a for loop whose body returns on every path', [([2, 0, 3, 1],), ([0],), ([0, 1, 2, 3],), ([3, 3, 2, 5, 1, 0],)], '''\
def f(seq):
    src = Src(seq)
    for x in src:
        if x == 0:
            for y in src:
                if y > 1:
                    return t('s2', y)
                t('s3', y)
                return t('s4')
        elif x == 1:
            break
        t('s5')
        t('s6')
    t('s7')
'''),
    ('c287', "the loop of netrc's parser", [([2, 3, 0, 1, 4, 5, 0],), ([3],), ([2],), ([],), ([1],)], '''\
def f(seq):
    src = Src(seq)
    hosts = {}
    while 1:
        tt = t('s1', src.get())
        if not tt:
            break
        elif tt == 1:
            name = t('s2', src.get())
        elif tt == 2:
            while 1:
                line = t('s3', src.get())
                if not line:
                    break
            continue
        else:
            raise E('s4', tt)
        hosts[name] = t('s5', src.get())
    t('s6', sorted(hosts.items()))
'''),
]
