"""Cuts through a 3-D pattern table (theta and phi both varying), worked out
apart from Lobara: the grid of a table, its maximum, the H ring and the V plane
through it (or through a chosen elevation and azimuth), on whole degrees.
Python 3, standard library only; used by figures_reference.py and expected_runs.py.
"""
import math

TOL = 0.001
NULL = -999.99


def has_gain(g):
    return g > -999.0


def fold(theta, phi):
    """The direction with theta on 0..180 and phi on 0..360."""
    t = theta % 360.0
    if t > 180.0:
        t, phi = 360.0 - t, phi + 180.0
    return t, phi % 360.0


def apart(a, b):
    d = abs(a % 360.0 - b % 360.0)
    return min(d, 360.0 - d)


def distinct(values):
    out = []
    for v in sorted(values):
        if not out or v - out[-1] > TOL:
            out.append(v)
    return out


def grid_of(rows, ground=None):
    """A dict with thetas, phis, gain[(i, j)], steps and ground, or None."""
    sound = [r for r in rows if abs(r[0]) <= 360 and abs(r[1]) <= 720 and r[2] <= 300]
    thetas = distinct(r[0] for r in sound)
    phis = distinct(r[1] for r in sound)
    if len(thetas) < 2 or len(phis) < 2 or len(thetas) * len(phis) > 4 * len(rows) + 64:
        return None

    def index(values, x):
        return next(k for k, v in enumerate(values) if abs(v - x) <= TOL)

    ti = {t: index(thetas, t) for t in {r[0] for r in sound}}
    pi = {p: index(phis, p) for p in {r[1] for r in sound}}
    gain = {}
    for t, p, g in sound:
        gain.setdefault((ti[t], pi[p]), g if has_gain(g) else NULL)
    if not any(has_gain(g) for g in gain.values()):
        return None
    if ground is None:
        ground = not any(has_gain(g) and fold(thetas[i], phis[j])[0] > 90 + TOL for (i, j), g in gain.items())
    return {'thetas': thetas, 'phis': phis, 'gain': gain, 'ground': ground,
            'tstep': max(b - a for a, b in zip(thetas, thetas[1:])),
            'pstep': max(b - a for a, b in zip(phis, phis[1:]))}


def cells(grid):
    for (i, j), g in grid['gain'].items():
        t, p = fold(grid['thetas'][i], grid['phis'][j])
        yield i, j, t, p, g


def maximum(grid):
    """(gain, theta, phi): the largest gain, of equal ones the smallest phi, then the lowest elevation."""
    best = None
    for i, j, t, p, g in sorted(cells(grid), key=lambda c: (c[1], c[0])):
        if not has_gain(g):
            continue
        if best is None or g > best[0] or (g == best[0] and (p < best[2] - TOL or (abs(p - best[2]) <= TOL and t > best[1] + TOL))):
            best = (g, t, p)
    return best


def ring_elevation(grid, i):
    return 90.0 - fold(grid['thetas'][i], 0.0)[0]


def nearest_ring(grid, elevation):
    return min(range(len(grid['thetas'])), key=lambda i: (abs(ring_elevation(grid, i) - elevation), i))


def nearest_plane(grid, azimuth):
    planes = distinct(p % 360.0 for p in grid['phis'])
    if len(planes) > 1 and 360.0 - planes[-1] <= TOL:
        planes.pop()
    return min(planes, key=lambda p: (apart(p, azimuth), p))


def degrees(points, step):
    """Whole degrees 0..360 from sorted (position, gain); linear in dB between
    neighbours at most one step apart, nulls elsewhere."""
    out = [NULL] * 361
    for (a, ga), (b, gb) in zip(points, points[1:]):
        if b - a > step + TOL:
            continue
        for d in range(max(0, math.ceil(a - TOL)), min(360, math.floor(b + TOL)) + 1):
            if abs(d - a) <= TOL or abs(d - b) <= TOL:
                continue
            out[d] = ga + (gb - ga) * (d - a) / (b - a) if has_gain(ga) and has_gain(gb) else NULL
    for a, g in points:
        r = round(a)
        if abs(a - r) <= TOL and 0 <= r <= 360:
            out[r] = g
    return out


def first_at_each(points):
    points = sorted(points, key=lambda x: x[0])
    out = []
    for a, g in points:
        if not out or a - out[-1][0] > TOL:
            out.append((a, g))
    return out


def in_order(grid):
    return sorted(cells(grid), key=lambda c: (c[1], c[0]))


def ring(grid, i):
    """Every theta of ring i's elevation (theta and -theta each hold half of it), row i first."""
    rows = [i] + [k for k in range(len(grid['thetas']))
                  if k != i and abs(ring_elevation(grid, k) - ring_elevation(grid, i)) <= TOL]
    pts = first_at_each([(p, g) for k in rows for ii, j, t, p, g in in_order(grid) if ii == k]
                        + [(fold(grid['thetas'][k], grid['phis'][j])[1], NULL)
                           for k in rows for j in range(len(grid['phis'])) if (k, j) not in grid['gain']])
    if pts[0][0] + 360 - pts[-1][0] <= grid['pstep'] + TOL:
        pts.append((pts[0][0] + 360, pts[0][1]))
    return degrees(pts, grid['pstep'])


def plane(grid, azimuth):
    front, back = azimuth % 360.0, (azimuth + 180.0) % 360.0
    pts = []
    for i, j, t, p, g in in_order(grid):
        if apart(p, front) <= TOL:
            pos = 90 - t if grid['ground'] else t
        elif apart(p, back) <= TOL:
            pos = 90 + t if grid['ground'] else 360 - t
        else:
            continue
        if not grid['ground'] or -TOL <= pos <= 180 + TOL:
            pts.append((pos, g))
    out = degrees(first_at_each(pts), grid['tstep'])
    if grid['ground']:
        for k in range(181):
            out[360 - k] = out[k]
    return out


def cuts(grid, elevation=None, azimuth=None):
    """(H sweep, V sweep, ring elevation, plane azimuth) through the choice or the maximum."""
    g, t, p = maximum(grid)
    i = nearest_ring(grid, 90.0 - t if elevation is None else elevation)
    a = nearest_plane(grid, p if azimuth is None else azimuth)
    return ring(grid, i), plane(grid, a), ring_elevation(grid, i), a
