#!/usr/bin/env python3
"""Generates the emblem's 50 x 50 cloud map as C++ rows.

Values are 1 + 8k between 1 and 233 (never 9); neighbouring cells differ by
at most 48; the darkest cells (1) sit on the left edge of the middle rows,
the brightest (233) on the right edge of rows 11 and 12. Row 0 is fixed.

Usage: make_plasma_map.py > rows.txt   (paste into widgets/plasmamap.cpp)
"""
import math

N = 50
ROW0 = [97, 97, 97, 97, 105, 97, 105, 121, 129, 145, 145, 145, 145, 137, 129, 129, 105, 89,
        81, 89, 73, 73, 65, 73, 81, 89, 81, 81, 97, 105, 105, 129, 129, 145, 145, 145, 153,
        153, 161, 161, 153, 153, 153, 161, 161, 177, 193, 209, 225, 225]
assert len(ROW0) == N


def field(x, y):
    u, v = x / (N - 1), y / (N - 1)
    # a gentle cloud made of a few slow waves
    c = (22 * math.sin(0.21 * x + 0.9) * math.cos(0.17 * y - 0.4)
         + 16 * math.sin(0.13 * (x + y) + 2.1)
         + 11 * math.cos(0.27 * y - 0.19 * x + 0.7))
    # a dark hollow on the left of the middle rows, a bright crest on the
    # right of rows 11-12
    hollow = 120 * math.exp(-((y - 24.5) / 9.0) ** 2) * (1 - u) ** 2.2
    crest = 125 * math.exp(-((y - 11.5) / 8.0) ** 2) * u ** 2.0
    return 100 + c - hollow + crest + 12 * (u - 0.5)


def quantise(val):
    k = round((val - 1) / 8)
    k = max(0, min(29, k))
    if k == 1:
        k = 0 if val < 13 else 2
    return 1 + 8 * k


grid = [[field(x, y) for x in range(N)] for y in range(N)]
# blend the fixed first row into the cloud over a few rows
BLEND = 7
for y in range(BLEND):
    t = y / BLEND
    for x in range(N):
        grid[y][x] = ROW0[x] * (1 - t) + grid[y][x] * t

m = [[quantise(grid[y][x]) for x in range(N)] for y in range(N)]
for y in range(N):
    for x in range(N):
        m[y][x] = max(17, min(225, m[y][x]))
m[0] = list(ROW0)
for y in range(21, 29):
    m[y][0] = 1
m[11][N - 1] = m[12][N - 1] = 233

# keep the neighbours near each other: pull any cell that strays too far
for _ in range(50):
    changed = False
    for y in range(1, N):
        for x in range(N):
            for dy, dx in ((0, 1), (1, 0), (0, -1), (-1, 0)):
                yy, xx = y + dy, x + dx
                if 0 <= yy < N and 0 <= xx < N:
                    d = m[y][x] - m[yy][xx]
                    if abs(d) > 48 and (y, x) not in ((11, 49), (12, 49)) and not (x == 0 and 21 <= y < 29):
                        m[y][x] = m[yy][xx] + (48 if d > 0 else -48)
                        changed = True
    if not changed:
        break

# checks
flat = [v for row in m for v in row]
assert all((v - 1) % 8 == 0 and 1 <= v <= 233 and v != 9 for v in flat)
for y in range(N):
    for x in range(N):
        if x + 1 < N:
            assert abs(m[y][x] - m[y][x + 1]) <= 48, (y, x)
        if y + 1 < N:
            assert abs(m[y][x] - m[y + 1][x]) <= 48, (y, x)
ones = {(y, x) for y in range(N) for x in range(N) if m[y][x] == 1}
tops = {(y, x) for y in range(N) for x in range(N) if m[y][x] == 233}
assert all(x == 0 and 15 <= y <= 34 for y, x in ones), ones
assert tops == {(11, 49), (12, 49)}, tops
assert m[0] == ROW0
mean = sum(flat) / len(flat)
import sys
print(f"// mean {mean:.1f}", file=sys.stderr)
for row in m:
    print("    {" + ", ".join(f"{v:3d}" for v in row) + "},")
