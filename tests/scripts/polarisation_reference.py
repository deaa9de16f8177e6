#!/usr/bin/env python3
"""Polarisation components of NEC-2 listings, worked out from E(theta) and E(phi).

Reads the field columns of every pattern row (magnitude and phase of each
component) in the layouts of the NEC-2 family: nec2c's, the Fortran engines'
(NEC-2D, NEC-4, NEC-5: "FREQUENCY=", numbers without a leading zero, CRLF)
and nec2++'s, with or without commas between the fields. It splits the total gain into vertical (theta), horizontal (phi),
right- and left-hand circular parts whose powers add up to it, and works out
the polarisation ellipse from the Stokes parameters. Shares no code with
Lobara. Python 3, standard library only.

    polarisation_reference.py COMPONENT RUN.out...   figures CSV of that component
"""

import cmath
import csv
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures_reference as reference  # noqa: E402

COMPONENTS = ("total", "vertical", "horizontal", "rhcp", "lhcp")
SENSES = ("RIGHT", "LEFT", "LINEAR")


FREQ = re.compile(r"FREQUENCY\s*[:=]\s*([-+0-9.Ee]+)\s*MHZ", re.IGNORECASE)
# A word, or a number as the engines print it: sign, digits with a point (or
# none before it), an exponent; a sign after a digit starts the next number.
TOKEN = re.compile(r"[A-Za-z]+|[-+]?(?:\d+\.?\d*|\.\d+)(?:[Ee][-+]?\d+)?")


class Entry(float):
    """A frequency in MHz that knows which of its environments it was run over:
    a listing that runs one frequency over a second ground without a new
    frequency line has two entries of it."""

    def __new__(cls, mhz, environment):
        e = float.__new__(cls, mhz)
        e.environment = environment
        return e

    def __eq__(self, other):
        return float(self) == float(other) and self.environment == getattr(other, "environment", 0)

    def __hash__(self):
        return hash((float(self), self.environment))


def field_row(line):
    """The row's numbers and field: dict with theta, phi, the two gain columns,
    total, the listing's axial ratio, tilt and sense, and E(theta), E(phi) as
    complex numbers; None for a line that is no such row."""
    if not line.strip() or TOKEN.sub("", line).replace(",", "").strip():
        return None  # something neither number, word, blank nor comma
    parts = TOKEN.findall(line)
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


def is_table_header(line):
    """The units line a table's rows follow, in every layout (nec2++ -c prints no heading above it)."""
    return line.split()[:5] == ["DEGREES", "DEGREES", "DB", "DB", "DB"]


def field_tables(path):
    """(entry, ground, header words of the gain columns, [rows]) per table."""
    with open(path, encoding="latin-1") as f:
        lines = f.read().replace("\x1a", "").splitlines()
    freq, ground, environments = None, None, 0
    for i, line in enumerate(lines):
        m = FREQ.search(line)
        if m:
            freq, environments = float(m.group(1)), 0
        s = line.strip().upper()
        if s == "FREE SPACE" or s.startswith(("FINITE GROUND", "PERFECT GROUND")):
            ground = s != "FREE SPACE"
            environments += 1
        if not is_table_header(line):
            continue
        words = lines[i - 1].split()[2:4]
        rows = []
        for following in lines[i + 1:]:
            r = field_row(following)
            if r is None:
                break
            rows.append(r)
        if rows:
            yield None if freq is None else Entry(freq, max(environments - 1, 0)), ground, words, rows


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
    """Per frequency: the rows of its first H cut, its first V cut and its
    first 3-D table, for where the maximum lies."""
    out = {}
    for freq, ground, _, rows in field_tables(path):
        s = out.setdefault(freq, {"H": None, "V": None, "grid": None})
        thetas, phis = {r["theta"] for r in rows}, {r["phi"] for r in rows}
        if len(thetas) == 1 and s["H"] is None:
            s["H"] = rows
        elif len(phis) == 1 and s["V"] is None:
            s["V"] = rows
        elif len(thetas) > 1 and len(phis) > 1 and s["grid"] is None:
            s["grid"] = rows
    return out


def position(r, kind, ground):
    if kind == "H":
        return r["phi"]
    return 90 - r["theta"] if ground else r["theta"]


def grid_cut(rows, kind, at):
    """The 3-D table's rows on the H ring at elevation at, or in the V plane at azimuth at (both halves)."""
    if kind == "H":
        return [r for r in rows if abs(90 - r["theta"] - at) < 1e-3]
    return [r for r in rows if min(abs(r["phi"] - at) % 360, abs(r["phi"] - at - 180) % 360) < 1e-3]


def ellipse_at_maximum(path, component, freq, ground, slot=None):
    """The axial ratio (dB, None where linear) and sense ('right', 'left',
    'linear') where the component's gain of the two cuts is largest (H first);
    a cut the frequency takes from its 3-D table (slot: figures_reference's)
    is that table's ring or plane."""
    s = slot_rows(path)[freq]
    best = None
    for kind in ("H", "V"):
        rows = list(s[kind] or [])
        at = None if slot is None else slot["h_at" if kind == "H" else "v_at"]
        if s["grid"] is not None and at is not None:
            rows += grid_cut(s["grid"], kind, at)  # the same directions again where the cut is a table's own
        if not rows:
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
            db, sense = ellipse_at_maximum(path, component, freq, slot["ground"], slot)
            row = [os.path.basename(path), "" if freq is None else "%.3f" % freq,
                   "+".join(c for c in ("H", "V") if slot[c] is not None)]
            row += [reference.text(rec.get(f)) for f in reference.FIELDS[3:]]
            out.writerow(row + [component, reference.text(db), sense])
    reference.tables = saved


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
