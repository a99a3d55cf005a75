/*
 * Lets a screen reader read, select and edit the text of a QLineEdit through Qt's text interfaces.
 * Nothing is cached: each call asks the widget for its current text, cursor or selection. The
 * before, after and at queries share one path: ResolvedOffset turns the special offsets into
 * positions, the boundary functions choose a piece, and Piece cuts it out and reports its ends.
 * Edits rebuild the whole text and set it again.
 */
#include "AccessibleLineEdit.h"

#include <QFontMetrics>
#include <QVariant>
#include <algorithm>

#include "TextBoundaries.h"

namespace {

// A negative Start marks a piece that does not exist: its offsets still go out, with an empty
// string. End is exclusive, so Start 3 and End 7 give the four characters 3 to 6.
QString Piece(const QString& text, TextPiece piece, int* startOffset, int* endOffset) {
  *startOffset = piece.Start;
  *endOffset = piece.End;
  if (piece.Start < 0) {
    return QString();
  }
  return text.mid(piece.Start, piece.End - piece.Start);
}

}  // namespace

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* AccessibleLineEdit::Edit() const {
  return static_cast<QLineEdit*>(widget());
}

// By convention -2 stands for the cursor and -1 for the end of the text.
int AccessibleLineEdit::ResolvedOffset(int offset) const {
  if (offset == -2) {
    return Edit()->cursorPosition();
  }
  if (offset == -1) {
    return characterCount();
  }
  // Other values pass unchecked, so a caller that needs a valid position tests the range itself,
  // as attributes does.
  return offset;
}

// Each interface is a separate base with its own address inside the object. The cast to the exact
// base must come before the conversion to void*, because the caller reads the pointer back as that
// type.
void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleLineEdit::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) {
    return Edit()->text();
  }
  return QAccessibleWidget::text(kind);
}

void AccessibleLineEdit::setText(QAccessible::Text kind, const QString& text) {
  if (kind == QAccessible::Value) {
    Edit()->setText(text);
  } else {
    QAccessibleWidget::setText(kind, text);
  }
}

QAccessible::State AccessibleLineEdit::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (Edit()->isReadOnly()) {
    state.readOnly = true;
  } else {
    state.editable = true;
  }
  state.selectableText = true;
  return state;
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // Without a selection, or for an index other than 0, both offsets stay 0.
  if (selectionIndex == 0 && Edit()->hasSelectedText()) {
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
  }
}

int AccessibleLineEdit::selectionCount() const {
  return Edit()->hasSelectedText() ? 1 : 0;
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset) {
  // The field holds a single selection, so adding one replaces the one before.
  setSelection(0, startOffset, endOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) {
    Edit()->deselect();
  }
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) {
    // QLineEdit wants a length instead of an end: offsets 2 and 5 become start 2, length 3.
    Edit()->setSelection(startOffset, endOffset - startOffset);
  }
}

int AccessibleLineEdit::cursorPosition() const {
  return Edit()->cursorPosition();
}

void AccessibleLineEdit::setCursorPosition(int position) {
  Edit()->setCursorPosition(position);
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const {
  const QString text = Edit()->text();
  const auto length = static_cast<int>(text.size());
  if (endOffset == -1) {
    endOffset = length;
  }
  // The start is clamped first because it is the lower bound for the end. With five characters, 3
  // to 99 gives 3 to 5, and 4 to 2 gives an empty string.
  startOffset = std::clamp(startOffset, 0, length);
  endOffset = std::clamp(endOffset, startOffset, length);
  return text.mid(startOffset, endOffset - startOffset);
}

QString AccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  const QString text = Edit()->text();
  return Piece(text, PieceBefore(text, ResolvedOffset(offset), boundaryType), startOffset,
               endOffset);
}

QString AccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
  const QString text = Edit()->text();
  return Piece(text, PieceAfter(text, ResolvedOffset(offset), boundaryType), startOffset,
               endOffset);
}

QString AccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  const QString text = Edit()->text();
  return Piece(text, PieceAt(text, ResolvedOffset(offset), boundaryType), startOffset, endOffset);
}

// Counts UTF-16 units, as the cursor positions do, so a character outside the basic plane counts
// as two.
int AccessibleLineEdit::characterCount() const {
  return static_cast<int>(Edit()->text().size());
}

// Measured from the cursor, whose place Qt tells, scrolling and margins included.
QRect AccessibleLineEdit::characterRect(int offset) const {
  const QString text = Edit()->text();
  if (offset < 0 || offset >= text.size()) {
    return QRect();
  }
  const QFontMetrics metrics(Edit()->font());
  const QRect cursor = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  // The text width up to the cursor links text positions to widget positions. With the cursor at x
  // 40, 30 pixels of text before it and 12 before the wanted character, that character starts at
  // 40 + 12 - 30 = 22.
  const int cursorX = metrics.horizontalAdvance(text.left(Edit()->cursorPosition()));
  const int left = cursor.x() + metrics.horizontalAdvance(text.left(offset)) - cursorX;
  const QRect rect(left, cursor.y(), metrics.horizontalAdvance(text.mid(offset, 1)),
                   cursor.height());
  return QRect(Edit()->mapToGlobal(rect.topLeft()), rect.size());
}

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const {
  return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex) {
  // The start is set last, so the cursor stays there and the start is what the field keeps in
  // view.
  Edit()->setCursorPosition(endIndex);
  Edit()->setCursorPosition(startIndex);
}

// A field has one font and colour throughout: one run covers the whole text.
QString AccessibleLineEdit::attributes(int offset, int* startOffset, int* endOffset) const {
  offset = ResolvedOffset(offset);
  // The offset just past the last character is accepted, since the cursor can stand there.
  if (offset < 0 || offset > characterCount()) {
    *startOffset = *endOffset = -1;
    return QString();
  }
  *startOffset = 0;
  *endOffset = characterCount();
  return QString();
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset) {
  // Setting the whole text also moves the cursor to the end and drops the selection and the undo
  // history; insertText and replaceText share this effect.
  Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleLineEdit::insertText(int offset, const QString& text) {
  Edit()->setText(Edit()->text().insert(offset, text));
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text) {
  Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
}
