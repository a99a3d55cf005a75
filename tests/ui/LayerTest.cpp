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
#include "shared/ApplicationTitle.h"
#include "shared/ErrorBoxText.h"

namespace {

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
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    seen = {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
            box->frameGeometry().center()};
    QTest::keyClick(box, key);
  });
}

}  // namespace

class LayerTest : public QObject {
  Q_OBJECT

 private slots:
  void derivesTheTitleFromTheExecutableName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case with extension") << "/opt/x/SAMPLE.EXE"
                                               << "Sample";
    QTest::newRow("cut at the first full stop") << "my.calc.exe"
                                                << "my";
    QTest::newRow("no full stop") << "ABC"
                                  << "Abc";
    QTest::newRow("installed program") << "/usr/bin/biocompat"
                                       << "biocompat";
    QTest::newRow("Cyrillic") << "/tmp/ПРОГРАММА.bin"
                              << "Программа";
    QTest::newRow("full stop in a directory") << "/a.b/CALC"
                                              << "Calc";
  }

  void derivesTheTitleFromTheExecutableName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(ApplicationTitle(path.toStdString())), title);
  }

  void addsAFullStopToErrorMessagesThatNeedOne_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "'8 ' is not a valid integer value"
                            << "'8 ' is not a valid integer value.";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("full stop") << "done."
                               << "done.";
    QTest::newRow("exclamation mark, below the full stop") << "stop!"
                                                           << "stop!";
    QTest::newRow("slash, above the full stop") << "a/"
                                                << "a/.";
    QTest::newRow("Cyrillic letter") << "ошибка"
                                     << "ошибка.";
  }

  void addsAFullStopToErrorMessagesThatNeedOne() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString())), text);
  }

  // A description row with a setting that its control would ignore does not compile; see
  // RefusedDescription.cpp for the compiler's side of it.
  void findsSettingsThatAControlWouldIgnore() {
    using Slot = ControlSlot<TForm1>;
    const ControlSettings plain{};
    ControlSettings autoSized{};
    autoSized.AutoSize = true;
    const FormHandler<TForm1> handler = &TForm1::Edit1Change;
    struct Case {
      const char* name;
      Slot slot;
      ControlSettings settings;
      int tabOrder;
      FormHandler<TForm1> event;
      TBitBtnKind kind;
      IgnoredSetting expected;
    };
    const Case cases[] = {
        {"plain label", &TForm1::Label2, autoSized, NoTabStop, nullptr, bkCustom,
         IgnoredSetting::None},
        {"edit field with an event", &TForm1::Edit1, autoSized, 1, handler, bkCustom,
         IgnoredSetting::None},
        {"button with an event", &TForm1::Button1, plain, 0, handler, bkCustom,
         IgnoredSetting::None},
        {"bitmap button with a kind", &TForm1::BitBtn1, plain, 9, handler, bkIgnore,
         IgnoredSetting::None},
        {"static text holding a tab order", &TForm1::StaticText1, autoSized, 7, nullptr, bkCustom,
         IgnoredSetting::None},
        {"event on a label", &TForm1::Label2, plain, NoTabStop, handler, bkCustom,
         IgnoredSetting::EventOnALabel},
        {"event on a static text", &TForm1::StaticText1, plain, 7, handler, bkCustom,
         IgnoredSetting::EventOnALabel},
        {"AutoSize on a button", &TForm1::Button1, autoSized, 0, nullptr, bkCustom,
         IgnoredSetting::AutoSizeOnAButton},
        {"AutoSize on a bitmap button", &TForm1::BitBtn1, autoSized, 9, nullptr, bkIgnore,
         IgnoredSetting::AutoSizeOnAButton},
        {"tab order on a label", &TForm1::Label3, plain, 3, nullptr, bkCustom,
         IgnoredSetting::TabOrderOnALabel},
        {"kind on a push button", &TForm1::Button1, plain, 0, nullptr, bkIgnore,
         IgnoredSetting::GlyphKindOnAPlainControl},
        {"kind on an edit field", &TForm1::Edit2, plain, 2, nullptr, bkIgnore,
         IgnoredSetting::GlyphKindOnAPlainControl},
    };
    for (const Case& c : cases) {
      QVERIFY2(IgnoredSettingOf(c.slot, c.settings, c.tabOrder, c.event, c.kind) == c.expected,
               c.name);
    }
  }

  // Whatever leaves a handler is shown once, and the program goes on.
  void showsEveryKindOfExceptionThatLeavesAHandler() {
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    fixture.ForgetBoxesAndEvents();
    DispatchEvent(form, "OnTest", [] { throw EConvertError("'x' is not a valid integer value"); });
    DispatchEvent(form, "OnTest", [] { throw std::bad_alloc(); });
    DispatchEvent(form, "OnTest", [] { throw std::runtime_error("disk on fire"); });
    DispatchEvent(form, "OnTest", [] { throw 42; });
    QCOMPARE(fixture.Boxes().size(), std::size_t{4});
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
    QVERIFY((seen.centre - screenCentre).manhattanLength() <= 2);
  }

  void showsARealErrorBoxThatEnterCloses() {
    SeenBox seen;
    CloseNextBoxWith(Qt::Key_Return, seen);
    Application->HandleException(
        std::make_exception_ptr(EConvertError("'12 ' is not a valid integer value")));
    QCOMPARE(seen.title, QStringLiteral("biocompat"));
    QCOMPARE(seen.text, QStringLiteral("'12 ' is not a valid integer value."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
  }

  void aSmallWindowScrollsAndKeepsEveryControlInPlace() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    auto* window = qobject_cast<QScrollArea*>(fixture.Window());
    window->resize(300, 200);
    QTRY_VERIFY(window->horizontalScrollBar()->isVisible());
    QVERIFY(window->verticalScrollBar()->isVisible());
    QCOMPARE(fixture.Form().Edit7->Left(), 392);
    QCOMPARE(fixture.Form().Edit7->Top(), 194);
    window->showMaximized();
    QTRY_VERIFY(!window->horizontalScrollBar()->isVisible());
    QCOMPARE(fixture.Form().Edit7->Left(), 392);
    QCOMPARE(fixture.Form().BitBtn1->Top(), 312);
  }
};

REGISTER_WINDOW_TEST(LayerTest);

#include "LayerTest.moc"
