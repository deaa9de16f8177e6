#!/usr/bin/env python3
"""lobara-render --figures and its CSV pattern export, read with Python's own csv and json.

    check_render_figures.py LOBARA_RENDER DATA_DIR

The figures of every committed engine run at every frequency must agree with
figures_reference.py's numbers (figures_expected.csv) within 0.05 dB and 0.1
degree; text, CSV and JSON must hold the same numbers; --figures alone draws
nothing; -o FILE.csv writes the pattern as the engine gave it.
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
import figures_reference as reference  # noqa: E402

FIGURES = reference.FIELDS[3:]
TEXT_LABELS = {"max_dbi": ("Gewinn", " dBi"), "max_dbd": ("Gewinn", " dBd"), "azimuth_deg": ("Azimut", "°"),
               "bearing_deg": ("Peilung", "°"),
               "takeoff_deg": ("Erhebung", "°"), "fb_db": ("F/B", " dB"), "fr_db": ("F/R", " dB"),
               "beamwidth_h_deg": ("Breite H", "°"), "beamwidth_v_deg": ("Breite V", "°"),
               "lower_elevation_deg": ("V unten", "°"), "upper_elevation_deg": ("V oben", "°"),
               "sidelobe_h_db": ("Nebenkeule H", " dB"), "sidelobe_v_db": ("Nebenkeule V", " dB"),
               "h_cut_elevation_deg": ("H-Schnitt", "°"), "v_cut_azimuth_deg": ("V-Schnitt", "°")}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


def run(render, args, cwd):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="de_DE.UTF-8")
    p = subprocess.run([render] + args, cwd=cwd, env=env, capture_output=True, text=True)
    if p.returncode != 0:
        fail("%s exits with %d: %s" % (" ".join(args), p.returncode, p.stderr.strip()))
    return p.stdout


def number(text):
    return None if text in ("", None) else float(text)


def key(record):
    return os.path.basename(record["file"]), record["frequency_mhz"] or ""


def from_csv(text):
    return {key(r): r for r in csv.DictReader(io.StringIO(text))}


def from_json(text):
    out = {}
    for r in json.loads(text):
        freq = r["frequency_mhz"]
        out[key(dict(r, frequency_mhz="" if freq is None else "%.3f" % freq))] = {
            k: ("" if v is None else str(v)) for k, v in r.items()}
    return out


def from_text(text):
    out = {}
    for line in text.splitlines():
        parts = line.split("\t")
        rec = {"file": parts[0], "frequency_mhz": parts[1].replace(" MHz", ""), "cuts": parts[2]}
        for name, field in zip(FIGURES, parts[3:]):
            label, unit = TEXT_LABELS[name]
            if not field.startswith(label):
                fail("text field %r is not %s" % (field, label))
            value = field[len(label):].strip()
            rec[name] = value[:-len(unit.strip())].strip() if value else ""
        out[key(rec)] = rec
    return out


def compare(name, got, want, tolerance, fields=FIGURES):
    for k in sorted(set(got) | set(want)):
        if k not in got or k not in want:
            fail("%s: record %s only in %s" % (name, k, "expected" if k in want else "output"))
            continue
        if got[k]["cuts"] != want[k]["cuts"]:
            fail("%s %s: cuts %s, expected %s" % (name, k, got[k]["cuts"], want[k]["cuts"]))
        for f in fields:
            a, b = number(got[k][f]), number(want[k][f])
            limit = tolerance(f)
            if (a is None) != (b is None) or (a is not None and abs(a - b) > limit):
                fail("%s %s %s: %s, expected %s" % (name, k, f, got[k][f], want[k][f]))


def engine_tolerance(field):
    return 0.1 if field.endswith("_deg") else 0.05


def check_figures(render, data, work):
    """The engine runs, and the 3-D tables cut through their maximum."""
    for folder in ("runs", "grids", "zenith"):
        check_figures_of(render, os.path.join(data, folder), work)


def check_figures_of(render, folder, work):
    runs = sorted(glob.glob(os.path.join(folder, "*.out")))
    with open(os.path.join(folder, "figures_expected.csv"), encoding="utf-8") as f:
        expected = from_csv(f.read())
    as_csv = from_csv(run(render, ["--figures", "--format", "csv"] + runs, work))
    compare("csv", as_csv, expected, engine_tolerance)
    compare("json", from_json(run(render, ["--figures", "--format", "json"] + runs, work)), as_csv,
            lambda f: 1e-9)
    compare("text", from_text(run(render, ["--figures"] + runs, work)), as_csv, lambda f: 1e-9)
    if os.listdir(work):
        fail("--figures alone wrote %s" % os.listdir(work))


def check_chosen_cuts(render, data, work):
    """--elevation and --azimuth put the cuts of 3-D tables on the nearest ring and
    plane, in the figures and in the pattern CSV; true cuts stay."""
    files = sorted(glob.glob(os.path.join(data, "grids", "*.out")))
    for elevation, azimuth in ((30, 90), (4, 183), (-20, -45)):
        chosen = ["--elevation", str(elevation), "--azimuth", str(azimuth)]
        stream = io.StringIO()
        reference.main(files, elevation, azimuth, stream)
        got = from_csv(run(render, chosen + ["--figures", "--format", "csv"] + files, work))
        compare("chosen %s" % chosen, got, from_csv(stream.getvalue()), engine_tolerance)
        for grid in ("grid_coarse10_gnd", "grid_sphere_fs", "grid_hemi_back_gnd"):
            pattern_rows(render, os.path.join(data, "grids", grid + ".out"), work, chosen, (elevation, azimuth))


def check_odd_names_and_nec81(render, data, work):
    """A file name that CSV must quote and JSON escape comes back whole; a
    NEC81 listing has no frequency and gives the figures of the same antenna's
    engine run at its frequency."""
    odd = os.path.join(work, 'Yagi, "neu" ü.out')
    with open(os.path.join(data, "runs", "dipole_azimuth_only.out"), "rb") as src, open(odd, "wb") as dst:
        dst.write(src.read())
    nec81 = os.path.join(data, "nec81", "yagi3_14_gnd.out")
    args = ["--figures", "--format"]
    rows = list(csv.DictReader(io.StringIO(run(render, args + ["csv", odd, nec81], work))))
    objects = json.loads(run(render, args + ["json", odd, nec81], work))
    if [r["file"] for r in rows] != [odd, nec81] or [o["file"] for o in objects] != [odd, nec81]:
        fail("file names do not come back whole: %s %s" % ([r["file"] for r in rows], [o["file"] for o in objects]))
        return
    if rows[1]["frequency_mhz"] != "" or objects[1]["frequency_mhz"] is not None or rows[1]["cuts"] != "H+V":
        fail("a NEC81 listing gives frequency %r, cuts %r" % (rows[1]["frequency_mhz"], rows[1]["cuts"]))
    with open(os.path.join(data, "runs", "figures_expected.csv"), encoding="utf-8") as f:
        engine = from_csv(f.read())[("yagi3_sweep_gnd_2fr.out", "14.150")]
    # A NEC81 listing does not say where its cuts lie.
    where = ("h_cut_elevation_deg", "v_cut_azimuth_deg")
    compare("nec81", {"yagi3": rows[1]}, {"yagi3": engine}, engine_tolerance,
            [f for f in FIGURES if f not in where])
    if any(rows[1][f] for f in where):
        fail("a NEC81 listing names where its cuts lie")


def read_pattern_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    return rows[0], rows[1:]


def pattern_rows(render, run_file, work, options=(), choice=(None, None)):
    """The pattern CSV of the file's first frequency, held against the reference."""
    target = os.path.join(work, "muster.csv")
    run(render, list(options) + ["-o", target, run_file], work)
    header, rows = read_pattern_csv(target)
    if header != ["Winkel", "H dBi", "V dBi"]:
        fail("pattern CSV header %s" % header)
    if [int(r[0]) for r in rows] != list(range(361)):
        fail("pattern CSV rows are not the degrees 0 to 360")
    _, slot = reference.frequencies(run_file, *choice)[0]
    circle = not slot["ground"]
    for degree, row in enumerate(rows):
        # over ground V holds elevations 0..180, then their mirror image
        for name, got, want in (("H", row[1], slot["H"][degree]),
                                ("V", row[2], slot["V"][degree if circle else min(degree, 360 - degree)])):
            g = number(got)
            if (g is None) != (want is None) or (g is not None and abs(g - want) > 0.0051):
                fail("pattern CSV %s of %s at %d: %s, engine %s" % (name, os.path.basename(run_file), degree,
                                                                  got, want))
    return rows


def check_pattern_csv(render, data, work):
    run_file = os.path.join(data, "runs", "yagi3_sweep_gnd_2fr.out")
    main_rows = pattern_rows(render, run_file, work)
    for grid in ("grid_sphere_gnd", "grid_hemi_back_gnd", "grid_sphere_fs", "grid_rings_gnd"):
        pattern_rows(render, os.path.join(data, "grids", grid + ".out"), work)

    one_cut = os.path.join(data, "runs", "dipole_azimuth_only.out")
    folder = os.path.join(work, "tabellen")
    run(render, ["--format", "csv", "--compare", run_file, "-o", folder + "/", one_cut], work)
    header, rows = read_pattern_csv(os.path.join(folder, "dipole_azimuth_only.out.csv"))
    if header != ["Winkel", "H dBi", "V dBi", "Vergleich H dBi", "Vergleich V dBi"]:
        fail("comparison CSV header %s" % header)
    if any(r[2] != "" for r in rows) or any(r[1] == "" for r in rows):
        fail("a file with an azimuth cut alone gives V gains or lacks H gains")
    # The comparison holds no 14.2 MHz, so it is shown at its first frequency.
    if [r[3:] for r in rows] != [r[1:] for r in main_rows]:
        fail("the comparison columns are not the comparison file's pattern")


def check_north(render, data, work):
    """--north x turns the compass bearing of every record a quarter; NEC's
    azimuth and every other figure stay."""
    runs = sorted(glob.glob(os.path.join(data, "runs", "*.out"))) + sorted(glob.glob(os.path.join(data, "beams", "*.out")))
    as_y = from_csv(run(render, ["--figures", "--format", "csv"] + runs, work))
    as_x = from_csv(run(render, ["--figures", "--format", "csv", "--north", "x"] + runs, work))
    compare("--north x", as_x, as_y, lambda f: 1e-9, [f for f in FIGURES if f != "bearing_deg"])
    for k, rec in as_x.items():
        phi = number(rec["azimuth_deg"])
        want = "" if phi is None else "%d" % reference.compass_bearing(phi, "x")
        if rec["bearing_deg"] != want:
            fail("--north x %s: bearing %s for azimuth %s, expected %s" % (k, rec["bearing_deg"], phi, want))


def main(render, data):
    for check in (check_figures, check_chosen_cuts, check_odd_names_and_nec81, check_pattern_csv, check_north):
        with tempfile.TemporaryDirectory() as work:
            check(render, data, work)
    if failures:
        print("%d failures" % len(failures), file=sys.stderr)
        return 1
    print("figures and pattern CSV agree with the engine's numbers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
