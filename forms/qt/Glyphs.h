#pragma once

#include <QPixmap>

#include "TBitBtnKind.h"

// The stock glyph of a bitmap button kind, at its designed size and at double size.
QPixmap StockGlyph(TBitBtnKind kind);
QPixmap LargeStockGlyph(TBitBtnKind kind);
