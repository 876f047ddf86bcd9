# Code that ends a function after an if or an elif chain, where the arms jump to it: the
# decompiled text must run it once after the chain, not in each arm, and keep an arm's own
# early return. Each function must do what it did, and, compiled again, give the byte-code it
# had (the round trip's expectations,
# tests/roundtrip/meaning.expected, hold that).


def seek(pos, offset, whence, log):
    if whence == 0:
        pass
    elif whence == 1:
        offset = pos + offset
    elif whence == 2:
        if offset < 0:
            while offset < 0:
                offset += 10
        offset = offset + 100
    else:
        raise ValueError(whence)
    if offset < pos:
        log.append('rewind')
    else:
        offset -= pos
    return offset


def collect(lines):
    line = lines.pop(0)
    if line.endswith('-'):
        while 1:
            nextline = lines.pop(0)
            line = line + nextline
            if not nextline.endswith('-'):
                break
    return line


def early(flag, log):
    if flag:
        log.append('parent')
        return
    log.append('child')


log = []
assert [seek(5, 7, 0, log), seek(5, 1, 1, log), seek(5, -25, 2, log)] == [2, 1, 100]
assert log == []
assert seek(50, 7, 0, log) == 7 and log == ['rewind']
try:
    seek(0, 0, 9, log)
except ValueError as e:
    assert e.args == (9,)
else:
    raise SystemExit('no ValueError')
assert collect(['a-', 'b-', 'c', 'd']) == 'a-b-c' and collect(['x', 'y']) == 'x'
log = []
early(True, log)
early(False, log)
assert log == ['parent', 'child']
