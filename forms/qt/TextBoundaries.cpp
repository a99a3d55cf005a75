#include "TextBoundaries.h"

#include <QTextBoundaryFinder>
#include <vector>

namespace {

// Every boundary of the text from 0 to its length, in order. The finder is stepped at most
// once per character, so this ends whatever the finder does at the text's end.
std::vector<int> Boundaries(const QString& text, QAccessible::TextBoundaryType boundary) {
  const auto length = static_cast<int>(text.size());
  QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
  switch (boundary) {
    case QAccessible::CharBoundary:
      type = QTextBoundaryFinder::Grapheme;
      break;
    case QAccessible::WordBoundary:
      type = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
      type = QTextBoundaryFinder::Sentence;
      break;
    default:
      // A field holds one line, which is also its only paragraph.
      return {0, length};
  }
  std::vector<int> positions{0};
  QTextBoundaryFinder finder(type, text);
  finder.toStart();
  for (int step = 0; step < length; ++step) {
    const auto next = static_cast<int>(finder.toNextBoundary());
    if (next <= positions.back() || next > length) {
      break;
    }
    positions.push_back(next);
  }
  if (positions.back() != length) {
    positions.push_back(length);
  }
  return positions;
}

bool Outside(const QString& text, int offset) {
  return offset < 0 || offset > text.size();
}

// The index of the piece [positions[i], positions[i + 1]) that holds the offset; at the text's
// end, the last piece.
std::size_t IndexAt(const std::vector<int>& positions, int offset) {
  std::size_t index = 0;
  while (index + 2 < positions.size() && positions[index + 1] <= offset) {
    ++index;
  }
  return index;
}

}  // namespace

TextPiece PieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  if (Outside(text, offset)) {
    return {};
  }
  const auto length = static_cast<int>(text.size());
  // Past the last character there is no character, but the last word or line is still there.
  if (length == 0 || (offset == length && boundary == QAccessible::CharBoundary)) {
    return {offset, offset};
  }
  const std::vector<int> positions = Boundaries(text, boundary);
  const std::size_t index = IndexAt(positions, offset);
  return {positions[index], positions[index + 1]};
}

TextPiece PieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  if (Outside(text, offset)) {
    return {};
  }
  const TextPiece at = PieceAt(text, offset, boundary);
  if (at.Start == 0) {
    return {0, 0};
  }
  return PieceAt(text, at.Start - 1, boundary);
}

TextPiece PieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  if (Outside(text, offset)) {
    return {};
  }
  const auto length = static_cast<int>(text.size());
  const TextPiece at = PieceAt(text, offset, boundary);
  if (at.End >= length) {
    return {length, length};
  }
  return PieceAt(text, at.End, boundary);
}
