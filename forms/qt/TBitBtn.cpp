#include "TBitBtn.h"

#include "qt/BitBtnWidget.h"
#include "qt/Colors.h"
#include "qt/Glyphs.h"
#include "qt/Peers.h"

TBitBtn::TBitBtn(FormPeer& form, const ControlSettings& settings, TBitBtnKind kind)
    : TButton(std::make_unique<ControlPeer>(
                  new BitBtnWidget(form.Client(), StockGlyph(kind), LargeStockGlyph(kind))),
              settings) {
  // Unlike a push button, a bitmap button draws its caption in its font's colour.
  QWidget* const widget = WidgetOf(*this);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::ButtonText, ToQColor(settings.Font.Color));
  widget->setPalette(palette);
}
