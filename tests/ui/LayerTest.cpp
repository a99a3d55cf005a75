/*
 * Checks the layer between the form and Qt: which settings of a description row count as ignored,
 * how exceptions from handlers become message boxes, and how the window scrolls when it is too
 * small. Boxes are seen in two ways. Tests with a WindowFixture read the requests it recorded,
 * while the two tests of real boxes build no fixture and let a timer inspect and close the
 * QMessageBox. That timer has to be set before the call that opens the box, because the call
 * returns only after the box has closed.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <new>
#include <stdexcept>

#include "EConvertError.h"
#include "EventDispatch.h"
#include "FormDescription.h"
#include "MessageBoxes.h"
#include "ShowMessage.h"
#include "TApplication.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

namespace {

// What a box showed, copied while it was open. The defaults have no title and no buttons, so a box
// that was never seen fails the checks made on it.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  QPoint centre;
};

// Waits for the modal box, notes what it shows, and closes it with the given key.
void CloseNextBoxWith(Qt::Key key, SeenBox& seen) {
  QTimer::singleShot(0, [key, &seen] {
    // The check macros return from the lambda only. The failure is still recorded against the
    // running test, which goes on with seen unchanged.
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    // Read before the key is sent, since the key closes the box. The cast is needed because a
    // braced list refuses a narrowing conversion.
    seen = {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
            box->frameGeometry().center()};
    QTest::keyClick(box, key);
  });
}

}  // namespace

class LayerTest : public QObject {
  Q_OBJECT

 private slots:
  // A description row with a setting that its control would ignore does not compile; see
  // RefusedDescription.cpp for the compiler's side of it.
  void findsSettingsThatAControlWouldIgnore() {
    using Slot = ControlSlot<TForm1>;
    const ControlSettings plain{};
    ControlSettings autoSized{};
    autoSized.AutoSize = true;
    // The arguments of one IgnoredSettingOf call and the answer expected from it.
    struct Case {
      const char* name;
      Slot slot;
      ControlSettings settings;
      int tabOrder;
      bool hasEvent;
      TBitBtnKind kind;
      IgnoredSetting expected;
    };
    // The first five rows are accepted, and each of the other seven breaks a single rule. Static
    // text sits between the kinds: it may hold a tab order, here 7, which a label may not, but an
    // event on it is refused as on a label.
    const Case cases[] = {
        {"plain label", &TForm1::Label2, autoSized, NoTabStop, false, bkCustom,
         IgnoredSetting::None},
        {"edit field with an event", &TForm1::Edit1, autoSized, 1, true, bkCustom,
         IgnoredSetting::None},
        {"button with an event", &TForm1::Button1, plain, 0, true, bkCustom, IgnoredSetting::None},
        {"bitmap button with a kind", &TForm1::BitBtn1, plain, 9, true, bkIgnore,
         IgnoredSetting::None},
        {"static text holding a tab order", &TForm1::StaticText1, autoSized, 7, false, bkCustom,
         IgnoredSetting::None},
        {"event on a label", &TForm1::Label2, plain, NoTabStop, true, bkCustom,
         IgnoredSetting::EventOnALabel},
        {"event on a static text", &TForm1::StaticText1, plain, 7, true, bkCustom,
         IgnoredSetting::EventOnALabel},
        {"AutoSize on a button", &TForm1::Button1, autoSized, 0, false, bkCustom,
         IgnoredSetting::AutoSizeOnAButton},
        {"AutoSize on a bitmap button", &TForm1::BitBtn1, autoSized, 9, false, bkIgnore,
         IgnoredSetting::AutoSizeOnAButton},
        {"tab order on a label", &TForm1::Label3, plain, 3, false, bkCustom,
         IgnoredSetting::TabOrderOnALabel},
        {"kind on a push button", &TForm1::Button1, plain, 0, false, bkIgnore,
         IgnoredSetting::GlyphKindOnAPlainControl},
        {"kind on an edit field", &TForm1::Edit2, plain, 2, false, bkIgnore,
         IgnoredSetting::GlyphKindOnAPlainControl},
    };
    for (const Case& c : cases) {
      // All rows share this one check, so the row's name is what tells which of them failed.
      QVERIFY2(IgnoredSettingOf(c.slot, c.settings, c.tabOrder, c.hasEvent, c.kind) == c.expected,
               c.name);
    }
  }

  // Whatever leaves a handler is shown once, and the program goes on.
  void showsEveryKindOfExceptionThatLeavesAHandler() {
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    fixture.ForgetBoxesAndEvents();
    // DispatchEvent has to catch each exception itself; one that got through would end this test
    // before the later calls.
    DispatchEvent(form, "OnTest",
                  [](TObject*) { throw EConvertError("'x' is not a valid integer value"); });
    DispatchEvent(form, "OnTest", [](TObject*) { throw std::bad_alloc(); });
    DispatchEvent(form, "OnTest", [](TObject*) { throw std::runtime_error("disk on fire"); });
    DispatchEvent(form, "OnTest", [](TObject*) { throw 42; });
    // Checked before the boxes are indexed, as a failed comparison leaves the test here.
    QCOMPARE(fixture.Boxes().size(), std::size_t{4});
    // The exception's own text is shown with a full stop added, so "disk on fire" becomes "disk on
    // fire." below. The thrown 42 carries no text and gets a general one.
    QCOMPARE(fixture.Boxes()[0].Text, "'x' is not a valid integer value.");
    QCOMPARE(fixture.Boxes()[1].Text, "std::bad_alloc.");
    QCOMPARE(fixture.Boxes()[2].Text, "disk on fire.");
    QCOMPARE(fixture.Boxes()[3].Text, "Unknown error.");
    for (const MessageBoxRequest& box : fixture.Boxes()) {
      QCOMPARE(box.Caption, "biocompat");
      QVERIFY(box.Icon == MessageBoxIcon::Stop);
    }
  }

  void showsARealReminderBoxThatEscapeCloses() {
    SeenBox seen;
    CloseNextBoxWith(Qt::Key_Escape, seen);
    ShowMessage("Сначала введите данные");
    QCOMPARE(seen.title, QStringLiteral("biocompat"));
    QCOMPARE(seen.text, QStringLiteral("Сначала введите данные"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, 1);
    const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
    // Leaves room for rounding: a centre that is off by one pixel both across and down has a
    // length of 2 and still passes.
    QVERIFY((seen.centre - screenCentre).manhattanLength() <= 2);
  }

  void showsARealErrorBoxThatEnterCloses() {
    SeenBox seen;
    CloseNextBoxWith(Qt::Key_Return, seen);
    Application->HandleException(
        std::make_exception_ptr(EConvertError("'12 ' is not a valid integer value")));
    QCOMPARE(seen.title, QStringLiteral("biocompat"));
    // Unlike a ShowMessage text, which appears unchanged, an exception's text gains a full stop.
    // The blank inside the quotes has to survive.
    QCOMPARE(seen.text, QStringLiteral("'12 ' is not a valid integer value."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
  }

  void aSmallWindowScrollsAndKeepsEveryControlInPlace() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    auto* window = qobject_cast<QScrollArea*>(fixture.Window());
    window->resize(300, 200);
    // The new size takes effect through events, so the first check polls; by then the layout is
    // done and the vertical bar can be checked directly.
    QTRY_VERIFY(window->horizontalScrollBar()->isVisible());
    QVERIFY(window->verticalScrollBar()->isVisible());
    // Left and Top count from the form's corner, not from the visible part: 392 lies beyond the
    // 300 pixels of the window and must stay the same after maximising.
    QCOMPARE(fixture.Form().Edit7->Left(), 392);
    QCOMPARE(fixture.Form().Edit7->Top(), 194);
    window->showMaximized();
    QTRY_VERIFY(!window->horizontalScrollBar()->isVisible());
    QCOMPARE(fixture.Form().Edit7->Left(), 392);
    QCOMPARE(fixture.Form().BitBtn1->Top(), 312);
  }

  // The window opens at its top left corner, wherever the first tab stop is; Tab scrolls it to
  // the control it moves the focus to.
  void tabScrollsASmallWindowToTheControlItFocuses() {
    WindowFixture fixture;
    auto* window = qobject_cast<QScrollArea*>(fixture.Window());
    // As on a screen too small for it.
    window->setMaximumSize(300, 200);
    // The size limit is already set, so the window opens small. Shrinking it after showing would
    // not test where it opens.
    fixture.ShowAndActivate();
    QCOMPARE(QApplication::focusWidget(), WidgetOf(*fixture.Form().Button1));
    // Button1 has the focus but is designed at 480 across, outside a view at most 300 wide, and
    // the view must not follow it yet.
    QCOMPARE(window->horizontalScrollBar()->value(), 0);
    QCOMPARE(window->verticalScrollBar()->value(), 0);
    for (const char* previous : {"BitBtn1", "Edit7"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QWidget* focused = QApplication::focusWidget();
      QCOMPARE(focused->objectName(), QString(previous));
      // Mapping to the viewport takes the scrolling into account, so the rectangle is where the
      // control now appears. It has to lie inside completely; a visible edge is not enough.
      const QRect seen(focused->mapTo(window->viewport(), QPoint()), focused->size());
      QVERIFY2(window->viewport()->rect().contains(seen), previous);
    }
  }
};

REGISTER_WINDOW_TEST(LayerTest);

#include "LayerTest.moc"
