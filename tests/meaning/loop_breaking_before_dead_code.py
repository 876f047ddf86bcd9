# An inner loop whose body always breaks, with unreachable code after the `break`, stays a loop:
# its `break` leaves the inner loop only.
seen = []


def count(a):
    n = 0
    while n < 3:
        n += 1
        while a:
            seen.append(n)
            break
            return 'dead'
    return n


def count_for(a):
    n = 0
    for _ in range(3):
        n += 1
        while a:
            break
            return 'dead'
    return n


assert count(1) == 3
assert seen == [1, 2, 3]
assert count(0) == 3
assert count_for(1) == 3
