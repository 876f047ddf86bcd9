# f-strings: literal pieces with quotes and braces, replacement fields with quotes inside, a set
# display as the field, conversions and format specs.
n = 3
d = {'k': 'v'}
name = 'o\'k'

assert f"can't {n}" == "can't 3"
assert f"{n}{{ok}}" == '3{ok}'
assert f"{{{n}}}" == '{3}'
assert f"{d['k']}" == 'v'
assert f'{d["k"]}!' == 'v!'
assert f"{ {n} }" == '{3}'
assert f"{name!r:>8}" == repr(name).rjust(8)
assert f"{n:{n}d}" == '  3'
assert f"tab\t{n}\n" == 'tab\t3\n'
assert f'''{n} "double" and 'single' ''' == '3 "double" and \'single\' '
