#!/usr/bin/env python3
"""Polarisation components of NEC-2 listings, worked out from E(theta) and E(phi).

Reads the field columns of every pattern row (magnitude and phase of each
component), splits the total gain into vertical (theta), horizontal (phi),
right- and left-hand circular parts whose powers add up to it, and works out
the polarisation ellipse from the Stokes parameters. Shares no code with
Lobara. Python 3, standard library only.

    polarisation_reference.py COMPONENT RUN.out...   figures CSV of that component
"""

import cmath
import csv
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures_reference as reference  # noqa: E402

COMPONENTS = ("total", "vertical", "horizontal", "rhcp", "lhcp")
SENSES = ("RIGHT", "LEFT", "LINEAR")


def field_row(line):
    """The row's numbers and field: dict with theta, phi, the two gain columns,
    total, the listing's axial ratio, tilt and sense, and E(theta), E(phi) as
    complex numbers; None for a line that is no such row."""
    parts = line.split()
    if len(parts) < 11:
        return None
    sense = ""
    if parts[7].upper() in SENSES:
        sense = parts.pop(7).upper()
    if len(parts) != 11:
        return None
    try:
        v = [float(p) for p in parts]
    except ValueError:
        return None
    return {"theta": v[0], "phi": v[1], "first": v[2], "second": v[3], "total": v[4],
            "axial": v[5], "tilt": v[6], "sense": sense,
            "eth": cmath.rect(v[7], math.radians(v[8])), "eph": cmath.rect(v[9], math.radians(v[10]))}


def field_tables(path):
    """(frequency, ground, header words of the gain columns, [rows]) per table."""
    with open(path, encoding="latin-1") as f:
        lines = f.read().splitlines()
    freq, ground = None, None
    i = 0
    while i < len(lines):
        m = reference.FREQ.search(lines[i])
        if m:
            freq = float(m.group(1))
        s = lines[i].strip()
        if s == "FREE SPACE":
            ground = False
        elif s.startswith(("FINITE GROUND", "PERFECT GROUND")):
            ground = True
        if "RADIATION PATTERNS" in lines[i]:
            while i < len(lines) and "DEGREES" not in lines[i]:
                i += 1
            words = lines[i - 1].split()[2:4]
            i += 1
            rows = []
            while i < len(lines):
                r = field_row(lines[i])
                if r is None:
                    break
                rows.append(r)
                i += 1
            yield freq, ground, words, rows
            continue
        i += 1


def share(row, component):
    """The component's part of the total power, or None where the field is none."""
    eth, eph = row["eth"], row["eph"]
    whole = abs(eth) ** 2 + abs(eph) ** 2
    if whole == 0:
        return None
    part = {"total": whole,
            "vertical": abs(eth) ** 2,
            "horizontal": abs(eph) ** 2,
            # exp(j omega t): theta - j phi turns right-handed (IEEE), its part is |Eth + j Eph|^2 / 2.
            "rhcp": abs(eth + 1j * eph) ** 2 / 2,
            "lhcp": abs(eth - 1j * eph) ** 2 / 2}[component]
    return part / whole


def gain(row, component):
    s = share(row, component)
    if row["total"] <= reference.NULL or s is None or s <= 0:
        return -999.99
    return row["total"] + 10 * math.log10(s)


def ellipse(row):
    """(minor over major axis, sense) from the Stokes parameters; sense RIGHT,
    LEFT, LINEAR, or "" where there is no field."""
    eth, eph = row["eth"], row["eph"]
    i = abs(eth) ** 2 + abs(eph) ** 2
    if i == 0:
        return 0.0, ""
    v = 2 * (eth.conjugate() * eph).imag
    chi = 0.5 * math.asin(max(-1.0, min(1.0, v / i)))
    ratio = abs(math.tan(chi))
    if ratio < 1e-5:
        return ratio, "LINEAR"
    return ratio, "RIGHT" if v < 0 else "LEFT"


def component_tables(path, component):
    """The tables as figures_reference reads them, the gain that of the component."""
    for freq, ground, _, rows in field_tables(path):
        yield freq, [(r["theta"], r["phi"], gain(r, component)) for r in rows], ground


def slot_rows(path):
    """Per frequency: the rows of its first H cut and first V cut, for where
    the maximum lies; only the simple runs of the polarisation fixtures."""
    out = {}
    for freq, ground, _, rows in field_tables(path):
        s = out.setdefault(freq, {"H": None, "V": None})
        if len({r["theta"] for r in rows}) == 1 and s["H"] is None:
            s["H"] = rows
        elif len({r["phi"] for r in rows}) == 1 and s["V"] is None:
            s["V"] = rows
    return out


def position(r, kind, ground):
    if kind == "H":
        return r["phi"]
    return 90 - r["theta"] if ground else r["theta"]


def ellipse_at_maximum(path, component, freq, ground):
    """The axial ratio (dB, None where linear) and sense ('right', 'left',
    'linear') where the component's gain of the two cuts is largest (H first)."""
    s = slot_rows(path)[freq]
    best = None
    for kind in ("H", "V"):
        rows = s[kind]
        if rows is None:
            continue
        span = 181 if kind == "V" and ground else 360
        for r in sorted(rows, key=lambda r: position(r, kind, ground)):
            p = position(r, kind, ground)
            g = gain(r, component)
            if 0 <= p < span and g > reference.NULL and (best is None or g > best[0]):
                best = (g, r)
    if best is None:
        return None, ""
    ratio, sense = ellipse(best[1])
    db = None if sense in ("LINEAR", "") else -20 * math.log10(ratio)
    return db, sense.lower()


def main(component, paths):
    saved = reference.tables
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(reference.FIELDS + ["polarisation", "axial_ratio_db", "polarisation_sense"])
    for path in paths:
        reference.tables = lambda lines, p=path: component_tables(p, component)
        for freq, slot in reference.frequencies(path):
            rec = reference.figures(slot)
            db, sense = ellipse_at_maximum(path, component, freq, slot["ground"])
            row = [os.path.basename(path), "" if freq is None else "%.3f" % freq,
                   "+".join(c for c in ("H", "V") if slot[c] is not None)]
            row += [reference.text(rec.get(f)) for f in reference.FIELDS[3:]]
            out.writerow(row + [component, reference.text(db), sense])
    reference.tables = saved


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
