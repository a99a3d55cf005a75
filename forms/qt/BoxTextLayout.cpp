#include "BoxTextLayout.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVector>
#include <algorithm>

#include "qt/Text.h"

namespace {

const QChar LineSeparator(QChar::LineSeparator);
const QChar Ellipsis(0x2026);

// Hard line breaks become line separators: a paragraph break would end the isolates.
QString WithLineSeparators(QString text) {
  text.replace(QStringLiteral("\r\n"), LineSeparator);
  for (const QChar paragraphEnd : {QChar('\n'), QChar('\r'), QChar(0x0085), QChar(0x2029)}) {
    text.replace(paragraphEnd, LineSeparator);
  }
  return text;
}

struct Wrapped {
  QString Text;
  qreal Height = 0;
};

// Lays the text out in lines of the given width, with the direction that a label gives it,
// and marks where each line begins.
Wrapped Wrap(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  layout.setTextOption(option);
  QVector<int> lineStarts;
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    height += line.height();
    lineStarts.push_back(line.textStart());
  }
  layout.endLayout();

  QString wrapped;
  wrapped.reserve(text.size() + lineStarts.size());
  qsizetype from = 0;
  for (const int start : lineStarts) {
    if (start > 0 && text.at(start - 1) != LineSeparator) {
      wrapped += QStringView(text).mid(from, start - from);
      wrapped += LineSeparator;
      from = start;
    }
  }
  wrapped += QStringView(text).mid(from);
  return {wrapped, height};
}

// The offsets of the middle's characters as the reader sees them, so that no cut falls
// inside one.
QVector<qsizetype> CharacterBoundaries(const QString& text) {
  QVector<qsizetype> boundaries;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary()) {
    boundaries.push_back(at);
  }
  return boundaries;
}

}  // namespace

QString FittedBoxText(const BoxText& text, const QFont& font, QSize room) {
  const QString before = ToQString(text.Before);
  const QString middle = WithLineSeparators(ToQString(text.Middle));
  const QString after = ToQString(text.After);
  const int width = std::max(room.width(), 1);

  Wrapped whole = Wrap(before + middle + after, font, width);
  if (whole.Height <= room.height()) {
    return whole.Text;
  }
  // Keeps the most characters at each end of the middle that still fit, searching up to one
  // character for each pixel of every line.
  const QVector<qsizetype> boundaries = CharacterBoundaries(middle);
  const qsizetype characters = boundaries.size() - 1;
  const qsizetype lines =
      std::max<qsizetype>(1, room.height() / std::max(1, QFontMetrics(font).lineSpacing()));
  const auto shortened = [&](qsizetype kept) {
    return Wrap(before + middle.left(boundaries[kept]) + Ellipsis +
                    middle.mid(boundaries[characters - kept]) + after,
                font, width);
  };
  qsizetype low = 0;
  qsizetype high = std::min(characters / 2, lines * width);
  Wrapped best = shortened(0);
  while (low < high) {
    const qsizetype kept = (low + high + 1) / 2;
    Wrapped candidate = shortened(kept);
    if (candidate.Height <= room.height()) {
      low = kept;
      best = std::move(candidate);
    } else {
      high = kept - 1;
    }
  }
  return best.Text;
}
