/*
 * Opens real Qt message boxes with very long or direction-changing texts and judges what they
 * show. A modal box blocks its caller, so a zero timer is queued before the box is triggered. The
 * timer's code runs in the box's own event loop, copies geometry and text into a ShownBox and
 * closes the box with a key, which lets the blocked call return. The checks on fit, wording and
 * order then work on that copy.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <functional>

#include "ShowMessage.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

namespace {

// Starts with the closing quote, so it is everything that follows the field's text in the box.
const QString Wording = QStringLiteral("' is not a valid integer value.");
const QChar FirstStrongIsolate(0x2068);
const QChar PopDirectionalIsolate(0x2069);
const QChar Ellipsis(0x2026);

// Holds copies taken while the box is open and no pointer into it, since the box has closed by the
// time the tests look.
struct ShownBox {
  QRect frame;
  QRect button;
  QString text;  // as the box's label holds it
  QFont font;
  QRect textArea;  // the label's contents
  QSize textNeeds;
};

// Opens the error box with the text in partner 1's day field, notes what the box shows and
// saves a picture of the screen, then closes it.
ShownBox ErrorBoxFor(const QString& fieldText, const QString& picture) {
  WindowFixture fixture;
  fixture.ShowAndActivate();
  fixture.Form().Edit1->SetText(fieldText.toStdString());
  // With an empty presenter the request reaches a real QMessageBox, which the timer below waits
  // for.
  SetMessageBoxPresenter({});
  ShownBox shown;
  // Has to be queued before the key press below, which returns only after the box has closed.
  // Capturing by reference works because this function is still waiting in that key press when the
  // lambda runs.
  QTimer::singleShot(0, [&] {
    QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QTest::qWait(100);
    // Qt gives the text label inside a QMessageBox this object name; the class has no accessor for
    // the label itself.
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label != nullptr);
    QAbstractButton* ok = box->buttons().value(0);
    // The button's corner is mapped to screen coordinates, so that its rectangle can be compared
    // with the screen's as the frame can.
    shown = {box->frameGeometry(),  QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()),
             label->text(),         label->font(),
             label->contentsRect(), label->sizeHint()};
    const QString directory = qEnvironmentVariable("BIOCOMPAT_SCREENSHOT_DIR");
    if (!directory.isEmpty()) {
      QDir().mkpath(directory);
      // Window 0 stands for the whole screen, so the picture also shows where the box lies on it.
      box->screen()->grabWindow(0).save(directory + "/" + picture + ".png");
    }
    QTest::keyClick(box, Qt::Key_Return);
  });
  WidgetOf(*fixture.Form().Button1)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  return shown;
}

// The box marks its breaks with LineSeparator. The text's own line ends go too, so an expected
// text with line ends needs the same treatment before it is compared.
QString WithoutLineBreaks(QString text) {
  return text.remove(QChar::LineSeparator).remove(QChar('\n'));
}

// A failed check returns from this function only: Qt Test marks the running test as failed, but
// the caller goes on.
void VerifyFitsOnTheScreen(const ShownBox& box) {
  const QRect screen = QApplication::primaryScreen()->geometry();
  QVERIFY2(screen.contains(box.frame), qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                                      .arg(box.frame.x())
                                                      .arg(box.frame.y())
                                                      .arg(box.frame.width())
                                                      .arg(box.frame.height())));
  QVERIFY(screen.contains(box.button));
  QVERIFY(box.textNeeds.width() <= box.textArea.width());
  QVERIFY(box.textNeeds.height() <= box.textArea.height());
  // No line is wider than the label, so nothing is cut off on the right. The blank at which a
  // line breaks ends it unseen.
  const QFontMetrics metrics(box.font);
  // Both kinds of break become '\n' first, so that one split yields every line.
  for (QString line : QString(box.text).replace(QChar::LineSeparator, '\n').split('\n')) {
    while (line.endsWith(' ')) {
      line.chop(1);
    }
    QVERIFY2(metrics.horizontalAdvance(line) <= box.textArea.width(),
             qPrintable(line.left(40) + "..."));
  }
}

// Words(3) is "0 1 2". The numbers differ along the text, so its start can't be mistaken for its
// end.
QString Words(int count) {
  QStringList words;
  for (int i = 0; i < count; ++i) {
    words << QString::number(i);
  }
  return words.join(' ');
}

// Lines(3) is "0\n1\n2": no line end follows the last number, so the count is the number of lines.
QString Lines(int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i) {
    lines << QString::number(i);
  }
  return lines.join('\n');
}

}  // namespace

// What the message boxes show of a text: all of it when it fits on the screen, else its start
// and its end; the error's wording always whole, and never reordered by the field's text.
class BoxTextTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls the function with the _data suffix first, then runs the test of that name once
  // for each row. The picture names differ so that no row overwrites another's file.
  void aLongFieldTextLeavesTheErrorBoxOnTheScreen_data() {
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("picture");
    QTest::newRow("40,000 words") << Words(40'000) << "box-40000-words";
    QTest::newRow("100,000 characters, unbroken")
        << QString(100'000, QChar('7')) << "box-100000-characters";
    QTest::newRow("16,383 lines") << Lines(16'383) << "box-16383-lines";
  }

  void aLongFieldTextLeavesTheErrorBoxOnTheScreen() {
    QFETCH(QString, fieldText);
    QFETCH(QString, picture);
    const ShownBox box = ErrorBoxFor(fieldText, picture);
    VerifyFitsOnTheScreen(box);
    const QString shown = WithoutLineBreaks(box.text);
    // The first 20 characters of the text made by Lines contain line ends, which the shown text
    // has lost by now.
    const QString start = WithoutLineBreaks(fieldText.left(20));
    const QString end = WithoutLineBreaks(fieldText.right(20));
    // Nothing in these texts can reorder the wording: no isolates around them.
    QVERIFY2(shown.startsWith("'" + start), qPrintable(shown.left(40)));
    QVERIFY2(shown.endsWith(end + Wording), qPrintable(shown.right(60)));
    QVERIFY(shown.contains(Ellipsis));
  }

  void aShortUnbrokenTextWrapsAndIsShownWhole() {
    const QString fieldText(300, QChar('7'));
    const ShownBox box = ErrorBoxFor(fieldText, "box-300-characters");
    VerifyFitsOnTheScreen(box);
    // Equality rules out both a lost character and an added ellipsis; the separator checked next
    // proves that the text did wrap.
    QCOMPARE(WithoutLineBreaks(box.text), "'" + fieldText + Wording);
    QVERIFY(box.text.contains(QChar::LineSeparator));
  }

  void theFieldTextCannotReorderTheWording_data() {
    QTest::addColumn<QString>("fieldText");
    QTest::newRow("right-to-left override, never closed") << QStringLiteral("\u202E8002");
    QTest::newRow("right-to-left override around digits") << QStringLiteral("\u202E8002\u202C");
    QTest::newRow("right-to-left mark and Hebrew")
        << QStringLiteral("\u200F\u05E9\u05DC\u05D5\u05DD");
    QTest::newRow("right-to-left embedding") << QStringLiteral("\u202B12");
  }

  void theFieldTextCannotReorderTheWording() {
    QFETCH(QString, fieldText);
    const ShownBox box = ErrorBoxFor(fieldText, "box-bidi");
    QVERIFY(!box.text.isRightToLeft());
    // The wording reads left to right, one character after the other.
    QTextLayout layout(box.text, box.font);
    // One line without a set width takes the whole text, so all cursor positions lie on the same x
    // axis.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QTextLine line = layout.lineAt(0);
    const int wordingStart = static_cast<int>(box.text.size() - Wording.size());
    // Stops one short of the end because each step compares a position with the next. A run turned
    // round would make x fall somewhere.
    for (int i = wordingStart; i + 1 < box.text.size(); ++i) {
      QVERIFY2(line.cursorToX(i) < line.cursorToX(i + 1), qPrintable(QString::number(i)));
    }
    // Rules out that the wording, though itself in order, was moved in front of the field's text.
    QVERIFY(line.cursorToX(0) < line.cursorToX(wordingStart));
    // The field's text is kept as it is, its controls included.
    QCOMPARE(box.text,
             "'" + QString(FirstStrongIsolate) + fieldText + PopDirectionalIsolate + Wording);
  }

  void aLongReminderKeepsItsStartAndEnd() {
    const QString text = Words(40'000);
    ShownBox shown;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(QTest::qWaitForWindowExposed(box));
      const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QAbstractButton* ok = box->buttons().value(0);
      shown = {box->frameGeometry(),  QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()),
               label->text(),         label->font(),
               label->contentsRect(), label->sizeHint()};
      // Escape closes a QMessageBox that has a single button, as that button then serves as the
      // escape button.
      QTest::keyClick(box, Qt::Key_Escape);
    });
    ShowMessage(text.toStdString());
    VerifyFitsOnTheScreen(shown);
    const QString seen = WithoutLineBreaks(shown.text);
    QVERIFY(seen.startsWith(text.left(20)));
    QVERIFY(seen.endsWith(text.right(20)));
    QVERIFY(seen.contains(Ellipsis));
  }
};

REGISTER_WINDOW_TEST(BoxTextTest);

#include "BoxTextTest.moc"
