#!/usr/bin/env python3
"""Generates platform/host/faces.cpp: the three built-in 8 x 8 faces.

The glyphs come from the public-domain misc-fixed bitmap fonts of X11
(Debian package xfonts-base), read straight from their PCF files. Each code
page 437 code is mapped to its Unicode character, looked up in the source
font and placed in an 8 x 8 cell with its ink starting at column 1, so that
column 0 stays blank and glyphs stand apart with no extra spacing.

    python3 tools/make_faces.py [--fonts DIR] [--out FILE] [--check]

--check only reports coverage and the widths, without writing.
"""
import argparse
import gzip
import os
import struct
import sys

CELL = 8

# Code page 437: the printable symbols of the control range, then the
# codec's own table for printable ASCII and the upper half.
CONTROL_SYMBOLS = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


def cp437_character(code):
    """The Unicode character shown for a CP437 code, or None for a blank."""
    if code == 0 or code == 0x20 or code == 0xFF:
        return None
    if code < 0x20:
        return CONTROL_SYMBOLS[code - 1]
    if code == 0x7F:
        return "⌂"
    return bytes([code]).decode("cp437")


# ---------------------------------------------------------------- PCF reader

PCF_PROPERTIES = 1 << 0
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_COMPRESSED_METRICS = 0x100


class Reader:
    def __init__(self, data, offset, fmt):
        self.data = data
        self.pos = offset
        self.big = bool(fmt & (1 << 2))

    def _take(self, kind, size):
        order = ">" if self.big else "<"
        value = struct.unpack_from(order + kind, self.data, self.pos)[0]
        self.pos += size
        return value

    def i8(self):
        return self._take("b", 1)

    def u8(self):
        return self._take("B", 1)

    def i16(self):
        return self._take("h", 2)

    def u16(self):
        return self._take("H", 2)

    def i32(self):
        return self._take("i", 4)


class PcfFont:
    """The glyph bitmaps, metrics, encodings and properties of one PCF file."""

    def __init__(self, path):
        opener = gzip.open if path.endswith(".gz") else open
        with opener(path, "rb") as f:
            data = f.read()
        if data[:4] != b"\x01fcp":
            raise ValueError(path + ": not a PCF file")
        count = struct.unpack_from("<i", data, 4)[0]
        self.tables = {}
        for i in range(count):
            kind, fmt, size, offset = struct.unpack_from("<iiii", data, 8 + 16 * i)
            self.tables[kind] = (fmt, offset)
        self.data = data
        self.properties = self._read_properties()
        self.metrics = self._read_metrics()
        self.bitmaps = self._read_bitmaps()
        self._read_encodings()

    def _table(self, kind):
        fmt, offset = self.tables[kind]
        # Each table repeats its format, always little-endian.
        fmt = struct.unpack_from("<i", self.data, offset)[0]
        return fmt, Reader(self.data, offset + 4, fmt)

    def _read_properties(self):
        fmt, r = self._table(PCF_PROPERTIES)
        n = r.i32()
        raw = []
        for _ in range(n):
            raw.append((r.i32(), r.i8(), r.i32()))
        if n & 3:
            r.pos += 4 - (n & 3)
        size = r.i32()
        strings = self.data[r.pos:r.pos + size]

        def text(at):
            return strings[at:strings.index(b"\0", at)].decode("latin-1")

        return {text(name): (text(value) if is_string else value)
                for name, is_string, value in raw}

    def _read_metrics(self):
        fmt, r = self._table(PCF_METRICS)
        metrics = []
        if fmt & PCF_COMPRESSED_METRICS:
            for _ in range(r.i16()):
                lsb, rsb, width, ascent, descent = (r.u8() - 0x80 for _ in range(5))
                metrics.append((lsb, rsb, width, ascent, descent))
        else:
            for _ in range(r.i32()):
                lsb, rsb, width, ascent, descent = (r.i16() for _ in range(5))
                r.u16()
                metrics.append((lsb, rsb, width, ascent, descent))
        return metrics

    def _read_bitmaps(self):
        fmt, r = self._table(PCF_BITMAPS)
        n = r.i32()
        offsets = [r.i32() for _ in range(n)]
        r.pos += 16  # the four bitmap sizes
        base = r.pos
        pad = 1 << (fmt & 3)
        msb_bits = bool(fmt & (1 << 3))
        if (fmt >> 4) & 3:
            raise ValueError("scan units other than bytes are not handled")
        bitmaps = []
        for index in range(n):
            lsb, rsb, width, ascent, descent = self.metrics[index]
            w = rsb - lsb
            stride = ((w + 7) // 8 + pad - 1) // pad * pad
            rows = []
            for y in range(ascent + descent):
                row = set()
                start = base + offsets[index] + y * stride
                for x in range(w):
                    byte = self.data[start + x // 8]
                    bit = (byte >> (7 - x % 8)) & 1 if msb_bits else (byte >> (x % 8)) & 1
                    if bit:
                        row.add(x + lsb)
                rows.append(row)
            bitmaps.append((ascent, rows))
        return bitmaps

    def _read_encodings(self):
        fmt, r = self._table(PCF_BDF_ENCODINGS)
        self.min2, self.max2, self.min1, self.max1 = r.i16(), r.i16(), r.i16(), r.i16()
        r.i16()  # default character
        cols = self.max2 - self.min2 + 1
        count = cols * (self.max1 - self.min1 + 1)
        self.indices = [r.u16() for _ in range(count)]
        self.cols = cols

    def glyph(self, character):
        """(ascent, rows of inked columns) of a character, or None if absent."""
        u = ord(character)
        b1, b2 = u >> 8, u & 0xFF
        if not (self.min1 <= b1 <= self.max1 and self.min2 <= b2 <= self.max2):
            return None
        index = self.indices[(b1 - self.min1) * self.cols + (b2 - self.min2)]
        if index == 0xFFFF:
            return None
        return self.bitmaps[index]


# ------------------------------------------------------------- cell building

def tiles(character):
    """Box drawings, blocks and shades: they must join their neighbours."""
    return 0x2500 <= ord(character) <= 0x259F


def place(character, glyph, baseline):
    """An 8 x 8 cell (list of 8 sets of inked columns) holding the glyph with
    its baseline on row `baseline` (the first row below the letters) and its
    leftmost ink on column 1, so column 0 stays blank and the advance width
    leaves one blank column before the next glyph. Box drawings, blocks and
    shades keep the source cell instead, placed on column 0: their advance is
    the source cell's width, so horizontal lines join with no gap."""
    ascent, rows = glyph
    inked = [x for row in rows for x in row]
    shift = 0 if tiles(character) else 1 - min(inked, default=0)
    cell = [set() for _ in range(CELL)]
    for y, row in enumerate(rows):
        cy = baseline - ascent + y
        for x in row:
            cx = x + shift
            if not (0 <= cy < CELL and 0 <= cx < CELL):
                raise ValueError("glyph does not fit the cell")
            cell[cy].add(cx)
    return cell


def embolden(character, cell):
    """Bold by overstrike: an inked pixel also inks its right neighbour,
    unless that would close a one-pixel gap (m, w, # stay open). Box drawings,
    blocks and shades are left as they are, or double lines and shades would
    turn solid."""
    if tiles(character):
        return cell
    return [row | {x + 1 for x in row if x + 1 < CELL and x + 2 not in row} for row in cell]


def to_bytes(cell):
    return [sum(0x80 >> x for x in row) for row in cell]


def width_of(rows):
    """Advance width: 1 + rightmost inked column when that column is 1 or
    more, else the whole cell."""
    right = 0
    for byte in rows:
        for x in range(CELL):
            if byte & (0x80 >> x):
                right = max(right, x)
    return right + 1 if right >= 1 else CELL


def lower_dot(cell):
    """The lowest run of inked rows of a cell alone: the colon's lower dot."""
    inked = [y for y, row in enumerate(cell) if row]
    last = first = inked[-1]
    while first > 0 and cell[first - 1]:
        first -= 1
    return [set(row) if first <= y <= last else set() for y, row in enumerate(cell)]


def build_face(fonts, baseline, bold=False, dotted=False):
    """The 256 cells of a face; each character comes from the first of
    `fonts` that has it. With `dotted`, the full stop is the colon's lower
    dot: the source draws it as a small cross, which reads as a plus sign
    ("1.25", "file.txt")."""
    face = []
    for code in range(256):
        ch = cp437_character(code)
        if ch is None:
            cell = [set() for _ in range(CELL)]
        else:
            if dotted and ch == ".":
                ch = ":"
            glyph = next((g for g in (f.glyph(ch) for f in fonts) if g), None)
            if glyph is None:
                raise ValueError("U+%04X (code 0x%02X) missing" % (ord(ch), code))
            cell = place(ch, glyph, baseline)
            if dotted and code == ord("."):
                cell = lower_dot(cell)
            if bold:
                cell = embolden(ch, cell)
        face.append(to_bytes(cell))
    return face


def coverage(font):
    missing = []
    for code in range(256):
        ch = cp437_character(code)
        if ch is not None and font.glyph(ch) is None:
            missing.append("0x%02X U+%04X" % (code, ord(ch)))
    return missing


# ------------------------------------------------------------------ output

# (face id, C++ name, source files by preference, baseline row, bold,
# description). All faces share the baseline, so mixed faces line up.
# Source fonts whose full stop is replaced by the colon's lower dot.
DOTTED_FULL_STOP = {"5x8.pcf.gz"}
FACES = [
    (0, "regular", ["5x8.pcf.gz"], 7, False, "misc-fixed 5x8"),
    (2, "bold", ["5x8.pcf.gz"], 7, True, "misc-fixed 5x8, overstruck one column to the right where no gap closes"),
    (4, "small", ["4x6.pcf.gz", "5x7.pcf.gz"], 7, False,
     "misc-fixed 4x6, with the symbols it lacks from misc-fixed 5x7"),
]


def emit(faces):
    out = []
    out.append("// Generated by tools/make_faces.py from the X11 misc-fixed fonts; do not edit.")
    out.append("// Origin and licence of the glyphs: platform/host/FONTS.md.")
    out.append('#include "platform/host/faces.h"')
    out.append("")
    out.append("namespace padkit_faces {")
    for (fid, name, sources, baseline, bold, desc), face in zip(FACES, faces):
        out.append("")
        out.append("// Face %d (%s): %s." % (fid, name, desc))
        out.append("const Uint8 k%sFace[256][8] = {" % name.capitalize())
        for code, rows in enumerate(face):
            hexes = ", ".join("0x%02X" % b for b in rows)
            ch = cp437_character(code)
            label = "blank" if ch is None else "U+%04X" % ord(ch)
            out.append("    {%s},  // 0x%02X %s, width %d" % (hexes, code, label, width_of(rows)))
        out.append("};")
    out.append("")
    out.append("}  // namespace padkit_faces")
    out.append("")
    return "\n".join(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--fonts", default="/usr/share/fonts/X11/misc")
    parser.add_argument("--out", default=os.path.join(here, "..", "platform", "host", "faces.cpp"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    fonts = {}
    faces = []
    for fid, name, sources, baseline, bold, desc in FACES:
        for src in sources:
            if src in fonts:
                continue
            fonts[src] = PcfFont(os.path.join(args.fonts, src))
            font = fonts[src]
            print("%s: %s; copyright: %s" % (src, font.properties.get("FONT", "?"),
                                             font.properties.get("COPYRIGHT", "?")),
                  file=sys.stderr)
            missing = coverage(font)
            if missing:
                print("  missing: " + ", ".join(missing), file=sys.stderr)
        faces.append(build_face([fonts[src] for src in sources], baseline, bold,
                                dotted=sources[0] in DOTTED_FULL_STOP))
    if args.check:
        for (fid, name, *_), face in zip(FACES, faces):
            widths = [width_of(rows) for rows in face]
            print("face %d %s: widths %s" % (fid, name, widths), file=sys.stderr)
        return
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(emit(faces))


if __name__ == "__main__":
    main()
