# A for or while loop whose else clause holds an inner loop (while 1, while True, while TEST,
# for) left by break or by return, then an if/elif/else, if/elif, if/else or if, a try or a
# with (all of it bare in the clause or in an if arm there); the outer loop left by break, by
# continue in its body or neither; nothing, a statement or a return after it.
# Here: a for loop whose else clause holds a while 1 / while True left by break in an
# if arm, bare at module level, each case with one input (a few only: code after a
# loop whose else clause ends in an if may come back copied into both its arms, which
# doubles at each bare case).
# At module level and in class bodies raise Out(...) stands for return; module-level cases
# (and classes at module level) are written out for each of their inputs, in a try whose
# handler logs what left them where some input leaves by an exception.
# Each case is run over several inputs; every call logs itself, so the order of evaluation
# shows, and every loop draws from a finite sequence or a call budget, so a loop that the
# decompiled text no longer leaves fails instead of hanging. Written by tools/meaning-tables.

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


# for_else, else clause: w1 left by break in an if arm, then if_elif; outer left by break, then stmt (module)
ws, s, g = begin([1], 3, 0)
for w in ws:
    t('w', w)
    if w == 3:
        break
else:
    if s:
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        if t('g', g):
            t('g1')
        elif s:
            t('g2')
t('after')
expect('c001', ([1], 3, 0), 'w1 s2 s1 s0 s-1 g0 g2 after')


# for_else, else clause: w1 left by break in an if arm, then try; outer left by break, then stmt (module)
ws, s, g = begin([1], 3, 1)
for w in ws:
    t('w', w)
    if w == 3:
        break
else:
    if s:
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        try:
            t('ty', 10 // s)
        except ZeroDivisionError:
            t('tz')
t('after')
expect('c002', ([1], 3, 1), 'w1 s2 s1 s0 tz after')


# for_else, else clause: w1 left by break in an if arm, then with; outer left by break, then stmt (module)
ws, s, g = begin([2, 1], 1, 0)
for w in ws:
    t('w', w)
    if w == 3:
        break
else:
    if s:
        while 1:
            s = t('s', s - 1)
            if s < g:
                break
        with Ctx():
            t('wb', s)
t('after')
expect('c003', ([2, 1], 1, 0), 'w2 w1 s0 s-1 ce wb-1 cx after')


# for_else, else clause: wT left by break in an if arm, then if_elif; outer left by break, then stmt (module)
ws, s, g = begin([2, 1], 3, 0)
for w in ws:
    t('w', w)
    if w == 3:
        break
else:
    if s:
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        if t('g', g):
            t('g1')
        elif s:
            t('g2')
t('after')
expect('c004', ([2, 1], 3, 0), 'w2 w1 s2 s1 s0 s-1 g0 g2 after')


# for_else, else clause: wT left by break in an if arm, then try; outer left by break, then stmt (module)
ws, s, g = begin([2, 1], 3, 1)
for w in ws:
    t('w', w)
    if w == 3:
        break
else:
    if s:
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        try:
            t('ty', 10 // s)
        except ZeroDivisionError:
            t('tz')
t('after')
expect('c005', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 tz after')


# for_else, else clause: wT left by break in an if arm, then with; outer left by break, then stmt (module)
ws, s, g = begin([2, 1], 3, 1)
for w in ws:
    t('w', w)
    if w == 3:
        break
else:
    if s:
        while True:
            s = t('s', s - 1)
            if s < g:
                break
        with Ctx():
            t('wb', s)
t('after')
expect('c006', ([2, 1], 3, 1), 'w2 w1 s2 s1 s0 ce wb0 cx after')


for name, args, got, want in failures:
    print('%s%r\n    got  %s\n    want %s' % (name, args, got, want))
if failures:
    raise SystemExit('%d of %d runs differ' % (len(failures), runs[0]))
