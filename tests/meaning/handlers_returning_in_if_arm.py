# A try statement in an if arm whose handlers all return: the try body's exit jump, threaded
# through the end of the arm, goes past the if's elif and else arms, which stay arms of the if.


def pick(x, log):
    if x is None:
        try:
            log.append(1)
        except ZeroDivisionError:
            return 1
        except:
            try:
                log.append(3)
            except:
                return 0
            try:
                return x
            except:
                return 9
                x -= 1
    elif log:
        log.append(2)
    else:
        x -= 1
    return x


class Broken(list):
    def append(self, item):
        raise ValueError(item)


log = []
assert pick(None, log) is None and log == [1]
log = [0]
assert pick(5, log) == 5 and log == [0, 2]
assert pick(5, []) == 4
assert pick(None, Broken()) == 0
