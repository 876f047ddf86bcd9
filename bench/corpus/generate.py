#!/usr/bin/env python3
"""Writes the generated benchmark modules: N sequential `if a == k: x = k` (seq_if_N.py) and one
`if` with N - 1 `elif` branches (elif_N.py), for N in 250, 500, 1000, 2000."""
from pathlib import Path

here = Path(__file__).resolve().parent
for n in (250, 500, 1000, 2000):
    (here / f"seq_if_{n}.py").write_text("".join(f"if a == {k}:\n    x = {k}\n" for k in range(n)))
    (here / f"elif_{n}.py").write_text(
        "".join(f"{'if' if k == 0 else 'elif'} a == {k}:\n    x = {k}\n" for k in range(n)))
