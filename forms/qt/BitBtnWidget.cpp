/*
 * Paints the button in layers, back to front: the style's bevel, the glyph, the caption and, with
 * the focus, the focus frame. BitBtnFaceOf works out the places anew at each paint, so a changed
 * size, font, caption or pressed state needs no bookkeeping here.
 */
#include "BitBtnWidget.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <utility>

#include "shared/BitBtnFace.h"

BitBtnWidget::BitBtnWidget(QWidget* parent, QPixmap glyph, QPixmap largeGlyph, double scale)
    : QPushButton(parent),
      glyph_(std::move(glyph)),
      largeGlyph_(std::move(largeGlyph)),
      scale_(scale) {}

void BitBtnWidget::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Only the bevel: the whole push button control would draw the caption too, at the style's own
  // place.
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  const BitBtnFace face =
      BitBtnFaceOf(width(), height(), QFontMetrics(font()).horizontalAdvance(text()),
                   !glyph_.isNull(), isDown(), scale_, devicePixelRatioF());
  // Without a large glyph the designed one is stretched instead, unsmoothed, so its pixels stay
  // hard-edged.
  const bool large = face.LargeGlyph && !largeGlyph_.isNull();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, large);
  painter.drawPixmap(QRect(face.Glyph.Left, face.Glyph.Top, face.Glyph.Width, face.Glyph.Height),
                     large ? largeGlyph_ : glyph_);

  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(
      QRect(face.Caption.Left, face.Caption.Top, face.Caption.Width, face.Caption.Height),
      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}
