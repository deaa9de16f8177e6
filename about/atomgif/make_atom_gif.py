#!/usr/bin/env python3
"""Writes atom.gif, the animation of the about window: a nucleus with three
electrons on tilted orbits, 12 full frames of 98 x 56 pixels (with the
one-pixel border of its frame 100 x 58), each with a graphic control extension.

Run from anywhere:  python3 about/atomgif/make_atom_gif.py   (needs ImageMagick's convert)
"""
import math
import pathlib
import subprocess

WIDTH, HEIGHT = 98, 56
CX, CY = 49, 28
FRAMES = 12
ORBITS = ((0, 0.0), (30, 0.25), (-30, 0.6))  # tilt of each orbit (degrees), phase of its electron
A, B = 42, 11                      # semi-axes of an orbit
ORBIT_COLOUR = "#3050a0"
ELECTRON_COLOUR = "#0060ff"
NUCLEUS = (("#c00000", -3, -2), ("#808080", 3, -2), ("#808080", -3, 3), ("#c00000", 3, 3), ("#e03030", 0, 0))


def electron(tilt, t):
    x, y = A * math.cos(t), B * math.sin(t)
    c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
    return CX + x * c - y * s, CY + x * s + y * c


def frame(k):
    draw = [f"fill none stroke {ORBIT_COLOUR} stroke-width 1"]
    for tilt, _ in ORBITS:
        draw.append(f"push graphic-context translate {CX},{CY} rotate {tilt} "
                    f"ellipse 0,0 {A},{B} 0,360 pop graphic-context")
    draw.append("stroke none")
    for colour, dx, dy in NUCLEUS:
        draw.append(f"fill {colour} circle {CX + dx},{CY + dy} {CX + dx + 3},{CY + dy}")
    for tilt, phase in ORBITS:
        t = 2 * math.pi * (k / FRAMES + phase)
        x, y = electron(tilt, t)
        draw.append(f"fill {ELECTRON_COLOUR} circle {x:.1f},{y:.1f} {x + 2.5:.1f},{y:.1f}")
    return ["(", "-size", f"{WIDTH}x{HEIGHT}", "xc:white", "+antialias", "-draw", " ".join(draw), ")"]


def main():
    out = pathlib.Path(__file__).with_name("atom.gif")
    args = ["convert", "-delay", "10", "-loop", "0", "-dispose", "none"]
    for k in range(FRAMES):
        args += frame(k)
    args += ["+map", "-strip", f"gif:{out}"]
    subprocess.run(args, check=True)
    data = out.read_bytes()
    # The about window splits the file at these bytes: there must be one per frame.
    markers = data.count(b"\x00\x21\xf9")
    if markers != FRAMES:
        raise SystemExit(f"{out}: {markers} frame markers, expected {FRAMES}")
    print(f"{out}: {len(data)} bytes, {FRAMES} frames")


if __name__ == "__main__":
    main()
