#!/usr/bin/env python3
"""The feed-point impedance and SWR of each frequency of a NEC-2 engine listing,
read with Python's standard library alone.

    impedance_reference.py [--z0 OHM] LISTING...

prints CSV: file, frequency_mhz, impedance_r_ohm, impedance_x_ohm, swr. Per
frequency (the last "FREQUENCY :" line before it) the first "ANTENNA INPUT
PARAMETERS" table whose first data row has eleven numbers and a resistance
above zero gives R and X (its seventh and eighth number); the engine repeats
the block for every FR card.
"""

import csv
import re
import sys

NUMBER = re.compile(r"^[-+]?(\d+\.?\d*|\.\d+)([Ee][-+]?\d+)?$")
FREQUENCY = re.compile(r"FREQUENCY :\s*(\S+)\s*MHZ", re.IGNORECASE)


def frequency(field):
    """The MHz a FREQUENCY line names: a whole number from 0.001 to below 1e6, else None."""
    if not NUMBER.match(field):
        return None
    mhz = float(field)
    return mhz if 0.001 <= mhz < 1e6 else None


def impedances(path):
    """{frequency in MHz: (R, X)} of one listing, in the listing's order."""
    out = {}
    mhz = None
    with open(path, encoding="latin-1") as f:
        lines = f.read().split("\n")
    for i, line in enumerate(lines):
        m = FREQUENCY.search(line)
        if m:
            mhz = frequency(m.group(1))
            continue
        if "ANTENNA INPUT PARAMETERS" not in line or mhz is None:
            continue
        # two header lines, then the row of the first source
        row = lines[i + 3].split() if i + 3 < len(lines) else []
        if len(row) < 11 or not all(NUMBER.match(x) for x in row[:11]):
            continue
        r, x = float(row[6]), float(row[7])
        if r > 0 and mhz not in out:
            out[mhz] = (r, x)
    return out


def pattern_frequencies(path):
    """The frequencies in MHz of a listing that have a "RADIATION PATTERNS" table."""
    out = set()
    mhz = None
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = FREQUENCY.search(line)
            if m:
                mhz = frequency(m.group(1))
            elif "RADIATION PATTERNS" in line and mhz is not None:
                out.add(mhz)
    return out


def swr(r, x, z0):
    gamma = abs((complex(r, x) - z0) / (complex(r, x) + z0))
    if gamma >= 1:
        return None
    s = (1 + gamma) / (1 - gamma)
    return None if round(s * 1000) > 99999 else s


def main(args):
    z0 = 50.0
    if args[:1] == ["--z0"]:
        z0, args = float(args[1]), args[2:]
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(["file", "frequency_mhz", "impedance_r_ohm", "impedance_x_ohm", "swr"])
    for path in args:
        for mhz, (r, x) in impedances(path).items():
            s = swr(r, x, z0)
            out.writerow([path, "%.3f" % mhz, "%.2f" % r, "%.2f" % x, "" if s is None else "%.3f" % s])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
