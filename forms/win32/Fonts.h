#pragma once

#include <string>
#include <string_view>

#include "TFont.h"
#include "Windows.h"

// The character set for fonts that show text: the system's default when its code page can
// write the text, else that of a code page that can (Cyrillic on a Western system, say).
BYTE CharsetFor(std::wstring_view text);

// A GDI font for a designed one; the caller deletes it. A positive height is the cell height,
// a negative one the character height, as GDI takes them. A bitmap face without the designed
// size gives way to a plain sans-serif face of that size.
HFONT MakeFont(const TFont& font, BYTE charset);

// The height of a line of the font's text on the screen (the "0" included).
int TextHeightOnScreen(const TFont& font, BYTE charset);

// The size that one line of text takes in the font: its width and the line height.
SIZE TextSizeOnScreen(HFONT font, const std::wstring& text);

// The screen's resolution in dots per inch, vertically.
int ScreenDotsPerInch();
