#pragma once

#include <QAccessible>
#include <QString>

// A piece of a text between two offsets, end excluded.
struct TextPiece {
  int Start = -1;
  int End = -1;
};

// The pieces that a screen reader asks for by offset: the character, word, sentence or line at,
// before or after an offset, in a text of one line. Every query ends, at every offset from 0
// to the text's length; an offset outside that range gives the invalid piece (-1, -1).
TextPiece PieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextPiece PieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextPiece PieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
