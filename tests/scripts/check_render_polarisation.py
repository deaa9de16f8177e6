#!/usr/bin/env python3
"""lobara-render --polarisation against polarisation_reference.py's reading.

    check_render_polarisation.py LOBARA_RENDER DATA_DIR

Every component's figures of the nec2c runs in DATA_DIR/polarisation, and of
the NEC-2 family's listings in DATA_DIR/engines (NEC-2D, NEC-4, NEC-5, nec2++
with and without commas), must agree with the figures worked out from E(theta)
and E(phi) (0.05 dB, 0.1
degree, axial ratio 0.02 dB, the same sense); the reference's ellipse and
vertical and horizontal gains must agree with the listings' own AXIAL RATIO,
SENSE, VERTC and HORIZ columns, and with MAJOR and MINOR where a table prints
those; a wrong component and a file with the total alone are refused as said.
"""

import csv
import glob
import io
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import polarisation_reference as reference  # noqa: E402

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


def render(binary, args, cwd, code=0):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="de_DE.UTF-8")
    p = subprocess.run([binary] + args, cwd=cwd, env=env, capture_output=True, text=True)
    if p.returncode != code:
        fail("%s exits with %d, not %d: %s" % (" ".join(args), p.returncode, code, p.stderr.strip()))
    return p


def records(text):
    """By file, frequency and which of that frequency's entries (a second ground) the record is."""
    out = {}
    for r in csv.DictReader(io.StringIO(text)):
        k = (os.path.basename(r["file"]), r["frequency_mhz"])
        n = sum(1 for o in out if o[:2] == k)
        out[k + (n,)] = r
    return out


def number(text):
    return None if text in ("", None) else float(text)


def tolerance(field):
    if field == "axial_ratio_db":
        return 0.02
    return 0.1 if field.endswith("_deg") else 0.05


def check_figures(binary, runs, work):
    numbers = reference.reference.FIELDS[3:] + ["axial_ratio_db"]
    for component in reference.COMPONENTS:
        stream = io.StringIO()
        saved, sys.stdout = sys.stdout, stream
        try:
            reference.main(component, runs)
        finally:
            sys.stdout = saved
        # A frequency whose component is a null in every direction (the vertical part of a horizontal
        # dipole's cuts) stays a frequency of the run: its total had gains, its figures are empty.
        want = records(stream.getvalue())
        p = render(binary, ["--figures", "--format", "csv", "--polarisation", component] + runs, work)
        got = records(p.stdout)
        if set(got) != set(want):
            fail("%s: records %s, expected %s" % (component, sorted(got), sorted(want)))
        for k in sorted(set(got) & set(want)):
            fields = numbers
            if component in ("rhcp", "lhcp") and want[k]["polarisation_sense"] == "linear":
                # A linear field is half right-, half left-hand: where the maximum is linear, its
                # mirror direction of the same total ties with it, and which one is taken is rounding.
                fields = ["max_dbi", "max_dbd", "axial_ratio_db"]
            for f in fields:
                a, b = number(got[k][f]), number(want[k][f])
                if (a is None) != (b is None) or (a is not None and abs(a - b) > tolerance(f)):
                    fail("%s %s %s: %s, expected %s" % (component, k, f, got[k][f], want[k][f]))
            for f in ("polarisation", "polarisation_sense"):
                if got[k][f] != want[k][f]:
                    fail("%s %s %s: %r, expected %r" % (component, k, f, got[k][f], want[k][f]))


def check_sweep(binary, runs, work):
    """--sweep --polarisation rhcp gives the component's gain and the axial
    ratio at each frequency as --figures does; without it, no such column."""
    path = [r for r in runs if os.path.basename(r) == "helix_rhcp_sweep_gnd.out"][0]
    figures = records(render(binary, ["--figures", "--format", "csv", "--polarisation", "rhcp", path], work).stdout)
    out = os.path.join(work, "sweep.csv")
    render(binary, ["--sweep", "--polarisation", "rhcp", path, "-o", out], work)
    with open(out, encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    if len(rows) != 3:
        fail("--sweep of three frequencies gives %d rows" % len(rows))
    for r in rows:
        want = figures[(os.path.basename(path), r["frequency_mhz"], 0)]
        for f in ("max_dbi", "axial_ratio_db"):
            if r.get(f) != want[f]:
                fail("--sweep %s %s: %r, --figures %r" % (r["frequency_mhz"], f, r.get(f), want[f]))
    render(binary, ["--sweep", path, "-o", out], work)
    with open(out, encoding="utf-8") as f:
        if "axial_ratio_db" in f.readline():
            fail("--sweep without --polarisation has an axial ratio column")


def check_senses(runs):
    """The helix wound right-handed is right-hand circular up its axis, the
    one wound the other way left-hand: their co-polar gain is within 0.1 dB of
    the total there, the cross-polar far below."""
    for name, co, cross in (("helix_rhcp_gnd.out", "rhcp", "lhcp"), ("helix_lhcp_gnd.out", "lhcp", "rhcp"),
                            ("helix_rhcp_gnd_nec4.out", "rhcp", "lhcp")):
        path = [r for r in runs if os.path.basename(r) == name][0]
        for _, _, _, rows in reference.field_tables(path):
            for r in rows:
                if r["theta"] == 0:
                    if not reference.gain(r, co) > r["total"] - 0.1 or not reference.gain(r, cross) < r["total"] - 20:
                        fail("%s at the zenith: %s %.2f, %s %.2f of %.2f" % (
                            name, co, reference.gain(r, co), cross, reference.gain(r, cross), r["total"]))


def check_listing_columns(runs):
    """The reading's ellipse and gains against the columns the engine printed beside them."""
    major_minor_tables = 0
    for path in runs:
        for _, _, words, rows in reference.field_tables(path):
            major_minor = words == ["MAJOR", "MINOR"]
            major_minor_tables += major_minor
            differs = False
            for r in rows:
                where = "%s theta %.1f phi %.1f" % (os.path.basename(path), r["theta"], r["phi"])
                ratio, sense = reference.ellipse(r)
                if r["total"] <= reference.reference.NULL:
                    continue
                # The listing prints the ratio to 4 decimals from its own unrounded field.
                if abs(ratio - r["axial"]) > 2e-3:
                    fail("%s: axial ratio %.5f, the listing %.4f" % (where, ratio, r["axial"]))
                if ratio > 1e-3 and sense != r["sense"]:
                    fail("%s: sense %s, the listing %s" % (where, sense, r["sense"]))
                if major_minor:
                    # The ellipse's axes share the power as major^2 : minor^2.
                    want = (r["total"] - 10 * math.log10(1 + ratio ** 2),
                            r["total"] + 10 * math.log10(ratio ** 2 / (1 + ratio ** 2)) if ratio > 0 else -999.99)
                    differs = differs or abs(reference.gain(r, "vertical") - r["first"]) > 0.5
                else:
                    want = (reference.gain(r, "vertical"), reference.gain(r, "horizontal"))
                for column, w in (("first", want[0]), ("second", want[1])):
                    # Far below the total the rounded field columns say less: there the shares must agree.
                    apart = abs(10 ** ((r[column] - r["total"]) / 10) - 10 ** ((w - r["total"]) / 10))
                    if r[column] > -990 and w > -990 and abs(r[column] - w) > 0.02 and apart > 2e-5:
                        fail("%s: %s gain %.2f, the listing %.2f" % (where, column, w, r[column]))
            if major_minor and not differs:
                fail("%s: its MAJOR column is the vertical gain throughout, it shows nothing" % path)
    if major_minor_tables == 0:
        fail("no table prints MAJOR and MINOR")


def check_refusals(binary, data, work):
    bad = render(binary, ["--figures", "--polarisation", "circular", "x.out"], work, code=2)
    if "--polarisation" not in bad.stderr:
        fail("a wrong component is not named: %r" % bad.stderr)
    nec81 = os.path.join(data, "nec81", "dipole14_fs181.out")
    p = render(binary, ["--figures", "--format", "csv", "--polarisation", "rhcp", nec81], work, code=1)
    if "dipole14_fs181.out" not in p.stderr:
        fail("a file with the total alone is not named: %r" % p.stderr)
    total = records(render(binary, ["--figures", "--format", "csv", nec81], work).stdout)
    got = records(p.stdout)
    for k, r in got.items():
        if r["polarisation"] != "total" or r["max_dbi"] != total[k]["max_dbi"] or r["polarisation_sense"]:
            fail("a file with the total alone asked for rhcp: %s" % r)


def check_default(binary, runs, work):
    """Without --polarisation the figures are those of the total, the field columns unread."""
    plain = records(render(binary, ["--figures", "--format", "csv"] + runs, work).stdout)
    total = records(render(binary, ["--figures", "--format", "csv", "--polarisation", "total"] + runs, work).stdout)
    for k, r in plain.items():
        for f in reference.reference.FIELDS[3:]:
            if r[f] != total[k][f]:
                fail("%s %s: %s without --polarisation, %s with total" % (k, f, r[f], total[k][f]))
        if r["polarisation"] != "total" or r["axial_ratio_db"] or r["polarisation_sense"]:
            fail("%s: the ellipse without --polarisation: %s" % (k, r))


def main(binary, data):
    runs = sorted(glob.glob(os.path.join(data, "polarisation", "*.out")))
    runs += sorted(glob.glob(os.path.join(data, "engines", "nec*.out")))
    with tempfile.TemporaryDirectory() as work:
        check_figures(binary, runs, work)
        check_sweep(binary, runs, work)
        check_senses(runs)
        check_listing_columns(runs)
        check_refusals(binary, data, work)
        check_default(binary, runs, work)
    if failures:
        print("%d failures" % len(failures), file=sys.stderr)
        return 1
    print("polarisation: %d runs agree" % len(runs))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
