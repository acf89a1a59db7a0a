#!/usr/bin/env python3
"""Turns a bitmap font (BDF, or PCF as X11 ships it) into custom font data for
nSDL_LoadCustomFont, written as a C array.

    python3 tools/make_custom_font.py FONT [FONT ...] --name NAME [--out FILE]

FONT is a .bdf file (the format bitmap font editors write) or a .pcf / .pcf.gz
file; with several fonts each character comes from the first that has it.
Code page 437 codes are mapped to their Unicode characters (0x00, 0x20 and
0xFF blank) and looked up by encoding; a character no font has stays blank.

The cell is the first font's bounding box: W its width, H its ascent plus
descent. Each glyph is placed at its own offset from the cell's left edge and
with its baseline on the cell's, so text drawn with the custom font shows the
source font's pixels where the source font would put them (advance widths
follow the custom fonts' rule: one past the rightmost inked column).

The output carries the source font's name and its COPYRIGHT property (its
licence line) as a comment. The array is `const unsigned char NAME[]`, with
`NAME_size`, its length in bytes, for nSDL_LoadCustomFontChecked, both with
C linkage.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_faces import PcfFont, cp437_character  # noqa: E402


class BdfFont:
    """Glyphs, properties and bounding box of one BDF file, read as the PCF
    reader reads a PCF file: glyph(character) gives (ascent, rows of inked
    columns relative to the origin)."""

    def __init__(self, path):
        self.properties = {}
        self.glyphs = {}
        with open(path, encoding="latin-1") as f:
            lines = iter(f.read().splitlines())
        in_properties = False
        for line in lines:
            words = line.split()
            if not words:
                continue
            key = words[0]
            if key == "FONT":
                self.properties["FONT"] = line[5:].strip()
            elif key == "FONTBOUNDINGBOX":
                self.box = tuple(int(v) for v in words[1:5])
            elif key == "STARTPROPERTIES":
                in_properties = True
            elif key == "ENDPROPERTIES":
                in_properties = False
            elif in_properties:
                value = line[len(key):].strip()
                self.properties[key] = value[1:-1].replace('""', '"') if value.startswith('"') \
                    else int(value)
            elif key == "STARTCHAR":
                self._read_char(lines)

    def _read_char(self, lines):
        encoding, bbx = -1, (0, 0, 0, 0)
        for line in lines:
            words = line.split()
            if not words:
                continue
            if words[0] == "ENCODING":
                encoding = int(words[1])
            elif words[0] == "BBX":
                bbx = tuple(int(v) for v in words[1:5])
            elif words[0] == "BITMAP":
                w, h, xoff, yoff = bbx
                rows = []
                for _ in range(h):
                    # Rows are padded to whole bytes, leftmost pixel first.
                    bits = int(next(lines).strip() or "0", 16)
                    padded = ((w + 7) // 8) * 8
                    rows.append({xoff + x for x in range(w) if (bits >> (padded - 1 - x)) & 1})
                if encoding >= 0:
                    self.glyphs[encoding] = (h + yoff, rows)
            elif words[0] == "ENDCHAR":
                return

    def glyph(self, character):
        return self.glyphs.get(ord(character))

    def cell(self):
        ascent = self.properties.get("FONT_ASCENT", self.box[1] + self.box[3])
        descent = self.properties.get("FONT_DESCENT", -self.box[3])
        return self.box[0], ascent + descent, ascent


def pcf_cell(font):
    lsb_min = min(m[0] for m in font.metrics)
    width = max(m[1] for m in font.metrics) - min(0, lsb_min)
    ascent = font.properties.get("FONT_ASCENT", max(m[3] for m in font.metrics))
    descent = font.properties.get("FONT_DESCENT", max(m[4] for m in font.metrics))
    return width, ascent + descent, ascent


def load(path):
    if path.endswith(".bdf"):
        font = BdfFont(path)
        return font, font.cell()
    font = PcfFont(path)
    return font, pcf_cell(font)


def convert(fonts, cell):
    """The data bytes: W, H, then 256 glyphs of H rows of R bytes."""
    w, h, ascent = cell
    if not (0 <= w <= 255 and 0 <= h <= 255):
        raise ValueError("cell %d x %d is larger than 255 x 255" % (w, h))
    r = (w - 1) // 8 + 1 if w else 1
    data = [w, h]
    missing = []
    for code in range(256):
        ch = cp437_character(code)
        rows = [0] * h
        glyph = None
        if ch is not None:
            glyph = next((g for g in (f.glyph(ch) for f in fonts) if g), None)
            if glyph is None:
                missing.append("0x%02X U+%04X" % (code, ord(ch)))
        if glyph:
            gascent, grows = glyph
            for y, row in enumerate(grows):
                cy = ascent - gascent + y
                for x in row:
                    if 0 <= cy < h and 0 <= x < w:
                        rows[cy] |= 1 << (8 * r - 1 - x)
        for bits in rows:
            data.extend((bits >> (8 * (r - 1 - i))) & 0xFF for i in range(r))
    return data, missing


def emit(name, data, sources):
    out = ["/* Custom font data generated by tools/make_custom_font.py; do not edit."]
    for font, path in sources:
        out.append(" * Source: %s (%s)." % (os.path.basename(path), font.properties.get("FONT", "?")))
        out.append(" * Licence: %s" % font.properties.get("COPYRIGHT", "unknown"))
    out.append(" * Cell %d x %d, code page 437. */" % (data[0], data[1]))
    # Declared with C linkage first, so the file builds as C or C++ and the
    # arrays can be reached from either.
    out.append("#ifdef __cplusplus")
    out.append('extern "C" {')
    out.append("#endif")
    out.append("extern const unsigned char %s[%d];" % (name, len(data)))
    out.append("extern const unsigned long %s_size;" % name)
    out.append("const unsigned char %s[%d] = {" % (name, len(data)))
    out.append("    %d, %d," % (data[0], data[1]))
    glyph = (len(data) - 2) // 256
    for code in range(256):
        chunk = data[2 + code * glyph:2 + (code + 1) * glyph]
        out.append("    " + ", ".join("0x%02X" % b for b in chunk) + ",  /* 0x%02X */" % code)
    out.append("};")
    out.append("const unsigned long %s_size = sizeof %s;" % (name, name))
    out.append("#ifdef __cplusplus")
    out.append("}")
    out.append("#endif")
    out.append("")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("fonts", nargs="+")
    parser.add_argument("--name", required=True, help="name of the C array")
    parser.add_argument("--out", help="file to write (default: standard output)")
    args = parser.parse_args()
    loaded = [load(path) for path in args.fonts]
    fonts = [font for font, _ in loaded]
    data, missing = convert(fonts, loaded[0][1])
    if missing:
        print("blank (in no font): " + ", ".join(missing), file=sys.stderr)
    text = emit(args.name, data, [(font, path) for (font, _), path in zip(loaded, args.fonts)])
    if args.out:
        with open(args.out, "w", encoding="utf-8") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
