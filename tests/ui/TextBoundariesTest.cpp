#include <QAccessible>
#include <QTest>

#include "TestRegistry.h"
#include "qt/TextBoundaries.h"

namespace {

enum class Query { At, Before, After };

TextPiece Ask(Query query, const QString& text, int offset,
              QAccessible::TextBoundaryType boundary) {
  switch (query) {
    case Query::At:
      return PieceAt(text, offset, boundary);
    case Query::Before:
      return PieceBefore(text, offset, boundary);
    case Query::After:
      return PieceAfter(text, offset, boundary);
  }
  return {};
}

}  // namespace

Q_DECLARE_METATYPE(Query)
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

// The pieces of a field's text that a screen reader asks for, each checked against the whole
// text, not only against its own offsets: the ends of the text are where they go wrong.
class TextBoundariesTest : public QObject {
  Q_OBJECT

 private slots:
  void piecesAreThoseOfTheWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Query>("query");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    const QString words = QStringLiteral("12 май");  // words [0,2) [2,3) [3,6)
    const auto row = [](const char* name, const QString& text, Query query, int offset,
                        QAccessible::TextBoundaryType boundary, int start, int end) {
      QTest::newRow(name) << text << query << offset << boundary << start << end;
    };
    const auto Char = QAccessible::CharBoundary;
    const auto Word = QAccessible::WordBoundary;
    const auto Line = QAccessible::LineBoundary;

    // Past the last character there is no character.
    row("character at the end", words, Query::At, 6, Char, 6, 6);
    row("character at the last one", words, Query::At, 5, Char, 5, 6);
    row("character before the end", words, Query::Before, 6, Char, 5, 6);
    row("character after the last one", words, Query::After, 5, Char, 6, 6);
    row("character after the first one", words, Query::After, 0, Char, 1, 2);
    // The last word is there at the end; nothing follows it, nothing precedes the first.
    row("word at the end", words, Query::At, 6, Word, 3, 6);
    row("word after the last word", words, Query::After, 3, Word, 6, 6);
    row("word after the end", words, Query::After, 6, Word, 6, 6);
    row("word after the first word", words, Query::After, 0, Word, 2, 3);
    row("word before the last word", words, Query::Before, 4, Word, 2, 3);
    row("word before the first word", words, Query::Before, 1, Word, 0, 0);
    row("line of the whole field", words, Query::At, 3, Line, 0, 6);
    row("line after the only line", words, Query::After, 0, Line, 6, 6);
    // A character outside the Basic Multilingual Plane is one character of two UTF-16 units.
    const QString wide = QString::fromUtf16(u"8\U0001F6009");  // [0,1) [1,3) [3,4)
    row("wide character at its second unit", wide, Query::At, 2, Char, 1, 3);
    row("character after the wide one", wide, Query::After, 1, Char, 3, 4);
    row("wide character before the last", wide, Query::Before, 3, Char, 1, 3);
    // An empty field, and offsets outside the text.
    row("word in an empty field", QString(), Query::At, 0, Word, 0, 0);
    row("word after an empty field's end", QString(), Query::After, 0, Word, 0, 0);
    row("offset past the end", words, Query::At, 7, Char, -1, -1);
    row("negative offset", words, Query::After, -1, Word, -1, -1);
  }

  void piecesAreThoseOfTheWholeText() {
    QFETCH(QString, text);
    QFETCH(Query, query);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, start);
    QFETCH(int, end);
    const TextPiece piece = Ask(query, text, offset, boundary);
    QCOMPARE(piece.Start, start);
    QCOMPARE(piece.End, end);
  }
};

REGISTER_WINDOW_TEST(TextBoundariesTest);

#include "TextBoundariesTest.moc"
