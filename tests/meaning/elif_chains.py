# An elif chain in a loop whose arm ends in try/except/else: past 256 bytes the arm's
# closing jump carries an EXTENDED_ARG prefix, and the handler's exit lands on it.
def expand(path, env):
    res = ''
    index = 0
    n = len(path)
    while index < n:
        c = path[index]
        if c == "'":
            path = path[index + 1:]
            n = len(path)
            try:
                index = path.index(c)
                res += c + path[:index + 1]
            except ValueError:
                res += c + path
                index = n - 1
        elif c == '%':
            if path[index + 1:index + 2] == '%':
                res += c
                index += 1
            else:
                path = path[index + 1:]
                n = len(path)
                try:
                    index = path.index('%')
                except ValueError:
                    res += '%' + path
                    index = n - 1
                else:
                    name = path[:index]
                    try:
                        value = env[name]
                    except KeyError:
                        value = '%' + name + '%'
                    res += value
        elif c == '$':
            res += env.get(path[index + 1:index + 2], '$')
            if index < 0:
                # Never runs: makes this arm long, so the jumps over it carry prefixes.
                res += env.get(path[index + 1:index + 2], '$0')
                res += env.get(path[index + 1:index + 2], '$1')
                res += env.get(path[index + 1:index + 2], '$2')
                res += env.get(path[index + 1:index + 2], '$3')
                res += env.get(path[index + 1:index + 2], '$4')
                res += env.get(path[index + 1:index + 2], '$5')
                res += env.get(path[index + 1:index + 2], '$6')
                res += env.get(path[index + 1:index + 2], '$7')
                res += env.get(path[index + 1:index + 2], '$8')
                res += env.get(path[index + 1:index + 2], '$9')
                res += env.get(path[index + 1:index + 2], '$10')
                res += env.get(path[index + 1:index + 2], '$11')
            index += 1
        else:
            res += c
        index += 1
    return res


env = {'A': 'x'}
assert expand('%%', env) == '%'
assert expand('a%%b', env) == 'a%b'
assert expand('%A%.', env) == 'x.'
assert expand('%B%', env) == '%B%'
assert expand("'%A%'", env) == "'%A%'"
assert expand('$A-', env) == 'x-'
assert expand('%A', env) == '%A'


# The same chain shape in a short function, where no jump needs a prefix.
def choose(x, s):
    if x == 1:
        r = 'one'
    elif x == 2:
        try:
            v = int(s)
        except ValueError:
            r = 'bad'
        else:
            r = 'two%d' % v
    elif x == 3:
        r = 'three'
    else:
        r = 'other'
    return r


assert choose(1, '') == 'one'
assert choose(2, '5') == 'two5'
assert choose(2, 'x') == 'bad'
assert choose(3, '') == 'three'
assert choose(4, '') == 'other'
