#!/usr/bin/env python3
"""lobara-render on frequencies that are none and on runs of nulls, read with Python's json and csv.

    check_hostile_frequencies.py LOBARA_RENDER DATA_DIR

Every bad FR card (and RP cards of angles past float's range) goes into the deck
beside a copy of hostile/frequenz/sweep4.plt, every bad FREQUENCY line into a copy
of its listing. One batch of them all, with a
missing file and a run of nulls only among them, must give JSON that Python's
parser takes (no NaN, no Infinity), null where a frequency is none, the other
frequencies as they are, exit code 1, and the note on a set-aside deck once per
file; CSV, text, --list and the caption lines hold no number that is not finite.
"""

import csv
import io
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

BAD_CARDS = ["FR 0,4,0,0,1E999,0.1", "FR 0,4,0,0,14.0,1E999", "FR 1,4,0,0,1E300,1E200",
             "FR 0,4,0,0,-28,0.3", "FR 1,4,0,0,14,0", "FR 0,4,0,0,0,0", "FR 0,4,0,0,999999.85,0.1"]
BAD_ANGLES = ["RP 0,1,37,1000,60.0,0.0,1.0,1E999", "RP 0,37,1,1000,1E999,0.0,1E999,10.0"]
BAD_LINES = ["inf", "-inf", "nan", "1.0000E+999", "1e300", "1.0000E+06", "0.0", "-14", "1e-320",
             "1.4E+01.5", "1,4100E+01"]
NOT_FINITE = re.compile(r"inf|nan|\d{12}", re.IGNORECASE)

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


def run(render, args, cwd):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="de_DE.UTF-8")
    return subprocess.run([render] + args, cwd=cwd, env=env, capture_output=True, text=True)


def reject_constant(name):
    raise ValueError("not JSON: " + name)


def make_cases(data, work):
    base = os.path.join(data, "hostile", "frequenz")
    with open(os.path.join(base, "sweep4.nec")) as f:
        deck = f.read()
    with open(os.path.join(base, "sweep4.out")) as f:
        listing = f.read()
    decks, listings = [], []
    for i, card in enumerate(BAD_CARDS):
        name = "karte%d" % i
        with open(os.path.join(work, name + ".nec"), "w") as f:
            f.write(deck.replace("FR 0,4,0,0,14.0,0.1", card))
        shutil.copy(os.path.join(base, "sweep4.plt"), os.path.join(work, name + ".plt"))
        decks.append(name + ".plt")
    for i, card in enumerate(BAD_ANGLES):  # good frequencies, angles past float's range
        name = "winkel%d" % i
        with open(os.path.join(work, name + ".nec"), "w") as f:
            f.write(re.sub(r"^RP .*$", card, deck, flags=re.MULTILINE))
        shutil.copy(os.path.join(base, "sweep4.plt"), os.path.join(work, name + ".plt"))
        listings.append(name + ".plt")
    for i, value in enumerate(BAD_LINES):
        name = "zeile%d.out" % i
        with open(os.path.join(work, name), "w") as f:
            f.write(listing.replace("FREQUENCY : 1.4100E+01 MHz", "FREQUENCY : %s MHZ" % value))
        listings.append(name)
    for name in ("nullen.out", "teilnullen.out"):
        shutil.copy(os.path.join(base, name), work)
    return decks, listings


def check_json(render, work, decks, listings):
    files = decks[:2] + ["fehlt.out", "nullen.out"] + decks[2:] + listings + ["teilnullen.out"]
    p = run(render, ["--figures", "--format", "json"] + files, work)
    if p.returncode != 1:
        fail("a batch with a missing file and a run of nulls exits with %d" % p.returncode)
    try:
        records = json.loads(p.stdout, parse_constant=reject_constant)
    except ValueError as e:
        fail("--format json is no JSON: %s" % e)
        return
    by_file = {}
    for r in records:
        by_file.setdefault(r["file"], []).append(r["frequency_mhz"])
        for key, value in r.items():
            if isinstance(value, float) and not math.isfinite(value):
                fail("%s: %s is %r" % (r["file"], key, value))
        f = r["frequency_mhz"]
        if f is not None and not 0.001 <= f < 1e6:
            fail("%s: frequency_mhz %r" % (r["file"], f))
    for name in decks:
        if by_file.get(name) != [None] * 4:
            fail("%s: frequencies %r, not four without one" % (name, by_file.get(name)))
    for name in listings:
        expected = [14.0, 14.1, 14.2, 14.3] if name.startswith("winkel") else [14.0, None, 14.2, 14.3]
        if by_file.get(name) != expected:
            fail("%s: frequencies %r" % (name, by_file.get(name)))
    if "nullen.out" in by_file or by_file.get("teilnullen.out") != [14.0]:
        fail("runs of nulls give %r and %r" % (by_file.get("nullen.out"), by_file.get("teilnullen.out")))
    notes = [line for line in p.stderr.splitlines() if "Kartendatei" in line]
    if sorted(notes) != sorted("Die Kartendatei neben %s nennt eine Frequenz, die keine ist: die Tabellen sind "
                               "ohne sie gelesen, nach ihrer Reihenfolge nummeriert." % d for d in decks):
        fail("the deck notes are %r" % notes)
    if "Datei nullen.out enthält kein verwendbares Strahlungsdiagramm." not in p.stderr:
        fail("no message for the run of nulls: %r" % p.stderr)


def check_other_outputs(render, work, decks, listings):
    files = decks + listings + ["teilnullen.out"]
    p = run(render, ["--figures", "--format", "csv"] + files, work)
    for row in csv.DictReader(io.StringIO(p.stdout)):
        for key, value in row.items():
            if key not in ("file", "cuts", "polarisation", "polarisation_sense") and value != "" \
                    and not math.isfinite(float(value)):
                fail("CSV %s: %s is %r" % (row["file"], key, value))
    outputs = {"text": run(render, ["--figures"] + files, work),
               "--list": run(render, ["--list"] + files, work),
               "captions": run(render, ["-o", "bilder/", "--every-frequency"] + files, work)}
    for what, p in outputs.items():
        if p.returncode != 0:
            fail("%s exits with %d: %s" % (what, p.returncode, p.stderr))
        for line in p.stdout.splitlines():
            fields = line.split("\t")[1:]  # the file's name may hold anything
            if any(NOT_FINITE.search(f) for f in fields):
                fail("%s: %r" % (what, line))
    drawn = run(render, ["--figures", "-o", "bilder2/", "--every-frequency", decks[0]], work)
    if drawn.stderr.count("Kartendatei") != 1:
        fail("figures and pictures of one file say the note %d times" % drawn.stderr.count("Kartendatei"))


def check_list_of_nulls(render, work):
    p = run(render, ["--list", "nullen.out", "teilnullen.out"], work)
    lines = [line.split("\t") for line in p.stdout.splitlines()]
    marked = [(f[0], f[1]) for f in lines if f[-1] == "ausgelassen: nur Nullwerte"]
    if marked != [("nullen.out", "14.000 MHz"), ("nullen.out", "14.100 MHz"), ("teilnullen.out", "14.100 MHz")]:
        fail("--list marks %r" % marked)
    if p.returncode != 1:
        fail("--list of a run of nulls exits with %d" % p.returncode)


def main():
    render, data = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        decks, listings = make_cases(data, work)
        check_json(render, work, decks, listings)
        check_other_outputs(render, work, decks, listings)
        check_list_of_nulls(render, work)
    if failures:
        sys.exit(1)
    print("hostile frequencies: %d deck cards, %d listing lines, all outputs finite" % (len(BAD_CARDS), len(BAD_LINES)))


if __name__ == "__main__":
    main()
