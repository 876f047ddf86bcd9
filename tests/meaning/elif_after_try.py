# An if/elif chain in a loop whose branch ends in try/except, in a function long enough that
# the branch's exit jump needs an EXTENDED_ARG prefix and is itself a jump target. The rest of
# the chain must not be copied into an inner branch (where '%%' would no longer become '%').


def expand(text, env):
    out = ''
    i = 0
    n = len(text)
    while i < n:
        c = text[i:i + 1]
        if c == "'":
            rest = text[i + 1:]
            try:
                j = rest.index("'")
                out += c + rest[:j + 1]
                i += j + 1
            except ValueError:
                out += c + rest
                i = n
        elif c == '%':
            if text[i + 1:i + 2] == '%':
                out += c
                i += 1
            else:
                rest = text[i + 1:]
                try:
                    j = rest.index('%')
                except ValueError:
                    out += '%' + rest
                    i = n
                else:
                    name = rest[:j]
                    try:
                        value = env[name]
                    except KeyError:
                        value = '%' + name + '%'
                    out += value
                    i += j + 1
        elif c == '$':
            if text[i + 1:i + 2] == '$':
                out += c
                i += 1
            elif text[i + 1:i + 2] == '{':
                rest = text[i + 2:]
                try:
                    j = rest.index('}')
                except ValueError:
                    out += '${' + rest
                    i = n
                else:
                    name = rest[:j]
                    try:
                        value = env[name]
                    except KeyError:
                        value = '${' + name + '}'
                    out += value
                    i += j + 2
            else:
                name = ''
                i += 1
                c = text[i:i + 1]
                while c and c.isalnum():
                    name += c
                    i += 1
                    c = text[i:i + 1]
                try:
                    value = env[name]
                except KeyError:
                    value = '$' + name
                out += value
                if c:
                    i -= 1
        else:
            out += c
        i += 1
    return out


env = {'a': 'A', 'bc': 'BC'}
assert expand('x%%y', env) == 'x%y', expand('x%%y', env)
assert expand('%a%-%zz%', env) == 'A-%zz%'
assert expand('$a $bc. ${a}$$', env) == 'A BC. A$'
assert expand("'$a' $q", env) == "'$a' $q"
assert expand('%open', env) == '%open'
