#!/usr/bin/env python3
"""lobara-render's beamwidth captions of engine output against figures_reference.py.

    check_render_captions.py LOBARA_RENDER DATA_DIR

For every engine listing of beams/ and runs/ at every frequency, and for the
plot files of beams/ beside their deck and alone, the H and V captions must
show the reference's -3 dB widths rounded to whole degrees (halves to even),
or a dash where the reference has none. beams/figures_expected.csv, the table
the window's test reads, must be what the reference prints now.
"""

import glob
import io
import os
import shutil
import subprocess
import sys
import tempfile
from contextlib import redirect_stdout

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures_reference as reference  # noqa: E402

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


def expected(width, before, after, dash):
    return dash if width is None else "%s %d%s" % (before, round(width), after)


def reference_captions(listing):
    """(H caption, V caption) for each frequency of a listing, in its order."""
    out = []
    for _, slot in reference.frequencies(listing):
        rec = reference.figures(slot)
        out.append((expected(rec.get("beamwidth_h_deg"), " H-Diagramm -3dB = ", "°", " H-Diagramm -3dB = –"),
                    expected(rec.get("beamwidth_v_deg"), "V-Diagramm -3dB = ", "° ", "V-Diagramm -3dB = – ")))
    return out


def render_captions(render, path, work):
    """(H caption, V caption) of each caption line, one per frequency."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    out = os.path.join(work, "bilder") + "/"
    p = subprocess.run([render, "--every-frequency", "-o", out, path], env=env, capture_output=True, text=True)
    if p.returncode != 0:
        fail("%s: exit %d: %s" % (path, p.returncode, p.stderr.strip()))
        return []
    shutil.rmtree(out)
    return [tuple(line.split("\t")[3:5]) for line in p.stdout.splitlines()]


def check(render, listing, shown_as, work):
    want = reference_captions(listing)
    got = render_captions(render, shown_as, work)
    if got != want:
        fail("%s: captions %s, the reference's widths %s" % (shown_as, got, want))


def check_table(data):
    beams = sorted(glob.glob(os.path.join(data, "beams", "*.out")))
    text = io.StringIO()
    with redirect_stdout(text):
        reference.main(beams)
    with open(os.path.join(data, "beams", "figures_expected.csv"), encoding="utf-8") as f:
        if f.read() != text.getvalue():
            fail("beams/figures_expected.csv is not what figures_reference.py prints")


def main(render, data):
    check_table(data)
    with tempfile.TemporaryDirectory() as work:
        for listing in sorted(glob.glob(os.path.join(data, "beams", "*.out"))
                              + glob.glob(os.path.join(data, "runs", "*.out"))):
            check(render, listing, listing, work)
        for listing in sorted(glob.glob(os.path.join(data, "beams", "*.out"))):
            plot = listing[:-4] + ".plt"
            check(render, listing, plot, work)
            alone = os.path.join(work, os.path.basename(plot))
            shutil.copy(plot, alone)
            check(render, listing, alone, work)
    if failures:
        print("%d failures" % len(failures), file=sys.stderr)
        return 1
    print("beamwidth captions of engine output agree with the reference's figures")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
