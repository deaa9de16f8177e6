#!/usr/bin/env python3
"""Figures of MSI/Planet pattern files, worked out from the files' own numbers.

Reads each file as the format describes it (keyword lines, then HORIZONTAL 360
and VERTICAL 360 blocks of "angle loss"), turns the cuts into Lobara's angles
(H by phi counter-clockwise from the boresight, V by theta from the zenith, the
boresight at theta 90) and prints one CSV record per file. Written apart from
Lobara on purpose: it shares no code with it. Python 3, standard library only.

    msi_reference.py FILE... > expected.csv
"""

import csv
import re
import sys

DBD = 2.14843848
FIELDS = ["file", "frequency_mhz", "cuts", "max_dbi", "max_dbd", "azimuth_deg", "fb_db", "fr_db",
          "beamwidth_h_deg", "beamwidth_v_deg", "sidelobe_h_db", "sidelobe_v_db", "stated_gain_dbi",
          "stated_beamwidth_h_deg", "stated_beamwidth_v_deg", "stated_front_to_back_db", "stated_tilt_deg"]
NUMBER = re.compile(r"[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?")


def first_number(text):
    m = NUMBER.search(text or "")
    return float(m.group(0)) if m else None


def parse(path):
    keys, blocks, block = {}, {}, None
    with open(path, newline="") as f:
        text = f.read()
    for line in re.split(r"\r\n|\r|\n", text):
        parts = line.split()
        if not parts:
            continue
        if block is not None and len(blocks[block]) < 360:
            blocks[block].append((float(parts[0]), float(parts[1])))
            continue
        word = parts[0].upper()
        if word in ("HORIZONTAL", "VERTICAL"):
            block = word
            blocks[block] = []
        elif len(parts) > 1:
            keys.setdefault(word, " ".join(parts[1:]))
    return keys, blocks


def gain_dbi(keys):
    g = first_number(keys.get("GAIN"))
    if g is None:
        return None
    return g if "DBI" in keys["GAIN"].upper() else g + DBD


def tilt(keys):
    for word in keys.get("TILT", "").split():
        try:
            return float(word)
        except ValueError:
            pass
    return first_number(keys.get("ELECTRICAL_TILT"))


def whole_degrees(rows):
    """Loss at each whole degree 0..359 (the files of the tests have them all)."""
    table = {int(round(a)): x for a, x in rows}
    return [table[d] for d in range(360)]


def lobes(g):
    """Peaks of a closed cut: (level, set of points) of each run of equal values above both neighbours."""
    n = len(g)
    out, seen = [], set()
    for k in range(n):
        if k in seen:
            continue
        run = {k}
        j = (k + 1) % n
        while g[j] == g[k] and j not in run:
            run.add(j)
            j = (j + 1) % n
        i = (k - 1) % n
        while g[i] == g[k] and i not in run:
            run.add(i)
            i = (i - 1) % n
        seen |= run
        if len(run) == n or (g[i] < g[k] and g[j] < g[k]):
            out.append((g[k], run))
    return out


def edge(g, m, step):
    threshold = g[m] - 3
    n = len(g)
    for i in range(1, n):
        here = g[(m + step * i) % n]
        if here < threshold:
            before = g[(m + step * (i - 1)) % n]
            return (i - 1) + (before - threshold) / (before - here)
    return None


def cut_figures(g):
    m = max(range(len(g)), key=lambda k: (g[k], -k))
    below, above = edge(g, m, -1), edge(g, m, 1)
    width = below + above if below is not None and above is not None and below + above < 360 else None
    others = [level for level, run in lobes(g) if m not in run]
    side = max(others) - g[m] if others else None
    return m, width, side


def figures(path):
    keys, blocks = parse(path)
    g = gain_dbi(keys)
    level = g if g is not None else 0.0
    rec = {"file": path, "cuts": "+".join(c for c, b in (("H", "HORIZONTAL"), ("V", "VERTICAL")) if b in blocks)}
    mhz = first_number(keys.get("FREQUENCY"))
    if mhz is not None and "GHZ" in keys["FREQUENCY"].upper():
        mhz *= 1000
    rec["frequency_mhz"] = mhz
    best = []
    if "HORIZONTAL" in blocks:
        loss = whole_degrees(blocks["HORIZONTAL"])
        h = [level - loss[(360 - phi) % 360] for phi in range(360)]
        m, rec["beamwidth_h_deg"], rec["sidelobe_h_db"] = cut_figures(h)
        rec["azimuth_deg"] = m
        rec["fb_db"] = h[m] - h[(m + 180) % 360]
        rec["fr_db"] = h[m] - max(h[(m + i) % 360] for i in range(90, 271))
        best.append(h[m])
    if "VERTICAL" in blocks:
        loss = whole_degrees(blocks["VERTICAL"])
        v = [level - loss[(theta + 270) % 360] for theta in range(360)]
        m, rec["beamwidth_v_deg"], rec["sidelobe_v_db"] = cut_figures(v)
        best.append(v[m])
    rec["max_dbi"] = max(best)
    rec["max_dbd"] = max(best) - DBD
    rec["stated_gain_dbi"] = g
    rec["stated_beamwidth_h_deg"] = first_number(keys.get("H_WIDTH"))
    rec["stated_beamwidth_v_deg"] = first_number(keys.get("V_WIDTH"))
    rec["stated_front_to_back_db"] = first_number(keys.get("FRONT_TO_BACK"))
    rec["stated_tilt_deg"] = tilt(keys)
    return rec


def main(paths):
    out = csv.DictWriter(sys.stdout, FIELDS, extrasaction="ignore", lineterminator="\n")
    out.writeheader()
    for p in paths:
        rec = figures(p)
        out.writerow({k: ("" if rec.get(k) is None else "%.4f" % rec[k] if isinstance(rec[k], float) else rec[k])
                      for k in FIELDS})


if __name__ == "__main__":
    main(sys.argv[1:])
