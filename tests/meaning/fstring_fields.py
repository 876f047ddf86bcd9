# f-strings keep their value: literal braces, quotes of either kind, fields that hold quotes,
# conversions and nested format specs.
n = 42
width = 6
d = {'k': 'K', "it's": 'IT'}


class Loud:
    def __format__(self, spec):
        return 'L' + spec

    def __repr__(self):
        return 'R'

    def __str__(self):
        return 'S'


assert f"can't {n}" == "can't 42"
assert f"{n}{{ok}}" == '42{ok}'
assert f"}}{n}{{" == '}42{'
assert f"{d['k']}" == 'K'
assert f'''{d["it's"]}''' == 'IT'
assert f"{ {n} }" == '{42}'
assert f"{ {n: n} !r}" == '{42: 42}'
assert f'x"y{n}' == 'x"y42'
assert f'''a'b"c{n}''' == 'a\'b"c42'
assert f"tab\t{n}\n\\" == 'tab\t42\n\\'
assert f"{n!r:>{width}}" == '    42'
assert f"{n:{'>'}10}" == '        42'
assert f"{n:{width}}|{2.5:{width}.{3}}" == "    42|   2.5"
assert f"{Loud()}|{Loud()!r}|{Loud()!s:>3}|{Loud():x{n}y}" == 'L|R|  S|Lx42y'
assert f"{(lambda: n)()}" == '42'
assert f"{'yes' if n else 'no'}" == 'yes'
assert f'{f"{n}"}' == '42'
assert f'''{f"{d['k']}"}''' == 'K'
assert f"é{n}\x00" == 'é42\x00'


def field_alone(value):
    return f'{value}'


assert field_alone(3) == '3'
