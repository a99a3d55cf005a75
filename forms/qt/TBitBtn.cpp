#include "TBitBtn.h"

#include "qt/BitBtnWidget.h"
#include "qt/Colors.h"
#include "qt/Glyphs.h"

TBitBtn::TBitBtn(QWidget* parent, const ControlSettings& settings, TBitBtnKind kind)
    : TButton(new BitBtnWidget(parent, StockGlyph(kind), LargeStockGlyph(kind)), settings) {
  // Unlike a push button, a bitmap button draws its caption in its font's colour.
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::ButtonText, ToQColor(settings.Font.Color));
  Widget()->setPalette(palette);
}
