#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "TestRegistry.h"
#include "WindowFixture.h"

namespace {

// 100,000 characters, a third of them outside the Basic Multilingual Plane, so that a cut at a
// count of UTF-16 units would also split a character.
QString LongText() {
  std::u32string text;
  while (text.size() < 100'000) {
    text += U"8\u0436\U0001F600";
  }
  text.resize(100'000);
  return QString::fromStdU32String(text);
}

}  // namespace

// The fields keep whatever is typed or pasted into them, however long.
class LongTextTest : public QObject {
  Q_OBJECT

 private slots:
  void aLongPasteIsKeptWholeAndNamedWholeInTheError() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    const QString text = LongText();
    QCOMPARE(text.toUcs4().size(), 100'000);

    QApplication::clipboard()->setText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* day = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(day != nullptr);
    QTest::keyClick(day, Qt::Key_V, Qt::ControlModifier);
    QApplication::clipboard()->clear();
    QTest::keyClick(day, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(day, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().size(), text.size());
    QVERIFY(QApplication::clipboard()->text() == text);

    fixture.ForgetBoxesAndEvents();
    WidgetOf(*fixture.Form().Button1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(fixture.Boxes().size(), std::size_t{1});
    QVERIFY(QString::fromStdString(fixture.Boxes()[0].Text) ==
            "'" + text + "' is not a valid integer value.");
  }
};

REGISTER_WINDOW_TEST(LongTextTest);

#include "LongTextTest.moc"
