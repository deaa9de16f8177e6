#!/usr/bin/env python3
"""lobara-render on MSI/Planet files, held against msi_reference.py's own reading.

    check_msi_figures.py LOBARA_RENDER DATA_DIR

The figures of every file in DATA_DIR/msi and the figures the file states must
agree with the reference within 0.01 dB and 0.05 degree; every file written
again with --format msi must hold the same cuts at the same gain within 0.01 dB.
A nec2c Yagi over ground written as MSI must hold the engine's own gains of
its azimuth and elevation tables at the file's angles (docs/msi.md) within 0.01 dB.
"""

import csv
import glob
import io
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures_reference as engine  # noqa: E402
import msi_reference as reference  # noqa: E402

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


def run(render, args):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="de_DE.UTF-8")
    p = subprocess.run([render] + args, env=env, capture_output=True, text=True)
    if p.returncode != 0:
        fail("%s exits with %d: %s" % (" ".join(args), p.returncode, p.stderr.strip()))
    return p.stdout


def close(got, want, tolerance):
    if want is None or want == "":
        return got == ""
    return got != "" and abs(float(got) - float(want)) <= tolerance


def gains(path):
    """Gain in dBi at each angle of each block of a file, by the reference's reading."""
    keys, blocks = reference.parse(path)
    g = reference.gain_dbi(keys) or 0.0
    return {b: [g - x for x in reference.whole_degrees(rows)] for b, rows in blocks.items()}


def engine_round_trip(render, data):
    """The H ring (theta fixed, phi rising counter-clockwise) at the file's angle 360 - phi; the
    elevation cut at phi 0 (theta from 90 down to -90 over the zenith) at 270 + theta."""
    listing = os.path.join(data, "nec2c", "yagi3_14_gnd.out")
    with tempfile.TemporaryDirectory() as out:
        written = os.path.join(out, "yagi.msi")
        run(render, ["-o", written, listing])
        if not os.path.exists(written):
            fail("%s not written as MSI" % listing)
            return
        at = gains(written)
    with open(listing, encoding="latin-1") as f:
        tables = list(engine.tables(f.read().splitlines()))
    lowest = max(max(g for _, _, g in rows) for _, rows, _ in tables) - 200
    checked = 0
    for _, rows, _ in tables:
        horizontal = len({r[0] for r in rows}) == 1
        for theta, phi, g in rows:
            if g <= lowest or (horizontal and phi == 360):
                continue
            block, angle = ("HORIZONTAL", (360 - round(phi)) % 360) if horizontal else \
                ("VERTICAL", (270 + round(theta)) % 360)
            checked += 1
            if abs(at[block][angle] - g) > 0.01:
                fail("%s: %s at %d holds %.2f dBi, the engine %.2f at theta %g phi %g"
                     % (listing, block, angle, at[block][angle], g, theta, phi))
    if checked < 500:
        fail("%s: only %d engine rows compared" % (listing, checked))


def main(render, data):
    files = sorted(glob.glob(os.path.join(data, "msi", "*")))
    files = [f for f in files if not f.endswith(".md")]
    got = {r["file"]: r for r in csv.DictReader(io.StringIO(run(render, ["--figures", "--format", "csv"] + files)))}
    for f in files:
        want = reference.figures(f)
        have = got.get(f)
        if have is None:
            fail("%s: no figures" % f)
            continue
        for name in reference.FIELDS[3:]:
            tolerance = 0.05 if "beamwidth" in name else 0.0 if name == "azimuth_deg" else 0.01
            if not close(have[name], want.get(name), tolerance):
                fail("%s: %s is %r, the reference %r" % (f, name, have[name], want.get(name)))
        if have["cuts"] != want["cuts"] or not close(have["frequency_mhz"], want["frequency_mhz"], 0.0005):
            fail("%s: cuts %s at %s MHz" % (f, have["cuts"], have["frequency_mhz"]))

    with tempfile.TemporaryDirectory() as out:
        run(render, ["--format", "msi", "-o", out] + files)
        for f in files:
            again = os.path.join(out, os.path.basename(f) + ".msi")
            if not os.path.exists(again):
                fail("%s not written as MSI" % f)
                continue
            before, after = gains(f), gains(again)
            if sorted(before) != sorted(after):
                fail("%s: blocks %s written as %s" % (f, sorted(before), sorted(after)))
                continue
            for block in before:
                worst = max(abs(a - b) for a, b in zip(before[block], after[block]))
                if worst > 0.01:
                    fail("%s: %s written again differs by %.3f dB" % (f, block, worst))
    engine_round_trip(render, data)
    print("%d files, %d failures" % (len(files), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
