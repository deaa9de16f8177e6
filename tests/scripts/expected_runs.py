#!/usr/bin/env python3
"""Expected patterns of whole NEC-2 engine runs, worked out from the engine's
own numbers with nothing of Lobara's code.

For every run in tests/data/runs (listing, plot file with its deck, plot file
alone) and each frequency it prints the kinds of the H and V cut, the point
count, the maximum gain and both -3 dB beamwidths, measured as Lobara measures
them (from index 0, against the overall maximum, 32-bit arithmetic).

  expected_runs.py            print the table
  expected_runs.py --check F  exit 1 when F differs from what it would print
"""
import math
import os
import re
import struct
import sys

import grid_cuts

HERE = os.path.dirname(os.path.abspath(__file__))
RUNS = os.path.join(HERE, '..', 'data', 'runs')
NULL = -999.99


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def is_null(g):
    return g <= -999.0


# ---- tables ---------------------------------------------------------------

def listing_tables(path):
    """[(mhz, [(theta, phi, total), ...]), ...] of the RADIATION PATTERNS tables."""
    tables, mhz, rows, normalised, ground = [], None, None, False, None
    with open(path, encoding='latin-1') as f:
        for line in f:
            line = line.rstrip('\r\n')
            if rows is not None:
                row = numbers(line.split()[:5])
                if row is not None and len(row) == 5:
                    rows.append((row[0], row[1], row[4]))
                    continue
                tables.append((mhz, rows, ground))
                rows = None
            if line.strip() == 'FREE SPACE':
                ground = False
            elif line.strip().startswith(('FINITE GROUND', 'PERFECT GROUND')):
                ground = True
            m = re.search(r'FREQUENCY :\s*(\S+)', line)
            if m:
                mhz = float(m.group(1))
            elif 'NORMALIZED GAIN' in line:
                normalised = True
            elif 'DEGREES   DEGREES' in line:
                if not normalised:
                    rows = []
                normalised = False
    if rows is not None:
        raise ValueError('table cut off: ' + path)
    return tables


def numbers(fields):
    try:
        return [f32(float(x)) for x in fields]
    except ValueError:
        return None


def plot_rows(path):
    with open(path) as f:
        return [tuple(f32(float(x)) for x in line.split()[:2]) for line in f if line.strip()]


def deck_tables(path):
    """(mhz, nth, nph, theta0, phi0, dtheta, dphi) for each table the engine plots."""
    out, freqs, loop, plotting = [], [299.8], False, False
    with open(path) as f:
        for line in f:
            card = line[:2].upper()
            if card not in ('EN', 'FR', 'PL', 'XQ', 'NE', 'NH', 'RP'):
                continue
            vals = [float(v) for v in re.split(r'[,\s]+', line[2:].strip()) if v]
            vals += [0.0] * (8 - len(vals))
            if card == 'EN':
                break
            if card == 'FR':
                n = max(1, int(vals[1]))
                if int(vals[0]) == 1:
                    freqs = [vals[4] * vals[5] ** k for k in range(n)]
                else:
                    freqs = [vals[4] + k * vals[5] for k in range(n)]
                loop = True
            elif card == 'PL':
                plotting = int(vals[0]) == 3
            elif card in ('XQ', 'NE', 'NH'):
                loop = False
            elif card == 'RP':
                at = freqs if loop else freqs[-1:]
                if plotting:
                    for fr in at:
                        out.append((fr, max(1, int(vals[1])), max(1, int(vals[2])),
                                    vals[4], vals[5], vals[6], vals[7]))
                loop = False
    return out


# ---- cuts -----------------------------------------------------------------

def same(a, b):
    return abs(a - b) <= 0.001


def cuts_of_table(mhz, rows, ground=None):
    """[(kind, angles, gains, key)]; kind 'az', 'gnd', 'free' or '3d'."""
    if not rows:
        return []
    thetas = [r[0] for r in rows]
    phis = [r[1] for r in rows]
    gains = [r[2] for r in rows]

    def vertical(ts, gs):
        falling = same(ts[0], 90) and ts[1] < ts[0]
        # over ground the engine's listing may give the cut the other way, 0 up to 90
        above = ground is True and all(-0.001 <= t <= 90.001 for t in ts)
        kind = 'gnd' if falling or above else 'free'
        return (kind, ts, gs, mhz)

    if len(rows) < 2:
        return [('3d', [], gains, mhz, None)]
    if all(same(t, thetas[0]) for t in thetas):
        return [('az', phis, gains, mhz)]
    if all(same(p, phis[0]) for p in phis):
        return [vertical(thetas, gains)]
    runs = []
    for t, p, g in rows:
        if runs and same(runs[-1][0], p):
            runs[-1][1].append(t)
            runs[-1][2].append(g)
        else:
            runs.append((p, [t], [g]))
    if len(runs) == 2 and all(len(r[1]) >= 2 and not all(same(t, r[1][0]) for t in r[1]) for r in runs):
        return [vertical(r[1], r[2]) for r in runs]
    return [('3d', [], gains, mhz, grid_cuts.grid_of(rows, ground))]


def cuts_with_deck(rows, deck):
    cuts, i = [], 0
    for mhz, nth, nph, t0, p0, dt, dp in deck:
        table = []
        for j in range(nph):
            for k in range(nth):
                table.append((f32(t0 + k * dt), f32(p0 + j * dp), rows[i][1]))
                i += 1
        cuts += cuts_of_table(mhz, table)
    return cuts


def cuts_without_deck(rows):
    seqs = []
    for a, g in rows:
        s = seqs[-1] if seqs else None
        if s is not None and len(s[0]) == 1 and not same(a, s[0][0]):
            s[0].append(a)
            s[1].append(g)
        elif s is not None and len(s[0]) >= 2 and same(a - s[0][-1], s[0][1] - s[0][0]):
            s[0].append(a)
            s[1].append(g)
        else:
            seqs.append(([a], [g]))

    def rising(s, end):
        return len(s[0]) >= 2 and same(s[0][0], 0) and s[0][1] > 0 and same(s[0][-1], end)

    pair = len(seqs) == 2 and all(rising(s, 180) or rising(s, 360) for s in seqs)
    if pair or (len(seqs) == 1 and rising(seqs[0], 180)):
        return [('free', s[0], s[1], 1) for s in seqs]
    cuts, counts = [], {'az': 0, 'gnd': 0}
    for s in seqs:
        if rising(s, 360):
            kind = 'az'
        elif len(s[0]) >= 2 and same(s[0][0], 90) and s[0][1] < s[0][0]:
            kind = 'gnd'
        else:
            cuts.append(('3d', [], s[1], None, None))
            continue
        counts[kind] += 1
        cuts.append((kind, s[0], s[1], counts[kind]))
    return cuts


# ---- sweeps of one frequency ----------------------------------------------

def whole_degrees(pos, gains):
    """Gains at the whole degrees 0..360, linear in dB, nulls where not reached."""
    sweep = [f32(NULL)] * 361
    for k in range(len(pos) - 1):
        a, b, ga, gb = pos[k], pos[k + 1], gains[k], gains[k + 1]
        lo, hi = min(a, b), max(a, b)
        for d in range(max(0, math.ceil(lo)), min(360, math.floor(hi)) + 1):
            if d in (a, b):
                continue
            if is_null(ga) or is_null(gb):
                sweep[d] = f32(NULL)
            else:
                sweep[d] = f32(ga + (gb - ga) * (d - a) / (b - a))
    for a, g in zip(pos, gains):
        if 0 <= a <= 360 and a == int(a):
            sweep[int(a)] = g
    return sweep


def is_half(cut):
    return cut[0] == 'free' and max(cut[1]) <= 180


def sweep_of(cut):
    kind, angles, gains = cut[0], cut[1], cut[2]
    if kind == 'gnd':
        s = whole_degrees([90 - t for t in angles], gains)
        for k in range(181):
            s[360 - k] = s[k]
        return s
    s = whole_degrees(angles, gains)
    if is_half(cut):
        for i in range(181):
            s[180 + i] = s[180 - i]
    return s


def beamwidth(g, peak, points):
    t = f32(peak - 3)

    def crossing(p, x, steps):
        s = f32(p - x)
        if s == 0:
            s = f32(0.000001)
        return f32(steps + (p - t) / s)

    fwd = 0.0
    for i in range(1, 180):
        if g[i] < t:
            fwd = crossing(g[i - 1], g[i], i - 1)
            break
    if points == 181:
        w = f32(2 * fwd)
    else:
        back = 0.0
        for n in range(359, 180, -1):
            if g[n] < t:
                back = crossing(g[n + 1], g[n], 359 - n)
                break
        w = f32(fwd + back)
    return 0.0 if w < f32(0.1) or w > 360 else w


def frequencies(cuts):
    order, groups = [], {}
    for cut in cuts:
        if cut[0] == '3d' and cut[4] is None:
            continue
        key = cut[3]
        if key not in groups:
            groups[key] = {'az': [], 'gnd': [], 'free': [], '3d': []}
            order.append(key)
        groups[key][cut[0]].append(cut)
    result = []
    for key in order:
        g = groups[key]
        h = g['az'][0] if g['az'] else None
        v = g['gnd'][0] if g['gnd'] else None
        for c in g['free']:
            if h is None:
                h = c
            elif v is None:
                v = c
        gh = sweep_of(h) if h else None
        gv = sweep_of(v) if v else None
        points = 181 if (h or v) and is_half(h or v) else 361
        hk = h[0] if h else '-'
        vk = v[0] if v else '-'
        present = [x for s in (gh, gv) if s for x in s if x > -100]
        grid = g['3d'][0][4] if g['3d'] else None
        if grid and (h is None or v is None):
            ring, plane, _, _ = grid_cuts.cuts(grid)
            if h is None:
                gh, hk = [f32(x) for x in ring], 'grid'
            if v is None:
                gv, vk = [f32(x) for x in plane], 'gnd' if grid['ground'] else 'grid'
            present = [x for s in (gh, gv) for x in s if x > -100] + [f32(grid_cuts.maximum(grid)[0])]
        peak = max(present) if present else 0.0
        nulls = [f32(NULL)] * 361
        bh = beamwidth(gh or nulls, peak, points)
        bv = beamwidth(gv or nulls, peak, points)
        label = ('%.3f MHz' % key) if isinstance(key, float) else str(key)
        result.append((label, hk, vk, points, peak, bh, bv))
    return result


def table():
    lines = ['# file deck frequency H V points max beamwidthH beamwidthV (made by expected_runs.py)']
    names = sorted(n[:-4] for n in os.listdir(RUNS) if n.endswith('.nec'))
    for name in names:
        base = os.path.join(RUNS, name)
        variants = [(name + '.out', 'listing', cuts_of_listing(base + '.out'))]
        rows = plot_rows(base + '.plt')
        deck = deck_tables(base + '.nec')
        if sum(d[1] * d[2] for d in deck) == len(rows):
            variants.append((name + '.plt', 'deck', cuts_with_deck(rows, deck)))
        variants.append((name + '.plt', 'alone', cuts_without_deck(rows)))
        for file, how, cuts in variants:
            freqs = frequencies(cuts)
            if not freqs:
                lines.append('%s %s - - - 0 0 0 0' % (file, how))
            for label, h, v, points, peak, bh, bv in freqs:
                lines.append('%s %s %s %s %s %d %.4f %.4f %.4f' % (
                    file, how, label.replace(' ', '_'), h, v, points, peak, bh, bv))
    return '\n'.join(lines) + '\n'


def cuts_of_listing(path):
    return [c for mhz, rows, ground in listing_tables(path) for c in cuts_of_table(mhz, rows, ground)]


def main():
    text = table()
    if len(sys.argv) == 3 and sys.argv[1] == '--check':
        with open(sys.argv[2]) as f:
            if f.read() != text:
                sys.stderr.write('%s is not what expected_runs.py prints\n' % sys.argv[2])
                return 1
        return 0
    sys.stdout.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
