# Code after a nested loop whose `else` continues the outer loop is kept.


def rows_with_truth(rows):
    out = []
    for row in rows:
        for cell in row:
            if cell:
                break
        else:
            continue
        out.append(row)
    return out


def count_after(rows):
    n = 0
    for row in rows:
        for cell in row:
            if cell:
                break
        n += 1
    return n


assert rows_with_truth([[0, 1], [0, 0], [2]]) == [[0, 1], [2]]
assert rows_with_truth([]) == []
assert count_after([[0, 1], [0, 0], [2]]) == 3
