#!/usr/bin/env python3
"""Holds lobara-render's Touchstone output and band figures against the listings.

    check_touchstone_bands.py LOBARA_RENDER DATA_FOLDER

`--sweep -o OUT.s1p` is read back here: Z = Z0 (1 + S11) / (1 - S11) against R and X
of the listing's own input parameters, to the listing's five digits. The band figures
of `--sweep --format json` against this script's reading: R and X in straight lines
between neighbouring frequencies, sampled finely; resonances where X changes sign, the
lowest SWR of the samples, 2:1 edges by bisection. A measurement laid over a sweep
(`--measured`) draws; a broken one is refused with exit 1 and nothing written. A sweep of
one pattern direction a frequency gives every frequency's record with the gain of that
direction, its impedance and empty cut figures.
Standard library only.
"""

import json
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import impedance_reference as reference  # noqa: E402


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(render, args, cwd, code=0):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="de_DE.UTF-8")
    p = subprocess.run([render] + args, cwd=cwd, env=env, capture_output=True, text=True)
    if p.returncode != code:
        fail("%s exits with %d, not %d: %s" % (" ".join(args), p.returncode, code, p.stderr.strip()))
    return p


def read_s1p(path):
    """(z0, [(MHz, complex Z)]) of a Touchstone 1.1 file in the form "# MHZ S RI R z0"."""
    z0, rows = None, []
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.split("!")[0].strip()
            if not line:
                continue
            if line.startswith("#"):
                words = line[1:].upper().split()
                if words[:3] != ["MHZ", "S", "RI"] or words[3] != "R":
                    fail("%s: option line %r" % (path, line))
                z0 = float(words[4])
                continue
            f_mhz, re_s, im_s = (float(v) for v in line.split())
            s = complex(re_s, im_s)
            rows.append((f_mhz, z0 * (1 + s) / (1 - s)))
    return z0, rows


def swr(z, z0):
    g = abs((z - z0) / (z + z0))
    return (1 + g) / (1 - g) if g < 1 else math.inf


def bands_of(points, z0, steps=4000):
    """Band figures of [(MHz, R, X)] in rising frequency, by fine sampling."""
    resonances, samples = [], []
    for (f0, r0, x0), (f1, r1, x1) in zip(points, points[1:]):
        if x0 == 0:
            resonances.append(f0)
        elif x0 * x1 < 0:
            resonances.append(f0 + x0 / (x0 - x1) * (f1 - f0))
        for k in range(steps):
            t = k / steps
            samples.append((f0 + t * (f1 - f0), complex(r0 + t * (r1 - r0), x0 + t * (x1 - x0))))
    f_last, r_last, x_last = points[-1]
    if x_last == 0:
        resonances.append(f_last)
    samples.append((f_last, complex(r_last, x_last)))
    best = min(samples, key=lambda s: swr(s[1], z0))

    def at(f):
        for (f0, r0, x0), (f1, r1, x1) in zip(points, points[1:]):
            if f0 <= f <= f1:
                t = (f - f0) / (f1 - f0)
                return swr(complex(r0 + t * (r1 - r0), x0 + t * (x1 - x0)), z0)
        return math.inf

    def edge(lo, hi):
        inside_lo = at(lo) <= 2
        for _ in range(60):
            mid = (lo + hi) / 2
            if (at(mid) <= 2) == inside_lo:
                lo = mid
            else:
                hi = mid
        return (lo + hi) / 2

    bands, start = [], None
    for (fa, za), (fb, zb) in zip(samples, samples[1:]):
        a, b = swr(za, z0) <= 2, swr(zb, z0) <= 2
        if start is None and fa == samples[0][0] and a:
            start = fa
        if not a and b:
            start = edge(fa, fb)
        if a and not b and start is not None:
            bands.append((start, edge(fa, fb)))
            start = None
    if start is not None:
        bands.append((start, samples[-1][0]))
    return {"resonance_mhz": resonances, "swr_min": [swr(best[1], z0)], "swr_min_mhz": [best[0]],
            "swr2_from_mhz": [b[0] for b in bands], "swr2_to_mhz": [b[1] for b in bands],
            "swr2_width_mhz": [b[1] - b[0] for b in bands]}


def as_list(v):
    return [] if v is None else v if isinstance(v, list) else [v]


def check_touchstone(render, listing, z0, work):
    out = os.path.join(work, "gang.s1p")
    run(render, ["--sweep", "--z0", str(z0), "-o", out, listing], work)
    got_z0, rows = read_s1p(out)
    if got_z0 != z0:
        fail("%s: R %s in the option line, not %s" % (listing, got_z0, z0))
    want = reference.impedances(listing)
    if sorted(want) != [f for f, _ in rows]:
        fail("%s: frequencies %s, not %s" % (listing, [f for f, _ in rows], sorted(want)))
    for f, z in rows:
        r, x = want[f]
        # The listing prints five digits: 7.1851E+01.
        if abs(z.real - r) > 5e-5 * abs(r) + 1e-9 or abs(z.imag - x) > 5e-5 * max(abs(x), abs(r)):
            fail("%s at %s MHz: Z %s from S11, the listing %s %+fj" % (listing, f, z, r, x))


def check_bands(render, listing, z0, work):
    p = run(render, ["--sweep", "--z0", str(z0), "--format", "json", listing], work)
    got = json.loads(p.stdout)[0]
    points = [(f, r, x) for f, (r, x) in sorted(reference.impedances(listing).items())]
    want = bands_of(points, z0)
    for name, values in want.items():
        have = as_list(got[name])
        if len(have) != len(values):
            fail("%s (Z0 %s): %s is %s, the reading %s" % (listing, z0, name, have, values))
        for h, w in zip(have, values):
            # three decimals written; the samples lie 1/4000 of a step apart
            if abs(h - w) > 0.0006 + 0.001 * (name == "swr_min"):
                fail("%s (Z0 %s): %s is %s, the reading %.5f" % (listing, z0, name, have, w))


def check_measured(render, listing, work):
    points = sorted(reference.impedances(listing).items())
    good = os.path.join(work, "messung.s1p")
    with open(good, "w", encoding="ascii") as f:
        f.write("! a measurement in GHz, dB and angle\n# GHz S DB R 50\n")
        for mhz, (r, x) in points[::2]:
            s = (complex(r, x) * 1.05 - 50) / (complex(r, x) * 1.05 + 50)
            f.write("%.6f %.6f %.6f\n" % (mhz / 1000, 20 * math.log10(abs(s)), math.degrees(math.atan2(s.imag, s.real))))
    picture = os.path.join(work, "mit.png")
    run(render, ["--sweep", "--measured", good, "-o", picture, listing], work)
    if not os.path.getsize(picture):
        fail("--measured drew nothing")
    bad = os.path.join(work, "kaputt.s1p")
    with open(bad, "w", encoding="ascii") as f:
        f.write("# MHZ S RI R 50\n14.0 0.1 0.2\n13.9 0.1 0.2\n")
    nothing = os.path.join(work, "nichts.png")
    p = run(render, ["--sweep", "--measured", bad, "-o", nothing, listing], work, code=1)
    if "kaputt.s1p" not in p.stderr or os.path.exists(nothing):
        fail("a broken measurement: %r, picture written: %s" % (p.stderr, os.path.exists(nothing)))


def direction_gains(path):
    """{MHz: largest TOTAL gain of the pattern rows} of a listing, by this script's own reading."""
    out, mhz, rows = {}, None, 0
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = reference.FREQUENCY.search(line)
            if m:
                mhz = reference.frequency(m.group(1))
            if "RADIATION PATTERNS" in line:
                rows = -4  # four lines of headers
                continue
            if rows < 0:
                rows += 1
                continue
            fields = line.split()
            if len(fields) >= 5 and all(reference.NUMBER.match(x) for x in fields[:5]) and mhz is not None:
                gain = float(fields[4])
                if gain > -999:
                    out[mhz] = max(out.get(mhz, gain), gain)
            elif rows == 0 and not fields:
                continue
    return out


def check_directions(render, listing, work):
    """A sweep of one direction a frequency: every frequency has its record with that gain and its impedance."""
    gains = direction_gains(listing)
    impedances = reference.impedances(listing)
    records = json.loads(run(render, ["--figures", "--format", "json", listing], work).stdout)
    if sorted(gains) != [r["frequency_mhz"] for r in records] or len(records) < 2:
        fail("%s: records at %s, the listing's directions at %s" % (listing, [r["frequency_mhz"] for r in records],
                                                                     sorted(gains)))
    for r in records:
        f = r["frequency_mhz"]
        want_r, want_x = impedances[f]
        if abs(r["max_dbi"] - gains[f]) > 0.005 or abs(r["impedance_r_ohm"] - want_r) > 0.005 \
                or abs(r["impedance_x_ohm"] - want_x) > 0.005 or r["cuts"] != "" or r["beamwidth_h_deg"] is not None:
            fail("%s at %s MHz: %s, the listing gain %s and %s" % (listing, f, r, gains[f], impedances[f]))
    table = os.path.join(work, "richtung.csv")
    run(render, ["--sweep", "-o", table, listing], work)
    with open(table, encoding="utf-8") as f:
        rows = [line.split(",") for line in f.read().splitlines()[1:]]
    if [(float(x[0]), float(x[4])) for x in rows] != [(round(k, 3), round(gains[k], 2)) for k in sorted(gains)]:
        fail("%s: the sweep's gains %s" % (listing, [(x[0], x[4]) for x in rows]))


def main():
    render, data = sys.argv[1], sys.argv[2]
    sweeps = os.path.join(data, "sweeps")
    with tempfile.TemporaryDirectory() as work:
        for name in ["dipole_resonance_21.out", "dipole_wide_71.out", "yagi3_sweep_gnd_11.out", "dipole_xq_11.out"]:
            for z0 in [50, 75]:
                check_touchstone(render, os.path.join(sweeps, name), z0, work)
                check_bands(render, os.path.join(sweeps, name), z0, work)
        check_measured(render, os.path.join(sweeps, "dipole_resonance_21.out"), work)
        check_directions(render, os.path.join(sweeps, "dipole_forward_11.out"), work)
    print("ok")


if __name__ == "__main__":
    main()
