#!/usr/bin/python3
"""Cuts the page's face from a TrueType font and writes it as WOFF2.

cut-font.py FONT OUTPUT

Kept: the characters of the page's own texts and what users most often type, which the English
and Russian keyboards give (Latin, Cyrillic, digits, punctuation); any other character, accented
Latin letters among them, is drawn, and measured by the page's canvas alike, in the next face of
the page's font list. Dropped: the hinting, which browsers' renderers barely
use, for two thirds of the bytes. A modified font may not carry the original's trademarked
name, so the cut is named after the page.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

CHARACTERS = [
    (0x0020, 0x007E),  # Basic Latin
    (0x00A0, 0x00BF),  # Latin-1's signs: « », °, §
    (0x00D7, 0x00D7),  # ×
    (0x00F7, 0x00F7),  # ÷
    (0x0400, 0x04FF),  # Cyrillic
    (0x2010, 0x2027),  # dashes, quotes, the ellipsis of shortened box texts
    (0x2030, 0x203A),
    (0x2116, 0x2116),  # №
    (0x20AC, 0x20AC),  # €
    (0x20BD, 0x20BD),  # ₽
    (0x2212, 0x2212),  # minus
]
FAMILY = "Biocompat Sans"
# Name records that name the face itself; the notices, version and designer stay.
NAMES = {1: FAMILY, 3: FAMILY + " Regular", 4: FAMILY, 6: "BiocompatSans-Regular"}


def main():
    source, output = sys.argv[1:3]
    # The original's time stamp: the same font gives the same file, and the site the same version.
    font = TTFont(source, recalcTimestamp=False)
    options = subset.Options()
    options.hinting = False
    options.name_IDs = ["*"]
    options.flavor = "woff2"
    options.drop_tables.append("FFTM")  # FontForge's time stamps
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=[c for first, last in CHARACTERS for c in range(first, last + 1)])
    cutter.subset(font)
    names = font["name"]
    for record in list(names.names):
        if record.nameID in NAMES:
            names.setName(NAMES[record.nameID], record.nameID, record.platformID,
                          record.platEncID, record.langID)
    font.flavor = "woff2"
    font.save(output)


if __name__ == "__main__":
    main()
