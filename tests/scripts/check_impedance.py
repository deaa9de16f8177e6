#!/usr/bin/env python3
"""lobara-render's impedance figures held against impedance_reference.py's
reading of the listings themselves.

    check_impedance.py LOBARA_RENDER DATA_DIR

--figures in CSV, JSON and text must give each frequency's R and X to two
decimals and its SWR against Z0 (50 ohms, or --z0) to three; files without
input parameters give empty fields. --sweep's CSV holds the same R, X and SWR,
and every other column as --figures writes it, in frequency order; a frequency
with input parameters but no pattern (an XQ card) has its row there with empty
pattern fields, and a listing of such frequencies only draws no picture.
"""

import csv
import glob
import io
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import impedance_reference as reference  # noqa: E402

FIELDS = ["impedance_r_ohm", "impedance_x_ohm", "swr", "swr_z0_ohm"]
TEXT_LABELS = {"impedance_r_ohm": ("R", " Ω"), "impedance_x_ohm": ("X", " Ω"), "swr": ("SWR", ""),
               "swr_z0_ohm": ("Z0", " Ω")}
LIMITS = {"impedance_r_ohm": 0.0051, "impedance_x_ohm": 0.0051, "swr": 0.0011, "swr_z0_ohm": 0.0}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


def run(render, args, cwd, code=0):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="de_DE.UTF-8")
    p = subprocess.run([render] + args, cwd=cwd, env=env, capture_output=True, text=True)
    if p.returncode != code:
        fail("%s exits with %d, not %d: %s" % (" ".join(args), p.returncode, code, p.stderr.strip()))
    return p


def expected(paths, z0):
    """{(file name, frequency): {field: number or None}} from the listings."""
    out = {}
    for path in paths:
        for mhz, (r, x) in reference.impedances(path).items():
            out[(os.path.basename(path), "%.3f" % mhz)] = {
                "impedance_r_ohm": r, "impedance_x_ohm": x, "swr": reference.swr(r, x, z0), "swr_z0_ohm": z0}
    return out


def number(text):
    return None if text in ("", None) else float(text)


def from_csv(text):
    return {(os.path.basename(r["file"]), r["frequency_mhz"]): {f: r[f] for f in FIELDS}
            for r in csv.DictReader(io.StringIO(text))}


def from_json(text):
    out = {}
    for r in json.loads(text):
        freq = "" if r["frequency_mhz"] is None else "%.3f" % r["frequency_mhz"]
        out[(os.path.basename(r["file"]), freq)] = {f: "" if r[f] is None else str(r[f]) for f in FIELDS}
    return out


def from_text(text):
    out = {}
    for line in text.splitlines():
        parts = line.split("\t")
        rec = {}
        # They follow the figures of the cuts, and further fields may follow them.
        at = next((i for i, p in enumerate(parts) if p == "R" or p.startswith("R ")), len(parts))
        for name, field in zip(FIELDS, parts[at:at + len(FIELDS)]):
            label, unit = TEXT_LABELS[name]
            if not field.startswith(label):
                fail("text field %r is not %s" % (field, label))
            value = field[len(label):].strip()
            rec[name] = value[:len(value) - len(unit.strip())].strip() if value and unit else value
        out[(os.path.basename(parts[0]), parts[1].replace(" MHz", ""))] = rec
    return out


def compare(name, got, want, z0):
    for k in sorted(set(got) | set(want)):
        if k not in got:
            fail("%s: no record %s" % (name, k))
            continue
        w = want.get(k, {"impedance_r_ohm": None, "impedance_x_ohm": None, "swr": None, "swr_z0_ohm": z0})
        for f in FIELDS:
            a, b = number(got[k][f]), w[f]
            if (a is None) != (b is None) or (a is not None and abs(a - b) > LIMITS[f]):
                fail("%s %s %s: %s, expected %s" % (name, k, f, got[k][f], b))
        if not name.startswith("json") and got[k]["swr_z0_ohm"] != "%.2f" % z0:
            fail("%s %s: Z0 written as %r" % (name, k, got[k]["swr_z0_ohm"]))


def check_figures(render, data, work):
    listings = sorted(glob.glob(os.path.join(data, "sweeps", "*.out")) + glob.glob(os.path.join(data, "runs", "*.out")))
    others = [os.path.join(data, "runs", "yagi3_sweep_gnd.plt"), os.path.join(data, "nec81", "yagi3_14_gnd.out")]
    for z0, option in ((50.0, []), (75.0, ["--z0", "75"]), (12.5, ["--z0=12.5"])):
        want = expected(listings, z0)
        args = ["--figures"] + option + ["--format"]
        files = listings + others
        compare("csv z0 %g" % z0, from_csv(run(render, args + ["csv"] + files, work).stdout), want, z0)
        compare("json z0 %g" % z0, from_json(run(render, args + ["json"] + files, work).stdout), want, z0)
        compare("text z0 %g" % z0, from_text(run(render, args + ["text"] + files, work).stdout), want, z0)
    if len(expected(listings, 50.0)) < 21 + 11:
        fail("the listings hold fewer input parameters than the sweeps have frequencies")


SWEEP_HEADER = ["frequency_mhz", "impedance_r_ohm", "impedance_x_ohm", "swr", "max_dbi", "max_dbd", "fb_db",
                "fr_db", "takeoff_deg", "azimuth_deg", "beamwidth_h_deg", "beamwidth_v_deg", "source_tag",
                "source_segment"]


def check_sweep(render, data, work):
    listings = sorted(glob.glob(os.path.join(data, "sweeps", "*.out")))
    plot = os.path.join(data, "runs", "yagi3_sweep_gnd.plt")
    for z0, option in ((50.0, []), (75.0, ["--z0", "75"])):
        folder = os.path.join(work, "z0_%g" % z0)
        run(render, ["--sweep", "--format", "csv", "-o", folder + "/"] + option + listings + [plot], work)
        printed = run(render, ["--figures", "--format", "csv"] + option + listings + [plot], work).stdout
        figures = {(os.path.basename(r["file"]), r["frequency_mhz"]): r for r in csv.DictReader(io.StringIO(printed))}
        want = expected(listings, z0)
        for path in listings + [plot]:
            name = os.path.basename(path)
            with open(os.path.join(folder, name + ".sweep.csv"), newline="", encoding="utf-8") as f:
                text = f.read()
            rows = list(csv.reader(io.StringIO(text)))
            if rows[0] != SWEEP_HEADER:
                fail("%s: sweep header %s" % (name, rows[0]))
                continue
            records = [dict(zip(SWEEP_HEADER, r)) for r in rows[1:]]
            if [r["frequency_mhz"] for r in records] != [k[1] for k in figures if k[0] == name]:
                fail("%s: the sweep's frequencies are not those of --figures" % name)
            got = {(name, r["frequency_mhz"]): dict(r, swr_z0_ohm="%.2f" % z0) for r in records}
            compare("sweep z0 %g %s" % (z0, name), got, {k: v for k, v in want.items() if k[0] == name}, z0)
            if path != plot:
                check_pattern_fields(name, records, reference.pattern_frequencies(path))
            for k, r in got.items():
                for column in SWEEP_HEADER[1:]:
                    if r[column] != figures[k][column]:
                        fail("sweep %s %s: %s %r, --figures %r" % (k, column, z0, r[column], figures[k][column]))
        if len(want) != 21 + 11 + 5 + 11 + 8 + 71 + 11 + 5:
            fail("z0 %g: %d frequencies with an impedance in the sweeps, not 143" % (z0, len(want)))


def check_pattern_fields(name, records, patterns):
    """Rows in frequency order; pattern fields empty exactly where the listing has no pattern."""
    mhz = [float(r["frequency_mhz"]) for r in records]
    if mhz != sorted(mhz):
        fail("%s: the sweep is not in frequency order: %s" % (name, mhz))
    for r in records:
        has_pattern = any(abs(float(r["frequency_mhz"]) - p) < 5e-4 for p in patterns)
        empty = all(r[c] == "" for c in SWEEP_HEADER[4:12])  # the pattern fields, not the source
        if has_pattern == empty or (has_pattern and r["max_dbi"] == ""):
            fail("%s %s: pattern fields %s, the listing %s a pattern there"
                 % (name, r["frequency_mhz"], [r[c] for c in SWEEP_HEADER[4:12]], "has" if has_pattern else "has no"))


def check_impedance_only(render, data, work):
    """A listing of XQ frequencies only: a sweep chart, but no pattern picture."""
    listing = os.path.join(data, "sweeps", "dipole_xq_11.out")
    run(render, ["--sweep", "-o", os.path.join(work, "xq.png"), listing], work)
    with open(os.path.join(work, "xq.png"), "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            fail("--sweep of an XQ listing wrote no PNG")
    p = run(render, ["-o", os.path.join(work, "bild.png"), listing], work, code=1)
    if "kein verwendbares Strahlungsdiagramm" not in p.stderr or os.path.exists(os.path.join(work, "bild.png")):
        fail("a picture of an XQ listing: %r" % p.stderr)


def main(render, data):
    for check in (check_figures, check_sweep, check_impedance_only):
        with tempfile.TemporaryDirectory() as work:
            check(render, data, work)
    if failures:
        print("%d failures" % len(failures), file=sys.stderr)
        return 1
    print("impedance figures agree with the listings")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
