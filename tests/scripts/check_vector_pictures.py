#!/usr/bin/env python3
"""lobara-render's SVG and PDF pictures against its PNG of the same view.

    check_vector_pictures.py LOBARA_RENDER DATA_DIR

For patterns in each mode, with both planes, and with a comparison laid over
them, the SVG must hold shapes and text and no picture of pixels: every
stroke of a colour lands on the PNG's pixels of that colour (the traces'
points with their whole brush), and every PNG pixel of a colour outside the
labels lies on a shape of that colour; each text carries its width, within
its label's box. The captions lobara-render prints and the user's label must
be texts of the SVG and selectable text of the PDF (read through the PDF's
own ToUnicode maps). The frequency-response chart likewise holds its title
and curves. Each file is a few tens of kB.
"""

import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

failures = []
MAX_BYTES = 100_000
LABEL = 'Variante <2> & "neu"'  # what XML escapes, in a user's label


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


# --- PNG --------------------------------------------------------------------

def read_png(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            assert depth == 8 and colour in (2, 6), (depth, colour)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


# --- SVG --------------------------------------------------------------------

def colour_of(text):
    text = text.strip().lower()
    if text in ("black",):
        return (0, 0, 0)
    if text in ("white",):
        return (255, 255, 255)
    if text.startswith("#") and len(text) == 7:
        return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))
    return None


def numbers(text):
    return [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?(?:e-?\d+)?", text)]


def read_svg(path):
    """Shapes in drawing order, label boxes, texts, the tags used, and each
    text's start, width and content."""
    root = ET.parse(path).getroot()
    shapes, boxes, texts, tags, placed = [], [], [], set(), []

    def walk(node, inherited):
        style = dict(inherited)
        for key in ("stroke", "stroke-width", "fill", "stroke-dasharray"):
            if key in node.attrib:
                style[key] = node.attrib[key]
        tag = node.tag.split("}")[-1]
        tags.add(tag)
        stroke = colour_of(style.get("stroke", "none"))
        width = float(style.get("stroke-width", "1"))
        dash = numbers(style.get("stroke-dasharray", "")) if style.get("stroke-dasharray", "none") != "none" else []
        if tag == "polyline" and stroke:
            v = numbers(node.attrib["points"])
            shapes.append({"kind": "polyline", "colour": stroke, "width": width, "dash": dash,
                           "points": list(zip(v[0::2], v[1::2]))})
        elif tag == "circle" and stroke:
            shapes.append({"kind": "circle", "colour": stroke, "width": width,
                           "centre": (float(node.attrib["cx"]), float(node.attrib["cy"])),
                           "r": float(node.attrib["r"])})
        elif tag == "rect":
            box = [float(node.attrib[k]) for k in ("x", "y", "width", "height")]
            if colour_of(style.get("fill", "none")) == (255, 255, 255):
                boxes.append(box)
            elif colour_of(style.get("fill", "none")):
                shapes.append({"kind": "area", "colour": colour_of(style["fill"]), "box": box})
        elif tag == "text":
            texts.append("".join(node.itertext()))
            placed.append((float(node.attrib["x"]), float(node.attrib["y"]), float(node.attrib.get("textLength", -1)),
                           texts[-1]))
        for child in node:
            walk(child, style)

    walk(root, {})
    return shapes, boxes[1:], texts, tags, placed  # the first white box is the background


def dash_pixels(shape):
    """The pixels of an axis-parallel dashed stroke of width 1."""
    on, off = shape["dash"][0], shape["dash"][1]
    out = []
    for (x1, y1), (x2, y2) in zip(shape["points"], shape["points"][1:]):
        if y1 == y2:
            x = x1
            while x < x2:
                out.append((int(x), int(math.floor(y1))))
                x += on + off
        else:
            y = y1
            while y < y2:
                out.append((int(math.floor(x1)), int(y)))
                y += on + off
    return out


def segment_distance(px, py, a, b):
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0, min(1, ((px - x1) * dx + (py - y1) * dy) / length))
    return math.hypot(px - (x1 + t * dx), py - (y1 + t * dy))


def check_against_png(name, shapes, boxes, png):
    width, height, rows = png

    def in_label(x, y):
        return any(bx <= x < bx + bw and by <= y < by + bh for bx, by, bw, bh in boxes)

    drawn = {s["colour"] for s in shapes}

    def pixel(x, y):
        return rows[y][x] if 0 <= x < width and 0 <= y < height else None

    # Each trace point with the whole brush around it, and each pixel of a
    # dotted grid line, on pixels of its colour, or of a colour drawn over it
    # (where traces meet, at the centre, where a grid line meets a circle).
    for colour in sorted(drawn):
        exact = covered = 0
        for s in (s for s in shapes if s["colour"] == colour and s["kind"] == "polyline"):
            w = int(s["width"])
            if s["dash"]:
                spots = [(x, y, 1) for x, y in dash_pixels(s)]
            elif w == 2:
                spots = [(int(round(x - w / 2)), int(round(y - w / 2)), w) for x, y in s["points"]]
            else:
                continue
            for x, y, w in spots:
                block = [(x + i, y + j) for i in range(w) for j in range(w)]
                block = [pixel(i, j) for i, j in block if pixel(i, j) is not None and not in_label(i, j)]
                if not block:
                    continue
                if all(p == colour for p in block):
                    exact += 1
                elif all(p in drawn for p in block):
                    covered += 1
                else:
                    fail("%s: stroke of %s at %d,%d lies on %s in the PNG" % (name, colour, x, y, block))
                    return
        if exact + covered and exact < 0.6 * (exact + covered):
            fail("%s: %d of %d points of %s covered by other colours" % (name, covered, exact + covered, colour))

    # Each PNG pixel of a drawn colour on a shape of that colour.
    for colour in sorted(drawn):
        mine = [s for s in shapes if s["colour"] == colour]
        dashed = {p for s in mine if s["kind"] == "polyline" and s["dash"] for p in dash_pixels(s)}
        cell = 16
        buckets = {}
        for s in mine:
            if s["kind"] != "polyline" or s["dash"]:
                continue
            for a, b in zip(s["points"], s["points"][1:]):
                reach = s["width"] / 2 + 1
                for cx in range(int((min(a[0], b[0]) - reach) // cell), int((max(a[0], b[0]) + reach) // cell) + 1):
                    for cy in range(int((min(a[1], b[1]) - reach) // cell),
                                    int((max(a[1], b[1]) + reach) // cell) + 1):
                        buckets.setdefault((cx, cy), []).append((a, b, reach))
        circles = [s for s in mine if s["kind"] == "circle"]
        areas = [s["box"] for s in mine if s["kind"] == "area"]
        seen = 0
        for y in range(height):
            for x in range(width):
                if rows[y][x] != colour or in_label(x, y):
                    continue
                seen += 1
                cx, cy = x + 0.5, y + 0.5
                if (x, y) in dashed:
                    continue
                if any(abs(math.hypot(cx - c["centre"][0], cy - c["centre"][1]) - c["r"]) <= c["width"] / 2 + 1
                       for c in circles):
                    continue
                if any(bx <= x < bx + bw and by <= y < by + bh for bx, by, bw, bh in areas):
                    continue
                if any(segment_distance(cx, cy, a, b) <= reach
                       for a, b, reach in buckets.get((int(cx // cell), int(cy // cell)), [])):
                    continue
                fail("%s: PNG pixel %d,%d of %s lies on no shape of that colour" % (name, x, y, colour))
                return
        if seen == 0:
            fail("%s: the PNG has no pixel of %s" % (name, colour))


# --- PDF --------------------------------------------------------------------

def pdf_objects(data):
    """Object number -> (dictionary text, decoded stream or None)."""
    objects = {}
    for m in re.finditer(rb"(\d+) 0 obj\s*(.*?)endobj", data, re.S):
        body, stream = m.group(2), None
        s = re.search(rb"stream\r?\n", body)
        if s:
            raw = body[s.end():body.rindex(b"endstream")]
            stream = zlib.decompress(raw) if b"/FlateDecode" in body[:s.start()] else raw
            body = body[:s.start()]
        objects[int(m.group(1))] = (body, stream)
    return objects


def unicode_map(cmap):
    out = {}
    for block in re.findall(rb"beginbfchar(.*?)endbfchar", cmap, re.S):
        for src, dst in re.findall(rb"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>", block):
            out[int(src, 16)] = bytes.fromhex(dst.decode()).decode("utf-16-be")
    for block in re.findall(rb"beginbfrange(.*?)endbfrange", cmap, re.S):
        for lo, hi, dst in re.findall(rb"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(\[[^\]]*\]|<[0-9A-Fa-f]+>)", block):
            lo, hi = int(lo, 16), int(hi, 16)
            if dst.startswith(b"["):
                for i, d in enumerate(re.findall(rb"<([0-9A-Fa-f]+)>", dst)):
                    out[lo + i] = bytes.fromhex(d.decode()).decode("utf-16-be")
            else:
                first = int(dst[1:-1], 16)
                for code in range(lo, hi + 1):
                    out[code] = chr(first + code - lo)
    return out


def pdf_text(path):
    """The text a viewer selects: every shown string through its font's ToUnicode map."""
    data = open(path, "rb").read()
    objects = pdf_objects(data)
    fonts = {}
    for body, _ in objects.values():
        for name, number in re.findall(rb"/(F\d+) (\d+) 0 R", body):
            font = objects.get(int(number), (b"", None))[0]
            to_unicode = re.search(rb"/ToUnicode (\d+) 0 R", font)
            if to_unicode:
                fonts[name.decode()] = unicode_map(objects[int(to_unicode.group(1))][1])
    text, images = [], b"/Subtype /Image" in data
    for body, stream in objects.values():
        if stream is None or b"BT" not in stream:
            continue
        font = {}
        for m in re.finditer(rb"/(F\d+) [\d.]+ Tf|<([0-9A-Fa-f]*)> Tj|(ET)", stream):
            if m.group(1):
                font = fonts.get(m.group(1).decode(), {})
            elif m.group(3):
                text.append("\n")
            else:
                code = m.group(2).decode()
                for i in range(0, len(code), 4):
                    text.append(font.get(int(code[i:i + 4], 16), "\ufffd"))
    return "".join(text), images


# --- the checks -------------------------------------------------------------

def squeeze(text):
    return re.sub(r"\s+", "", text)


def render(program, args, env):
    p = subprocess.run([program] + args, env=env, capture_output=True, text=True)
    if p.returncode != 0:
        fail("%s: exit %d: %s" % (" ".join(args), p.returncode, p.stderr.strip()))
    return p.stdout


def check_sizes_and_raster(name, svg, pdf, tags, pdf_images):
    for path in (svg, pdf):
        size = os.path.getsize(path)
        if not 1000 < size < MAX_BYTES:
            fail("%s: %s has %d bytes" % (name, os.path.basename(path), size))
    if "image" in tags:
        fail("%s: the SVG holds an image" % name)
    if pdf_images:
        fail("%s: the PDF holds an image" % name)


def check_pattern(program, data, name, args, work, env, label=None):
    base = os.path.join(work, name)
    lines = {fmt: render(program, args + ["-o", base + "." + fmt, os.path.join(data, "nec81/yagi3_14_fs361.out")],
                         env) for fmt in ("png", "svg", "pdf")}
    if len(set(lines.values())) != 1:
        fail("%s: the caption lines differ between formats" % name)
    captions = [c for c in lines["png"].rstrip("\n").split("\t")[1:] if c.strip()] + ([label] if label else [])
    shapes, boxes, texts, tags, placed = read_svg(base + ".svg")
    text, images = pdf_text(base + ".pdf")
    check_sizes_and_raster(name, base + ".svg", base + ".pdf", tags, images)
    for caption in captions:
        if caption.strip() not in (t.strip() for t in texts):
            fail("%s: caption %r is no text of the SVG" % (name, caption))
        if squeeze(caption) not in squeeze(text):
            fail("%s: caption %r is not in the PDF's text" % (name, caption))
    # Each text carries its width, and fits the label box it lies in.
    for x, y, length, content in placed:
        holders = [b for b in boxes if b[0] - 0.5 <= x and b[1] <= y <= b[1] + b[3]]
        if length <= 0:
            fail("%s: text %r has no width" % (name, content))
        elif not any(x + length <= bx + bw + 1 for bx, _, bw, _ in holders):
            fail("%s: text %r of width %.1f at %.1f is wider than its label" % (name, content, length, x))
    traces = [s for s in shapes if s["kind"] == "polyline" and s["width"] == 2]
    if sum(len(s["points"]) for s in traces) < 100:
        fail("%s: the SVG's traces have %d points" % (name, sum(len(s["points"]) for s in traces)))
    check_against_png(name, shapes, boxes, read_png(base + ".png"))


def check_sweep(program, data, work, env):
    base = os.path.join(work, "sweep")
    listing = os.path.join(data, "runs/yagi3_sweep_gnd.out")
    for fmt in ("svg", "pdf"):
        render(program, ["--sweep", "-o", base + "." + fmt, listing], env)
    _, _, texts, tags, _ = read_svg(base + ".svg")
    text, images = pdf_text(base + ".pdf")
    check_sizes_and_raster("sweep", base + ".svg", base + ".pdf", tags, images)
    title = "Frequenzgang: yagi3_sweep_gnd.out"
    if title not in texts:
        fail("sweep: the SVG has no title %r" % title)
    if squeeze(title) not in squeeze(text):
        fail("sweep: the PDF's text has no title %r" % title)
    if "polyline" not in tags and "path" not in tags:
        fail("sweep: the SVG has no curves")


def main():
    program, data = sys.argv[1], sys.argv[2]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    compare = os.path.join(data, "nec81/yagi3_14_gnd.out")
    views = {
        "polar": ["--plane", "hv"],
        "offset": ["--mode", "polar-offset", "--plane", "hv"],
        "cartesian": ["--mode", "cartesian", "--plane", "hv"],
        "comparison": ["--compare", compare, "--label", LABEL],
    }
    with tempfile.TemporaryDirectory() as work:
        for name, args in views.items():
            check_pattern(program, data, name, args, work, env, LABEL if "--label" in args else None)
        check_sweep(program, data, work, env)
    if failures:
        sys.exit(1)
    print("vector pictures: %d views and the sweep chart match their PNG" % len(views))


if __name__ == "__main__":
    main()
