#!/usr/bin/env python3
"""Figures of NEC-2 engine listings, worked out from the engine's own numbers.

Reads each listing given, takes every pattern table at its frequency, puts the
cuts onto whole degrees and prints one CSV record per file and frequency.
Written apart from Lobara on purpose: it shares no code with it and is the
yardstick its figures are tested against. Python 3, standard library only.

    figures_reference.py RUN.out... > figures_expected.csv
    figures_reference.py --elevation 30 --azimuth 90 GRID.out...
"""

import csv
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grid_cuts  # noqa: E402

DBD = 2.14843848
NULL = -999.0  # the engine prints -999.99 where there is no field

FIELDS = ["file", "frequency_mhz", "cuts", "max_dbi", "max_dbd", "azimuth_deg",
          "bearing_deg", "takeoff_deg", "fb_db", "fr_db", "beamwidth_h_deg", "beamwidth_v_deg",
          "lower_elevation_deg", "upper_elevation_deg", "sidelobe_h_db", "sidelobe_v_db",
          "h_cut_elevation_deg", "v_cut_azimuth_deg"]

FREQ = re.compile(r"FREQUENCY\s*:\s*([-+0-9.Ee]+)\s*MHZ", re.IGNORECASE)


def numbers(line, count):
    parts = line.split()
    if len(parts) < count:
        return None
    try:
        return [float(p) for p in parts[:count]]
    except ValueError:
        return None


def tables(lines):
    """(frequency, [(theta, phi, total)], ground) for each RADIATION PATTERNS table;
    ground as the last ANTENNA ENVIRONMENT block says, None before one."""
    freq = None
    ground = None
    i = 0
    while i < len(lines):
        m = FREQ.search(lines[i])
        if m:
            freq = float(m.group(1))
        if lines[i].strip() == "FREE SPACE":
            ground = False
        elif lines[i].strip().startswith(("FINITE GROUND", "PERFECT GROUND")):
            ground = True
        if "RADIATION PATTERNS" in lines[i]:
            i += 1
            while i < len(lines) and "DEGREES" not in lines[i]:
                i += 1
            i += 1
            rows = []
            while i < len(lines):
                row = numbers(lines[i], 5)
                if row is None:
                    break
                rows.append((row[0], row[1], row[4]))
                i += 1
            yield freq, rows, ground
            continue
        i += 1


def on_degrees(points):
    """Whole-degree list 0..360 from (angle, gain) points, linear in dB;
    None where the cut does not reach or a neighbour is a null."""
    points = sorted(points)
    out = [None] * 361
    for (a0, g0), (a1, g1) in zip(points, points[1:]):
        for d in range(math.ceil(a0), math.floor(a1) + 1):
            if not 0 <= d <= 360:
                continue
            if d == a0:
                out[d] = g0 if g0 > NULL else None
            elif d == a1:
                out[d] = g1 if g1 > NULL else None
            elif g0 > NULL and g1 > NULL:
                out[d] = g0 + (g1 - g0) * (d - a0) / (a1 - a0)
    if len(points) == 1 and 0 <= points[0][0] <= 360 and points[0][1] > NULL:
        out[int(points[0][0])] = points[0][1]
    return out


def round_the_circle(rows):
    """Whole degrees of a free cut through the zenith, each from the two
    samples of the cut on either side of it, the circle closed at 0 = 360."""
    out = [None] * 361
    for (t0, _, g0), (t1, _, g1) in zip(rows, rows[1:]):
        lo, hi = sorted((t0, t1))
        (a0, b0), (a1, b1) = sorted(((t0, g0), (t1, g1)))
        for d in range(math.ceil(lo), math.floor(hi) + 1):
            if d == a0:
                value = b0 if b0 > NULL else None
            elif d == a1:
                value = b1 if b1 > NULL else None
            elif b0 > NULL and b1 > NULL:
                value = b0 + (b1 - b0) * (d - a0) / (a1 - a0)
            else:
                value = None
            k = d % 360
            out[k] = value
            if k == 0:
                out[360] = value
    return out


def vertical_cut(rows, ground):
    """A cut of one phi; over ground when theta falls from 90, or in a listing
    over ground, when theta stays within -90..90 either way. Negative theta
    lies beyond the zenith, at phi + 180: over ground at elevation 90 - theta
    as seen from phi, in free space at 360 + theta round the circle."""
    falling = rows[0][0] == 90.0 and rows[1][0] < 90.0
    if falling or (ground is True and all(-90.0 <= r[0] <= 90.0 for r in rows)):
        return "ground", on_degrees([(90.0 - r[0], r[2]) for r in rows]), rows[0][1]
    if min(r[0] for r in rows) < 0.0:
        return "free", round_the_circle(rows), rows[0][1]
    gains = on_degrees([(r[0], r[2]) for r in rows])
    if max(r[0] for r in rows) <= 180.0:
        for k in range(181, 361):
            gains[k] = gains[360 - k]
    return "free", gains, rows[0][1]


def cuts_of(rows, ground=None):
    """[('H'|'ground'|'free', 361 gains, fixed angle)]; two for a table of two
    phi values with theta varying in each; None for no cut."""
    thetas = {r[0] for r in rows}
    phis = {r[1] for r in rows}
    if len(rows) < 2:
        return None
    if len(thetas) == 1 and len(phis) > 1:
        return [("H", on_degrees([(r[1], r[2]) for r in rows]), rows[0][0])]
    if len(phis) == 1 and len(thetas) > 1:
        return [vertical_cut(rows, ground)]
    runs = []
    for r in rows:
        if runs and runs[-1][-1][1] == r[1]:
            runs[-1].append(r)
        else:
            runs.append([r])
    if len(runs) == 2 and all(len(run) >= 2 and len({r[0] for r in run}) > 1 for run in runs):
        return [vertical_cut(run, ground) for run in runs]
    return None


def gains_or_none(sweep):
    return [g if g > NULL else None for g in sweep]


def frequencies(path, elevation=None, azimuth=None):
    """Per frequency: H and V sweeps, ground, where they lie; a 3-D table gives
    the cuts a frequency lacks, through the choice or its maximum."""
    with open(path, encoding="latin-1") as f:
        lines = f.read().splitlines()
    order = []
    slots = {}
    for freq, rows, ground in tables(lines):
        cuts = cuts_of(rows, ground)
        grid = None
        if cuts is None:
            grid = grid_cuts.grid_of(rows, ground)
            if grid is None:
                continue
        if freq not in slots:
            order.append(freq)
            slots[freq] = {"H": None, "V": None, "ground": False, "h_at": None, "v_at": None,
                           "grid": None, "from_grid": False}
        s = slots[freq]
        if grid is not None:
            s["grid"] = s["grid"] or grid
            continue
        for kind, gains, fixed in cuts:
            if kind == "H" and s["H"] is None:
                s["H"], s["h_at"] = gains, 90.0 - fixed
            elif kind == "ground" and s["V"] is None:
                s["V"], s["ground"], s["v_at"] = gains, True, fixed
            elif kind == "free":
                if s["H"] is None:
                    s["H"] = gains
                elif s["V"] is None:
                    s["V"], s["v_at"] = gains, fixed
    for s in slots.values():
        grid = s["grid"]
        if grid is None or (s["H"] is not None and s["V"] is not None):
            continue
        ring, plane, at_elevation, at_azimuth = grid_cuts.cuts(grid, elevation, azimuth)
        s["from_grid"] = s["H"] is None and s["V"] is None
        if s["H"] is None:
            s["H"], s["h_at"] = gains_or_none(ring), at_elevation
        if s["V"] is None:
            s["V"], s["v_at"], s["ground"] = gains_or_none(plane), at_azimuth, grid["ground"]
    return [(f, slots[f]) for f in order]


# --- figures ---------------------------------------------------------------

def points_of(gains, circle):
    """The cut as the figures see it: 360 points round, or 0..180 over ground."""
    return gains[:360] if circle else gains[:181]


def peak(points):
    best = None
    for k, g in enumerate(points):
        if g is not None and (best is None or g > points[best]):
            best = k
    return best


def walk(points, circle, m, direction):
    """Indexes met going from m in one direction, m excluded."""
    n = len(points)
    k = m
    for _ in range(n - 1):
        k += direction
        if circle:
            k %= n
        elif not 0 <= k < n:
            return
        yield k


def half_power_side(points, circle, m, direction):
    limit = points[m] - 3.0
    previous = points[m]
    steps = 0
    for k in walk(points, circle, m, direction):
        g = points[k]
        if g is None:
            return None  # no number to fall below: the edge is unknown
        if g < limit:
            return steps + (previous - limit) / (previous - g)
        previous = g
        steps += 1
    return float(steps) if not circle else None


def lobes(points, circle):
    """Peak gains of all local maxima, as (first index of plateau, last, gain)."""
    n = len(points)
    # plateaus: maximal runs of equal non-null gains
    runs = []
    k = 0
    while k < n:
        if points[k] is None:
            runs.append((k, k, None))
            k += 1
            continue
        j = k
        while j + 1 < n and points[j + 1] == points[k]:
            j += 1
        runs.append((k, j, points[k]))
        k = j + 1
    if circle and len(runs) > 1 and runs[0][2] is not None and runs[0][2] == runs[-1][2]:
        last = runs.pop()
        runs[0] = (last[0], runs[0][1], runs[0][2])
    if len(runs) == 1:
        return [runs[0]] if runs[0][2] is not None else []
    found = []
    for i, (a, b, g) in enumerate(runs):
        if g is None:
            continue
        if circle:
            left, right = runs[i - 1][2], runs[(i + 1) % len(runs)][2]
        else:
            left = runs[i - 1][2] if i > 0 else None
            right = runs[i + 1][2] if i + 1 < len(runs) else None
        if (left is None or left < g) and (right is None or right < g):
            found.append((a, b, g))
    return found


def in_run(run, k, n):
    a, b, _ = run
    return a <= k <= b if a <= b else (k >= a or k <= b)


def side_lobe(points, circle, m):
    others = [g for run in lobes(points, circle) if not in_run(run, m, len(points))
              for g in [run[2]]]
    return max(others) - points[m] if others else None


def figures(slot):
    rec = {}
    maxima = []
    h, v = slot["H"], slot["V"]
    if h is not None:
        pts = points_of(h, True)
        m = peak(pts)
        if m is not None:
            fwd = pts[m]
            maxima.append(fwd)
            rec["azimuth_deg"] = m
            back = pts[(m + 180) % 360]
            if back is not None:
                rec["fb_db"] = fwd - back
            rear = [pts[(m + d) % 360] for d in range(90, 271) if pts[(m + d) % 360] is not None]
            if rear:
                rec["fr_db"] = fwd - max(rear)
            up = half_power_side(pts, True, m, 1)
            down = half_power_side(pts, True, m, -1)
            if up is not None and down is not None and up + down < 360:
                rec["beamwidth_h_deg"] = up + down
            rec["sidelobe_h_db"] = side_lobe(pts, True, m)
    if v is not None:
        circle = not slot["ground"]
        pts = points_of(v, circle)
        # Forward on the far side of the V plane: read it from the other horizon.
        if slot["ground"] and "azimuth_deg" in rec and slot["v_at"] is not None \
                and grid_cuts.apart(rec["azimuth_deg"], slot["v_at"]) > 90:
            pts = pts[::-1]
        m = peak(pts)
        if m is not None:
            maxima.append(pts[m])
            if slot["ground"]:
                rec["takeoff_deg"] = m
            up = half_power_side(pts, circle, m, 1)
            down = half_power_side(pts, circle, m, -1)
            if up is not None and down is not None and up + down < 360:
                rec["beamwidth_v_deg"] = up + down
            if slot["ground"] and down is not None:
                rec["lower_elevation_deg"] = m - down
            if slot["ground"] and up is not None:
                rec["upper_elevation_deg"] = m + up
            rec["sidelobe_v_db"] = side_lobe(pts, circle, m)
    if maxima:
        rec["max_dbi"] = max(maxima)
        rec["max_dbd"] = max(maxima) - DBD
    if slot["from_grid"]:
        g, t, p = grid_cuts.maximum(slot["grid"])
        rec["max_dbi"], rec["max_dbd"] = g, g - DBD
        rec["azimuth_deg"] = int(round(p)) % 360
        if slot["ground"]:
            rec["takeoff_deg"] = int(round(90 - t))
    if "azimuth_deg" in rec:
        rec["bearing_deg"] = compass_bearing(rec["azimuth_deg"])
    rec["h_cut_elevation_deg"] = slot["h_at"]
    rec["v_cut_azimuth_deg"] = slot["v_at"]
    return rec


def compass_bearing(phi, north="y"):
    """Clockwise from north: y north puts x east (phi 90 is north), x north puts y west."""
    return (90 - phi) % 360 if north == "y" else (-phi) % 360


def text(value):
    if value is None:
        return ""
    if isinstance(value, int):
        return str(value)
    return "%.3f" % value


def main(paths, elevation=None, azimuth=None, stream=None):
    out = csv.writer(stream or sys.stdout, lineterminator="\n")
    out.writerow(FIELDS)
    for path in paths:
        for freq, slot in frequencies(path, elevation, azimuth):
            rec = figures(slot)
            rec["file"] = os.path.basename(path)
            rec["frequency_mhz"] = "" if freq is None else "%.3f" % freq
            rec["cuts"] = "+".join(c for c in ("H", "V") if slot[c] is not None)
            out.writerow([rec["file"] if f == "file" else
                          rec[f] if f in ("frequency_mhz", "cuts") else
                          text(rec.get(f)) for f in FIELDS])


def choice(args):
    """--elevation DEG and --azimuth DEG before the paths: the cuts of 3-D tables."""
    chosen = {"--elevation": None, "--azimuth": None}
    while args and args[0] in chosen:
        chosen[args[0]] = float(args[1])
        args = args[2:]
    return args, chosen["--elevation"], chosen["--azimuth"]


if __name__ == "__main__":
    main(*choice(sys.argv[1:]))
