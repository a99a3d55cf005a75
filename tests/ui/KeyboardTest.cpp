/*
 * Sends simulated keys to the main window and checks where the focus goes and which buttons report
 * a click. Each test builds its own WindowFixture and calls ShowAndActivate before the first key,
 * because the keys go to whatever widget has the focus, at the start Button1. The results are read
 * back as object names and as the fixture's recorded events. Tests that count clicks first drop
 * what was recorded before the key under test, then let the settle time pass before counting.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "TestRegistry.h"
#include "WindowFixture.h"

namespace {

// Longer than any animated click a key may start (Qt's animateClick takes 100 ms), so that a
// click that should not happen has landed before the test counts.
constexpr int ClickSettleMilliseconds = 300;

// Without a focused widget the name is empty, so a lost focus fails the caller's comparison
// instead of reaching through a null pointer.
QString FocusName() {
  return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                : QString();
}

// The senders of the click events so far, in order, as "Button1 BitBtn1".
QString ClickedControls(const WindowFixture& fixture) {
  QStringList senders;
  for (const WindowFixture::Event& event : fixture.Events()) {
    // Other events are passed over. A control that clicked twice is listed twice, "Button1
    // Button1", so comparing with a single name also checks the number of clicks.
    if (event.Name == "OnClick") {
      senders.append(QString::fromStdString(event.Sender));
    }
  }
  return senders.join(' ');
}

// The keys that click the button with the focus.
void AddClickingKeyRows() {
  // The column type has to match both the streamed values and the QFETCH in the tests, so the key
  // travels as an int and is cast back where it is sent.
  QTest::addColumn<int>("key");
  QTest::newRow("Enter") << static_cast<int>(Qt::Key_Return);
  QTest::newRow("keypad Enter") << static_cast<int>(Qt::Key_Enter);
  QTest::newRow("Space") << static_cast<int>(Qt::Key_Space);
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void tabAndShiftTabFollowTheTabOrderAndWrap() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    // Edit1 stands at both ends: the first Tab leaves Button1, and the ninth leaves it again after
    // a full round, which shows the wrap.
    const QStringList order = {"Edit1", "Edit2",   "Edit3",   "Edit5", "Edit6",
                               "Edit7", "BitBtn1", "Button1", "Edit1"};
    for (const QString& next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(FocusName(), next);
    }
    // The walk above ended on Edit1, so the first step back has to wrap to Button1.
    for (const char* previous : {"Button1", "BitBtn1", "Edit7"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(FocusName(), QString(previous));
    }
  }

  void tabSkipsADisabledButton() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    // Button1 has the focus at the start. Moving it away first keeps the disabling itself from
    // shifting the focus, and BitBtn1 is the stop just before the one to be skipped.
    WidgetOf(*fixture.Form().BitBtn1)->setFocus();
    fixture.Form().Button1->SetEnabled(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Edit1"));
  }

  void enteringAFieldWithTabSelectsItsWholeText() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    // Two steps from Button1: Edit1, then Edit2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* month = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(month != nullptr);
    QCOMPARE(month->selectedText(), QStringLiteral("02"));
  }

  void keysThatClickNothing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in Edit1") << "Edit1" << static_cast<int>(Qt::Key_Return);
    QTest::newRow("keypad Enter in Edit1") << "Edit1" << static_cast<int>(Qt::Key_Enter);
    QTest::newRow("Enter in Edit7") << "Edit7" << static_cast<int>(Qt::Key_Return);
    QTest::newRow("Escape in Edit1") << "Edit1" << static_cast<int>(Qt::Key_Escape);
    QTest::newRow("Escape on Button1") << "Button1" << static_cast<int>(Qt::Key_Escape);
    // The exit button is no cancel button: Escape leaves the window open.
    QTest::newRow("Escape on BitBtn1") << "BitBtn1" << static_cast<int>(Qt::Key_Escape);
  }

  void keysThatClickNothing() {
    QFETCH(QString, control);
    QFETCH(int, key);
    WindowFixture fixture;
    fixture.ShowAndActivate();
    auto* focused = fixture.Window()->findChild<QWidget*>(control);
    QVERIFY(focused != nullptr);
    focused->setFocus();
    QCOMPARE(FocusName(), control);
    // Dropped after the focus has moved, so that the checks below see only what the key causes.
    fixture.ForgetBoxesAndEvents();

    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    // A polling check would pass at once here, since nothing has happened yet; only a full wait
    // can catch a late click.
    QTest::qWait(ClickSettleMilliseconds);
    QCOMPARE(ClickedControls(fixture), QString());
    QCOMPARE(fixture.ResultArea(), "empty");
    QVERIFY(fixture.Boxes().empty());
    QVERIFY(fixture.Window()->isVisible());
    QCOMPARE(FocusName(), control);
  }

  void enterOrSpaceOnTheExitButtonClosesTheWindow_data() { AddClickingKeyRows(); }

  void enterOrSpaceOnTheExitButtonClosesTheWindow() {
    QFETCH(int, key);
    WindowFixture fixture;
    fixture.ShowAndActivate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), QStringLiteral("BitBtn1"));
    fixture.ForgetBoxesAndEvents();

    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QTRY_VERIFY(!fixture.Window()->isVisible());
    // The window is already hidden, but a second click could still follow, so the count waits.
    QTest::qWait(ClickSettleMilliseconds);
    QCOMPARE(ClickedControls(fixture), QStringLiteral("BitBtn1"));
  }

  // X11 tells of a held key by pairs of a release and a press, both marked as repeats, until
  // the real release: the button clicks on the first press only and looks pressed until then.
  void aHeldKeyClicksOnceAndShowsPressedUntilItsRelease_data() { AddClickingKeyRows(); }

  void aHeldKeyClicksOnceAndShowsPressedUntilItsRelease() {
    QFETCH(int, key);
    WindowFixture fixture;
    fixture.ShowAndActivate();
    auto* button = qobject_cast<QAbstractButton*>(WidgetOf(*fixture.Form().Button1));
    QCOMPARE(QApplication::focusWidget(), button);
    fixture.ForgetBoxesAndEvents();
    const auto send = [&](QEvent::Type type, bool repeat) {
      // QTest::keyClick cannot mark an event as a repeat, so the events are built by hand, with
      // the text that the key would type.
      QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "\r", repeat);
      QApplication::sendEvent(button, &event);
    };

    send(QEvent::KeyPress, false);
    // With the real press and release around the loop the button gets six presses and six
    // releases, and must still report one click.
    for (int repeat = 0; repeat < 5; ++repeat) {
      send(QEvent::KeyRelease, true);
      send(QEvent::KeyPress, true);
      QVERIFY(button->isDown());
    }
    send(QEvent::KeyRelease, false);
    QVERIFY(!button->isDown());
    QTest::qWait(ClickSettleMilliseconds);
    QCOMPARE(ClickedControls(fixture), QStringLiteral("Button1"));
  }
};

REGISTER_WINDOW_TEST(KeyboardTest);

#include "KeyboardTest.moc"
