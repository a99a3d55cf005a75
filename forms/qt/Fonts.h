#pragma once

#include <QFont>

#include "TFont.h"

// The font for a designed one. Faces that Linux lacks get a plain sans-serif of the same
// pixel height.
QFont ToQFont(const TFont& font);
