# Code after a return is dropped by the compiler, but the code objects of the classes,
# functions and lambdas it defined stay among the function's constants. The decompiled
# function must return what it did and still hold those code objects, with their code.
def disabled(log):
    log.append('ran')
    return 'early'

    class Kept(object):
        def method(self):
            return 'method'

    def helper(x):
        return x + 1

    fn = lambda: 'lambda'


def nested_code(code):
    return {c.co_name: c.co_code for c in code.co_consts if hasattr(c, 'co_code')}


log = []
assert disabled(log) == 'early' and log == ['ran']
inner = nested_code(disabled.__code__)
assert sorted(inner) == ['<lambda>', 'Kept', 'helper'], sorted(inner)
kept = [c for c in disabled.__code__.co_consts if getattr(c, 'co_name', '') == 'Kept'][0]
assert sorted(nested_code(kept)) == ['method']
