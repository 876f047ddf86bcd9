# `try/except/else`: the `else` runs only when the `try` body ended normally, never on the
# handled path, also when the body leaves by `return` or the loop by `break`.
log = []


class E(Exception):
    pass


def a(fail):
    if fail:
        raise E
    return 'a'


def f(fail):
    try:
        return a(fail)
    except E:
        pass
    else:
        log.append('else')
    log.append('after')


def retry(failures):
    tries = 0
    while 1:
        tries += 1
        try:
            if tries <= failures:
                raise E
        except E:
            pass
        else:
            break
    return tries


def plain(fail):
    out = []
    try:
        a(fail)
    except E:
        out.append('handled')
    else:
        out.append('else')
    out.append('end')
    return out


assert f(False) == 'a'
assert log == []
assert f(True) is None
assert log == ['after']
assert retry(0) == 1
assert retry(3) == 4
assert plain(False) == ['else', 'end']
assert plain(True) == ['handled', 'end']
