#!/usr/bin/env python3
"""The listings of tests/data/engines, one per engine layout, read here apart
from Lobara and held against lobara-render --figures --format json and --list.

    check_engine_dialects.py LOBARA_RENDER DATA_DIR

For every file: the frequencies in the order the listing runs them (a
frequency run over two environments twice, each record naming its ground,
the others none), each one's largest gain, where its
H and V cuts lie, the feed-point R and X of its first source, and the engine
--list names. Python 3, standard library only; it shares no code with Lobara.
"""

import json
import os
import re
import subprocess
import sys

NULL = -999.0
# A number as the engines print it: sign, digits with a point (or none before
# it), an exponent; a sign after a digit starts the next number.
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[Ee][-+]?\d+)?")

# file: engine as --list names it
ENGINES = {
    "nec2d_dipole_gnd_sweep.out": "NEC-2D",
    "nec4_dipole_two_grounds.out": "NEC-4",
    "nec5_yagi3_fs.out": "NEC-5",
    "nec2pp_dipole_fs_sweep.out": "nec2++",
    "nec2pp_c_dipole_fs_sweep.out": "nec2++",
    "mininec_vertical_perfect.out": "MININEC",
    "pymininec_dipole_fs_ring.out": "pymininec",
}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


def only_numbers(fields):
    try:
        return [float(f) for f in fields]
    except ValueError:
        return None


def read_listing(path):
    """[(mhz, environment, tables, impedance)] in the order of first appearance;
    a table is (over_ground, [(theta, phi, total)])."""
    text = open(path, encoding="latin-1").read().replace("\x1a", "")
    lines = text.replace("\r\n", "\n").split("\n")
    mininec = "MINI-NUMERICAL" in text
    source_ints = 3 if "(NEC-5" in text else 2
    mhz = None
    ground = None
    env_key = None
    envs = []
    entries = {}
    order = []

    def entry():
        env = envs.index(env_key) + 1 if env_key in envs else 0
        key = (mhz, env)
        if key not in entries:
            entries[key] = {"tables": [], "z": None}
            order.append(key)
        return entries[key]

    i = 0
    while i < len(lines):
        line = lines[i]
        s = line.strip()
        m = re.search(r"FREQUENCY(?: \(MHZ\):|=|\s*:)\s*(\S+)", line)
        if m and "- FREQUENCY -" not in line:
            mhz = float(m.group(1))
        elif (s.upper() == "FREE SPACE" or s.upper().startswith(("FINITE GROUND", "PERFECT GROUND"))
              or s.startswith("ENVIRONMENT (")):
            ground = s.upper().startswith(("FINITE", "PERFECT")) or s.endswith(": -1")
            key = [s]
            i += 1
            while i < len(lines) and lines[i].strip():
                t = lines[i].strip()
                if ("DIELECTRIC" in t or "CONDUCTIVITY" in t or "MEDIA" in t) and "COMPLEX" not in t:
                    key.append(re.sub(r"[^0-9.E+-]", " ", t.split("=")[-1].split(":")[-1]).split())
                i += 1
            env_key = repr(key)
            if env_key not in envs:
                envs.append(env_key)
            continue
        elif mininec and "IMPEDANCE = (" in line:
            r, x = line.split("(")[1].replace("J)", "").split(",")
            e = entry()
            if e["z"] is None:
                e["z"] = (float(r), float(x))
        elif "ANTENNA INPUT PARAMETERS" in line or ("NO.   NO." in line and "REAL" in line):
            k = i + 1
            while k < len(lines) and not re.match(r"\s*\d", lines[k]) and k < i + 5:
                k += 1
            fields = re.split(r"[\s,]+", lines[k].strip())
            fields = [f for f in fields if f != "*"]
            nums = [float(n) for f in fields[source_ints:] for n in NUMBER.findall(f)]
            if len(nums) == 9 and nums[4] > 0:
                e = entry()
                if e["z"] is None:
                    e["z"] = (nums[4], nums[5])
            i = k + 1
            continue
        elif "NORMALIZED GAIN -" in line:
            i += 1
            while i < len(lines) and "DEGREES" not in lines[i]:
                i += 1
            i += 1
            while i < len(lines) and only_numbers(lines[i].split()):
                i += 1
            continue
        elif ("DEGREES  DEGREES" in line or "DEGREES   DEGREES" in line or "PATTERN (DB)" in line):
            rows = []
            i += 1
            while i < len(lines):
                v = only_numbers(re.split(r"[\s,]+", lines[i].strip())[:5])
                if not v or len(v) < 5:
                    break
                rows.append((v[0], v[1], v[4]))
                i += 1
            entry()["tables"].append((ground, rows))
            continue
        i += 1
    return [(k[0], k[1], entries[k]["tables"], entries[k]["z"]) for k in order]


def kind(over_ground, rows):
    thetas = sorted(set(r[0] for r in rows))
    phis = sorted(set(r[1] for r in rows))
    if len(thetas) == 1 and len(phis) > 1:
        return "azimuth", thetas[0]
    if len(phis) == 1 and len(thetas) > 1:
        over = (rows[0][0] == 90 and rows[-1][0] < 90) or (over_ground and 0 <= thetas[0] and thetas[-1] <= 90)
        return ("ground" if over else "free"), phis[0]
    if len(phis) == 2 and all(len([r for r in rows if r[1] == p]) > 1 for p in phis):
        return "twovertical", phis
    return "grid", None


def expectations(path):
    out = []
    runs = read_listing(path)
    # A frequency run over several environments names its environment in each record.
    runs_of = {m: len([r for r in runs if r[0] == m]) for m, _, _, _ in runs}
    for mhz, env, tables, z in runs:
        az, vg, free, grid = [], [], [], []
        for over, rows in tables:
            k, angle = kind(over, rows)
            if k == "azimuth":
                az.append(angle)
            elif k == "ground":
                vg.append(angle)
            elif k == "free":
                free.append(angle)
            elif k == "twovertical":
                for p in angle:
                    sub = [r for r in rows if r[1] == p]
                    (vg if kind(over, sub)[0] == "ground" else free).append(p)
            else:
                grid.append(rows)
        h = ("azimuth", az[0]) if az else (("free", free.pop(0)) if free else None)
        v = ("ground", vg[0]) if vg else (("free", free.pop(0)) if free else None)
        gains = [r[2] for _, rows in tables for r in rows if r[2] > NULL]
        h_elev = 90.0 - h[1] if h and h[0] == "azimuth" else None
        v_az = v[1] if v else None
        if grid and (h is None or v is None):
            g = max(grid[0], key=lambda r: (r[2], -r[1], -(90 - r[0])))
            if h is None:
                h_elev = 90.0 - g[0]
            if v is None:
                v_az = g[1]
        out.append({"frequency_mhz": mhz, "max_dbi": max(gains), "h_cut_elevation_deg": h_elev,
                    "v_cut_azimuth_deg": v_az, "impedance_r_ohm": z[0] if z else None,
                    "impedance_x_ohm": z[1] if z else None,
                    "ground": env if mhz is not None and runs_of[mhz] > 1 else None})
    return out


def close(a, b, limit):
    if a is None or b is None:
        return a is None and b is None
    return abs(a - b) <= limit


def main():
    render, data = sys.argv[1], sys.argv[2]
    folder = os.path.join(data, "engines")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="de_DE.UTF-8")
    for name in sorted(ENGINES):
        path = os.path.join(folder, name)
        p = subprocess.run([render, "--figures", "--format", "json", path], env=env, capture_output=True, text=True)
        if p.returncode != 0:
            fail("%s: exit %d: %s" % (name, p.returncode, p.stderr.strip()))
            continue
        got = json.loads(p.stdout)
        want = expectations(path)
        if len(got) != len(want):
            fail("%s: %d frequencies, the listing runs %d" % (name, len(got), len(want)))
            continue
        for g, w in zip(got, want):
            label = "%s %s" % (name, w["frequency_mhz"])
            for field, limit in (("frequency_mhz", 0.0005), ("max_dbi", 0.0051), ("h_cut_elevation_deg", 0.0051),
                                 ("v_cut_azimuth_deg", 0.0051), ("impedance_r_ohm", 0.0051),
                                 ("impedance_x_ohm", 0.0051)):
                if not close(g.get(field), w[field], limit):
                    fail("%s %s: %r, the listing gives %r" % (label, field, g.get(field), w[field]))
            if g.get("ground", "absent") != w["ground"]:
                fail("%s ground: %r, the listing runs it over environment %r"
                     % (label, g.get("ground", "absent"), w["ground"]))
        lst = subprocess.run([render, "--list", path], env=env, capture_output=True, text=True)
        first = lst.stdout.splitlines()[0].split("\t") if lst.stdout else []
        if first != [path, ENGINES[name]]:
            fail("%s: --list begins %r, not the engine %s" % (name, first, ENGINES[name]))
        if ENGINES[name] == "NEC-4":
            names = [l.split("\t")[1] for l in lst.stdout.splitlines()[1:]]
            if names != ["7.000 MHz, Boden 1", "7.000 MHz, Boden 2"]:
                fail("%s: --list names the runs %r" % (name, names))
    if failures:
        sys.exit(1)
    print("%d engine listings read as their engines wrote them" % len(ENGINES))


if __name__ == "__main__":
    main()
