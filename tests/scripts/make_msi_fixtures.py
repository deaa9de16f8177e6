#!/usr/bin/env python3
"""Writes the MSI/Planet pattern files of tests/data/msi: made-up antennas in the
format's variants (blanks or tabs, LF or CR LF, dBd or dBi, normalised or not,
a tilt, keys of their own), no maker's file. Python 3, standard library only.

    make_msi_fixtures.py tests/data/msi
"""

import math
import os
import sys


def signed(angle):
    """An angle of the file, 0..359, as -179..180."""
    return angle - 360 if angle > 180 else angle


def combine(*losses):
    """Losses of lobes in dB, added as powers."""
    return -10 * math.log10(sum(10 ** (-x / 10) for x in losses))


def lobe(offset, width, level=0.0, floor=40.0):
    return min(level + 12 * (offset / width) ** 2, floor)


def normalised(losses, extra=0.0):
    low = min(losses)
    return [x - low + extra for x in losses]


def sector_h(a):
    d = signed(a)
    return combine(lobe(d, 65), lobe(abs(d) - 180, 40, 27))


def sector_v(e):
    d = signed(e)
    return combine(lobe(d - 6, 7), lobe(d + 7, 5, 14), 35)


def flat_h(a):
    return combine(lobe(signed(a - 30), 90, floor=30), 24)


def flat_v(e):
    d = signed(e)
    return combine(lobe(d + 2, 20, floor=32), lobe(abs(d) - 178, 30, 19))


def omni_h(a):
    return 0.5 + 0.5 * math.cos(math.radians(3 * a))


def omni_v(e):
    d = math.radians(e)
    back = 0.3 if 90 < e < 270 else 0.0
    return min(-20 * math.log10(max(abs(math.cos(d)), 1e-9)), 38) + back


def rows(losses, form, sep, end):
    return "".join(form % (a, sep, x) + end for a, x in enumerate(losses))


def write(folder, name, text):
    with open(os.path.join(folder, name), "w", newline="") as f:
        f.write(text)


def main(folder):
    h = normalised([sector_h(a) for a in range(360)])
    v = normalised([sector_v(e) for e in range(360)])
    write(folder, "sektor_tilt6.msi",
          "NAME Sektor 65-7 T6\nMAKE Lobara-Test\nFREQUENCY 1850\nH_WIDTH 65\nV_WIDTH 7.2\n"
          "FRONT_TO_BACK 28\nGAIN 15.5\nTILT ELECTRICAL\nELECTRICAL_TILT 6\nPOLARIZATION +45\n"
          "PORT 1-2\noem_id XZ-17\nCOMMENT made up for the tests\n"
          "HORIZONTAL 360\n" + rows(h, "%d%s%.2f", " ", "\n")
          + "VERTICAL 360\n" + rows(v, "%d%s%.2f", " ", "\n"))

    h = normalised([flat_h(a) for a in range(360)], 0.8)
    v = normalised([flat_v(e) for e in range(360)], 0.8)
    write(folder, "flach_dbi.pln",
          "Name\tFlach 90\r\nFrequency\t2450 MHz\r\nH_Width\t90\r\nV_WIDTH\t20\r\nFRONT_TO_BACK\t24\r\n"
          "GAIN\t11.30 dBi\r\nTILT\tMECHANICAL -2\r\nCOMMENT\tnot normalised, beam 30 deg right, 2 deg up\r\n"
          "HORIZONTAL\t360\r\n" + rows(h, "%d.0%s%.3f", "\t", "\r\n")
          + "VERTICAL\t360\r\n" + rows(v, "%d.0%s%.3f", "\t", "\r\n"))

    h = [omni_h(a) for a in range(360)]
    v = normalised([omni_v(e) for e in range(360)])
    write(folder, "rundstrahler.txt",
          "NAME Rundstrahler\nFREQUENCY 145.5\nH_WIDTH\nGAIN 2\n\n"
          "HORIZONTAL 360\n" + rows(h, "%d%s%.2f", "  ", "  \n")
          + "\nVERTICAL 360\n" + rows(v, "%d%s%.2f", "  ", "  \n"))

    h = normalised([sector_h(a) for a in range(360)])
    write(folder, "nur_horizontal.msi",
          "NAME Nur H\nFREQUENCY 900\nGAIN 10 dBd\nHORIZONTAL 360\n" + rows(h, "%d%s%.2f", " ", "\n"))


if __name__ == "__main__":
    main(sys.argv[1])
