#include "BitBtnWidget.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <utility>

namespace {
constexpr int GlyphSpacing = 4;
}

BitBtnWidget::BitBtnWidget(QWidget* parent, QPixmap glyph, QPixmap largeGlyph)
    : QPushButton(parent), glyph_(std::move(glyph)), largeGlyph_(std::move(largeGlyph)) {}

void BitBtnWidget::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  const QSize glyphSize = glyph_.deviceIndependentSize().toSize();
  const QFontMetrics metrics(font());
  const int textWidth = metrics.horizontalAdvance(text());
  const int contentWidth = glyphSize.width() + GlyphSpacing + textWidth;
  // A pressed button shows its face one pixel down and right, as classic buttons do.
  const int shift = isDown() ? 1 : 0;
  const int left = (width() - contentWidth) / 2 + shift;
  const int glyphTop = (height() - glyphSize.height()) / 2 + shift;

  const bool highDensity = devicePixelRatioF() > 1.0 && !largeGlyph_.isNull();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, highDensity);
  painter.drawPixmap(QRect(QPoint(left, glyphTop), glyphSize), highDensity ? largeGlyph_ : glyph_);

  const QRect textRect(left + glyphSize.width() + GlyphSpacing, shift, textWidth, height());
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}
