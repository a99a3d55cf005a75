/*
 * Checks the window by keyboard alone: the tab order, the selection on entering a field, and which
 * keys press a button. Keys are sent to the widget that has the focus, so each test shows and
 * activates the window before its first key.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "TestRegistry.h"
#include "WindowFixture.h"

namespace {

// Gives an empty name when nothing has the focus, so a comparison fails instead of following a
// null pointer.
QString FocusName() {
  return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                : QString();
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void tabAndShiftTabFollowTheTabOrderAndWrap() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    // The focus starts on Button1, the last stop, so the first Tab wraps to Edit1. The repeated
    // Edit1 at the end checks the wrap after a full round.
    const QStringList order = {"Edit1", "Edit2",   "Edit3",   "Edit5", "Edit6",
                               "Edit7", "BitBtn1", "Button1", "Edit1"};
    for (const QString& next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(FocusName(), next);
    }
    // Goes back from Edit1, so the first step wraps to Button1.
    for (const char* previous : {"Button1", "BitBtn1", "Edit7"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(FocusName(), QString(previous));
    }
  }

  void tabSkipsADisabledButton() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    WidgetOf(*fixture.Form().BitBtn1)->setFocus();
    fixture.Form().Button1->SetEnabled(false);
    // Button1 would be next after BitBtn1; with it disabled the focus wraps on to Edit1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Edit1"));
  }

  void enteringAFieldWithTabSelectsItsWholeText() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* month = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(month != nullptr);
    QCOMPARE(month->selectedText(), QStringLiteral("02"));
  }

  void enterInAFieldAndEscapeAnywhereClickNothing() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Gives anything the keys may have queued time to run, since a late click would otherwise go
    // unnoticed by the checks below.
    QTest::qWait(50);
    QCOMPARE(fixture.ResultArea(), "empty");
    QVERIFY(fixture.Window()->isVisible());
    QVERIFY(std::count_if(fixture.Events().begin(), fixture.Events().end(),
                          [](const auto& e) { return e.Name == "OnClick"; }) == 0);
  }

  void enterOnTheExitButtonClosesTheWindow() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    // One step back from Button1, where the focus starts.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), QStringLiteral("BitBtn1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Retries for a while, as the window need not be hidden at the moment the key press returns.
    QTRY_VERIFY(!fixture.Window()->isVisible());
  }
};

REGISTER_WINDOW_TEST(KeyboardTest);

#include "KeyboardTest.moc"
