# Small programs around loops that never end by their test (while 1 left by return, raise,
# break or continue), as they stand in if arms, else clauses and outer loops, and a loop that
# mergeLoops once found conflicting. Every call logs itself; a loop the decompiled text no
# longer leaves runs into the call budget instead of hanging.

log = []
budget = [0]


class E(Exception):
    pass


class Runaway(Exception):
    pass


def g(v=None):
    budget[0] += 1
    if budget[0] > 200:
        raise Runaway()
    log.append(v)
    return v


def run(fn, *args):
    del log[:]
    budget[0] = 0
    try:
        out = 'ret %r' % (fn(*args),)
    except Exception as e:
        out = 'exc ' + type(e).__name__
    return out, list(log)


# The line after a skipped comment: the call that reads the next line stays in the loop.
def first_line(lines):
    it = iter(lines)
    skipped = 0
    while True:
        line = next(it)
        if line.startswith('#'):
            skipped += 1
            continue
        return line, skipped


class Line(str):
    # Counts its tests, so that a loop testing one line for ever runs out of budget.
    def startswith(self, prefix):
        g(str(self))
        return str.startswith(self, prefix)


def lines(*texts):
    return [Line(text) for text in texts]


assert run(first_line, lines('a')) == ("ret ('a', 0)", ['a'])
assert run(first_line, lines('#x', '#y', 'b', 'c')) == ("ret ('b', 2)", ['#x', '#y', 'b'])
assert run(first_line, lines('#x')) == ('exc StopIteration', ['#x'])


# An endless loop in an if arm of an outer loop's body, the rest of the outer body after it.
def nested_continue(a, b):
    while a:
        if g(b):
            while 1:
                if a < b:
                    if not a:
                        continue
                return 1
        a -= 1
        g(a)
    return 0


assert run(nested_continue, 3, 0) == ('ret 0', [0, 2, 0, 1, 0, 0])
assert run(nested_continue, 0, 0) == ('ret 0', [])
assert run(nested_continue, 1, 2) == ('ret 1', [2])
assert run(nested_continue, 2, 1) == ('ret 1', [1])


# The else arm and the break after the if stay where they are.
def arm_then_break(a, b):
    while a:
        a -= 1
        if b:
            while 1:
                if a:
                    a = g(a - 1)
                    continue
                return 1
        else:
            g(('else', a))
        break
    return 0


assert run(arm_then_break, 3, 0) == ('ret 0', [('else', 2)])
assert run(arm_then_break, 3, 1) == ('ret 1', [1, 0])
assert run(arm_then_break, 0, 1) == ('ret 0', [])


# An endless loop as the else clause of a while loop inside an outer loop.
def in_while_else(a, n):
    k = 0
    while a:
        a -= 1
        while k:
            k -= 1
        else:
            while 1:
                k += 1
                g(k)
                if k <= n:
                    continue
                return k
    return 0


assert run(in_while_else, 1, 2) == ('ret 3', [1, 2, 3])
assert run(in_while_else, 2, 3) == ('ret 4', [1, 2, 3, 4])
assert run(in_while_else, 0, 3) == ('ret 0', [])


# An endless loop ending the body of an outer loop.
def ending_outer_body(a, n):
    k = 0
    while a:
        a -= 1
        while 1:
            k += 1
            g(k)
            if k <= n:
                continue
            return k
    return 0


assert run(ending_outer_body, 1, 2) == ('ret 3', [1, 2, 3])
assert run(ending_outer_body, 3, 5) == ('ret 6', [1, 2, 3, 4, 5, 6])
assert run(ending_outer_body, 0, 5) == ('ret 0', [])


# The same, the endless loop's continue after a call in an if arm that also tests the outer
# loop's name (mergeLoops found the two loops conflicting).
def conflicting(a, b):
    while a:
        while 1:
            if b:
                g('b')
                if a:
                    g('a')
                    continue
            return 1


assert run(conflicting, 1, 0) == ('ret 1', [])
assert run(conflicting, 0, 1) == ('ret None', [])
assert run(conflicting, 1, 1) == ('exc Runaway', ['b', 'a'] * 100)


# An endless loop after a return-less if in a loop's else clause, in a method.
class Scanner:
    def scan(self, items, stop):
        for item in items:
            if g(item) == stop:
                break
        else:
            if stop:
                while 1:
                    if g('w') is not None:
                        return 'endless'
        return 'after'


assert run(Scanner().scan, [1, 2], 2) == ("ret 'after'", [1, 2])
assert run(Scanner().scan, [1, 2], 3) == ("ret 'endless'", [1, 2, 'w'])
assert run(Scanner().scan, [1, 2], 0) == ("ret 'after'", [1, 2])


# A generator whose endless loop stands in an if arm, with code after the if.
def gen_arm(a, seq):
    it = iter(seq)
    if a:
        while True:
            x = next(it)
            if x:
                yield x
                continue
            return 'zero'
    yield 'after'


def drain(gen):
    out = []
    try:
        while len(out) < 20:
            out.append(next(gen))
    except StopIteration as stop:
        out.append(stop.value)
    return out


assert drain(gen_arm(1, [1, 2, 0, 5])) == [1, 2, 'zero']
assert drain(gen_arm(0, [1])) == ['after', None]


# A nested function whose endless loop stands in an except clause, code after the try.
def outer_except(a, seq):
    def inner():
        try:
            return 10 // a
        except ZeroDivisionError:
            while 1:
                for x in seq:
                    g(x)
                raise E()
        g('after')
    return inner()


assert run(outer_except, 2, [1]) == ('ret 5', [])
assert run(outer_except, 0, [1, 2]) == ('exc E', [1, 2])


# At module level: an endless loop in an if arm of a for loop's else clause, code after it.
log_at_module = []
b = 0
for i in range(0):
    pass
else:
    if b:
        while 1:
            raise E
log_at_module.append(1)
b = 1
try:
    for i in range(0):
        pass
    else:
        if b:
            while 1:
                raise E
    log_at_module.append(2)
except E:
    log_at_module.append('E')
assert log_at_module == [1, 'E'], log_at_module

# The same in a while loop's else clause, the endless loop left by break.
a, c, d = 2, 1, 0
while a:
    a -= 1
    log_at_module.append(a)
else:
    if c:
        while 1:
            d += 1
            if d > 2:
                break
log_at_module.append(d)
a, c, d = 1, 0, 0
while a:
    a -= 1
else:
    if c:
        while 1:
            if d:
                break
log_at_module.append('end')
assert log_at_module == [1, 'E', 1, 0, 3, 'end'], log_at_module


# A while loop written after a return in an endless loop's arm: its head, test and POP_BLOCK
# stay in the byte-code (a jump names them), its SETUP_LOOP does not; the other arm goes on
# past that POP_BLOCK to the statement after the if, and must not leave the loop there.
remnant_log = []


def remnant_after_return(x, w1=0):
    while True:
        if x > -1:
            return x
            while w1 < 0:
                x -= 1
        else:
            if x % 2 == 0:
                remnant_log.append(x)
        return -x


assert [remnant_after_return(x) for x in (1, 0, -2, -3)] == [1, 0, 2, 3]
assert remnant_log == [-2], remnant_log
