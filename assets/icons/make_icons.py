#!/usr/bin/env python3
"""Makes the icons of the three programs: one drawing, a rounded tile in the
program's own colour carrying its emblem, written as SVG and rendered to PNG
at the usual sizes of the desktop's icon theme.

    python3 assets/icons/make_icons.py    (needs rsvg-convert: librsvg2-bin)

It writes hicolor/scalable/apps/PROGRAM.svg and
hicolor/NxN/apps/PROGRAM.png beside itself, laid out as they are installed
under share/icons, and the window icons' pixels: window/PROGRAM-N.rgba, the
PNG's pixels as they are (RGBA, 8 bits each, rows top to bottom), which a
program takes without decoding an image file while it starts. The outputs
are committed, so a build needs no converter; run it again only to change
the drawing.
"""
import os
import struct
import subprocess
import sys
import zlib

SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
# The sizes compiled into the programs for their windows
# (cmake/programicons.cmake, widgets/programicon.h).
WINDOW_SIZES = [16, 22, 24, 32, 48, 64]
HERE = os.path.dirname(os.path.abspath(__file__))

# The tile every program wears: (top colour, bottom colour, edge colour).
TILES = {
    "lyredit": ("#2f7be0", "#143f8c", "#0d2f6e"),
    "lyrimport": ("#34a865", "#1a6b3a", "#10502a"),
    "penmark": ("#8a5ad6", "#4b2a8e", "#361d6b"),
}


def tile(program):
    top, bottom, edge = TILES[program]
    return f"""  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{top}"/>
      <stop offset="1" stop-color="{bottom}"/>
    </linearGradient>
  </defs>
  <rect x="3" y="3" width="58" height="58" rx="12" fill="url(#tile)" stroke="{edge}" stroke-width="2"/>
  <rect x="6" y="5" width="52" height="24" rx="10" fill="#ffffff" opacity="0.10"/>
"""


def note(x, y, scale, colour):
    """An eighth note whose head centre is at (x, y)."""
    s = scale
    return (
        f'  <ellipse cx="{x}" cy="{y}" rx="{7 * s}" ry="{5 * s}" fill="{colour}" '
        f'transform="rotate(-20 {x} {y})"/>\n'
        f'  <rect x="{x + 5 * s}" y="{y - 21 * s}" width="{3.5 * s}" height="{21 * s}" '
        f'fill="{colour}"/>\n'
        f'  <path d="M {x + 8.5 * s} {y - 21 * s} l {10 * s} {5 * s} l 0 {6 * s} '
        f'l {-10 * s} {-5 * s} z" fill="{colour}"/>\n'
    )


def lyric_lines(x, y, widths, tag_colour, text_colour, gap=8):
    """Lines of lyrics, each behind its time tag."""
    out = ""
    for i, width in enumerate(widths):
        top = y + i * gap
        out += f'  <rect x="{x}" y="{top}" width="9" height="5" rx="1.5" fill="{tag_colour}"/>\n'
        out += (
            f'  <rect x="{x + 12}" y="{top}" width="{width}" height="5" rx="1.5" '
            f'fill="{text_colour}"/>\n'
        )
    return out


def emblem(program):
    if program == "lyredit":
        # A note over lyric lines.
        return note(24, 27, 1.0, "#ffffff") + lyric_lines(
            12, 38, [30, 22], "#ffc83d", "#bfe2ff", gap=9
        )
    if program == "lyrimport":
        # A sheet of text, its lines tagged.
        return (
            '  <path d="M 14 8 L 40 8 L 50 18 L 50 57 L 14 57 Z" fill="#fbfbf6" '
            'stroke="#10502a" stroke-width="1.5" stroke-linejoin="round"/>\n'
            '  <path d="M 40 8 L 40 18 L 50 18 Z" fill="#cfe6d6" stroke="#10502a" '
            'stroke-width="1.5" stroke-linejoin="round"/>\n'
            + lyric_lines(18, 24, [16, 12, 17, 10], "#2f9e55", "#7c8799")
        )
    # penmark: a pen drive wearing a star.
    return (
        '  <rect x="24" y="7" width="16" height="12" fill="#d5d9e0" stroke="#50555f" '
        'stroke-width="1.5"/>\n'
        '  <rect x="27.5" y="10.5" width="3.5" height="3.5" fill="#50555f"/>\n'
        '  <rect x="33" y="10.5" width="3.5" height="3.5" fill="#50555f"/>\n'
        '  <rect x="17" y="19" width="30" height="39" rx="6" fill="#f4f5f8" stroke="#361d6b" '
        'stroke-width="1.5"/>\n'
        '  <path d="M 32 27 L 35.3 34.4 L 43.4 35.3 L 37.4 40.8 L 39.1 48.8 L 32 44.7 '
        'L 24.9 48.8 L 26.6 40.8 L 20.6 35.3 L 28.7 34.4 Z" fill="#ffc83d" stroke="#a06d00" '
        'stroke-width="1.2" stroke-linejoin="round"/>\n'
    )


def svg(program):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 64 64">\n'
        f"  <title>{program}</title>\n" + tile(program) + emblem(program) + "</svg>\n"
    )


def png_pixels(path):
    """The RGBA pixels of an 8-bit RGBA PNG without interlacing, as
    rsvg-convert writes them."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert (depth, colour, interlace) == (8, 6, 0), path
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride, bpp = width * 4, 4
    rows, prior = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prior[i]
            c = prior[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                predictor = a if pa <= pb and pa <= pc else b if pb <= pc else c
                line[i] = (line[i] + predictor) & 0xFF
        rows.append(bytes(line))
        prior = line
    return b"".join(rows)


def main():
    for program in TILES:
        scalable = os.path.join(HERE, "hicolor", "scalable", "apps", program + ".svg")
        os.makedirs(os.path.dirname(scalable), exist_ok=True)
        with open(scalable, "w", encoding="utf-8") as out:
            out.write(svg(program))
        for size in SIZES:
            png = os.path.join(HERE, "hicolor", f"{size}x{size}", "apps", program + ".png")
            os.makedirs(os.path.dirname(png), exist_ok=True)
            subprocess.run(
                ["rsvg-convert", "-w", str(size), "-h", str(size), "-o", png, scalable],
                check=True,
            )
            if size in WINDOW_SIZES:
                pixels = os.path.join(HERE, "window", f"{program}-{size}.rgba")
                os.makedirs(os.path.dirname(pixels), exist_ok=True)
                with open(pixels, "wb") as out:
                    out.write(png_pixels(png))
    return 0


if __name__ == "__main__":
    sys.exit(main())
