#!/usr/bin/env python3
"""Holds lobara-render's --source against every source row of the listings' input parameters.

    check_sources.py LOBARA_RENDER DATA_FOLDER

This script reads, per frequency, every row of the first "ANTENNA INPUT PARAMETERS" block
(tag, segment, R and X: the first, second, seventh and eighth number). `--figures` without
--source names the first row's source; `--source N` and `--source TAG/SEGMENT` give that
row's R and X and name it; a source the run lacks exits 2 and names the sources it has.
Standard library only.
"""

import json
import os
import re
import subprocess
import sys

NUMBER = re.compile(r"^[-+]?(\d+\.?\d*|\.\d+)([Ee][-+]?\d+)?$")
FREQUENCY = re.compile(r"FREQUENCY :\s*(\S+)\s*MHZ", re.IGNORECASE)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def sources(path):
    """{MHz: [(tag, segment, R, X)]} of the first block of each frequency."""
    out, mhz = {}, None
    with open(path, encoding="latin-1") as f:
        lines = f.read().split("\n")
    for i, line in enumerate(lines):
        m = FREQUENCY.search(line)
        if m:
            mhz = float(m.group(1))
        if "ANTENNA INPUT PARAMETERS" not in line or mhz is None or mhz in out:
            continue
        rows = []
        for row in lines[i + 3:]:
            fields = row.split()
            if len(fields) < 11 or not all(NUMBER.match(x) for x in fields[:11]):
                break
            rows.append((int(fields[0]), int(fields[1]), float(fields[6]), float(fields[7])))
        out[mhz] = rows
    return out


def figures(render, args, code=0):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    p = subprocess.run([render, "--figures", "--format", "json"] + args, env=env, capture_output=True, text=True)
    if p.returncode != code:
        fail("%s exits with %d, not %d: %s" % (" ".join(args), p.returncode, code, p.stderr))
    return p


def main():
    render, data = sys.argv[1], sys.argv[2]
    listing = os.path.join(data, "sweeps", "two_sources_5.out")
    want = sources(listing)
    if len(want) != 5 or any(len(rows) != 2 for rows in want.values()):
        fail("the two-source listing reads as %s" % want)
    first = want[min(want)]
    for option, k in (([], 0), (["--source", "1"], 0), (["--source", "2"], 1),
                      (["--source", "%d/%d" % first[1][:2]], 1)):
        records = json.loads(figures(render, option + [listing]).stdout)
        for r in records:
            tag, segment, res, rea = want[r["frequency_mhz"]][k]
            if (r["source_tag"], r["source_segment"]) != (tag, segment) \
                    or abs(r["impedance_r_ohm"] - res) > 0.005 or abs(r["impedance_x_ohm"] - rea) > 0.005:
                fail("%s at %s MHz: %s, the listing %s" % (option, r["frequency_mhz"], r, want[r["frequency_mhz"]][k]))
    named = "1 (%d/%d), 2 (%d/%d)" % (first[0][:2] + first[1][:2])
    for bad in ("3", "9/9", "zwei"):
        p = figures(render, ["--source", bad, listing], code=2)
        if p.stdout.strip() not in ("[\n]", "[]") or named not in p.stderr:
            fail("--source %s: %r, %r" % (bad, p.stdout, p.stderr))
    print("ok")


if __name__ == "__main__":
    main()
