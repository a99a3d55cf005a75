#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "MessageBoxes.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

namespace {

// Types on the X server's keyboard, as fast as it takes keys, into the window with the focus.
// The test's own loop waits meanwhile, so every key is queued before the program handles the
// first: type-ahead as a fast typist makes it.
void TypeAhead(const QString& keys) {
  const QStringList arguments = QProcess::splitCommand(keys);
  QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

// Counts the real boxes that open, and closes one left open so that a test cannot hang on it.
class BoxWatch : public QObject {
 public:
  BoxWatch() {
    qApp->installEventFilter(this);
    QTimer::singleShot(3000, this, [this] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        leftOpen = true;
        box->close();
      }
    });
  }
  ~BoxWatch() override { qApp->removeEventFilter(this); }

  int shown = 0;
  bool leftOpen = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr) {
      ++shown;
    }
    return false;
  }
};

}  // namespace

// Keys typed ahead of the program are handled in the order they were typed, on a real X server.
class TypeAheadTest : public QObject {
  Q_OBJECT

 private slots:
  void keysTypedAfterTheStartKeyComeAfterTheRun_data() {
    QTest::addColumn<QString>("keys");
    QTest::newRow("Enter, then Tab") << "key --delay 0 Return Tab 8 space";
    QTest::newRow("Enter held while Tab goes down")
        << "keydown Return keydown Tab keyup Return keyup Tab key --delay 0 8 space";
    QTest::newRow("space, then Tab") << "key --delay 0 space Tab 8 space";
    QTest::newRow("space held while Tab goes down")
        << "keydown space keydown Tab keyup space keyup Tab key --delay 0 8 space";
  }

  // Tab then "8 " lands in partner 1's day field; the run must still see the default dates.
  void keysTypedAfterTheStartKeyComeAfterTheRun() {
    QFETCH(QString, keys);
    WindowFixture fixture;
    fixture.ShowAndActivate();
    fixture.ForgetBoxesAndEvents();

    TypeAhead(keys);
    QTRY_COMPARE(fixture.Form().Edit1->Text(), "8 ");
    QTest::qWait(100);

    QCOMPARE(fixture.Boxes().size(), std::size_t{0});
    QCOMPARE(fixture.ResultArea(), "harmony");
    QCOMPARE(fixture.Form().Label1->Caption(), "   T1/4  T2/4");
  }

  void keysAfterTheStartKeyGoToTheErrorBoxThenToTheWindow_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("day");
    QTest::newRow("Enter, Enter") << "key --delay 0 Return Return"
                                  << "08";
    QTest::newRow("space, Enter") << "key --delay 0 space Return"
                                  << "08";
    QTest::newRow("Enter, Enter, Tab, a digit") << "key --delay 0 Return Return Tab 7"
                                                << "7";
  }

  // The first key runs and opens the error box, the second closes it, and what follows goes
  // to the window again.
  void keysAfterTheStartKeyGoToTheErrorBoxThenToTheWindow() {
    QFETCH(QString, keys);
    QFETCH(QString, day);
    WindowFixture fixture;
    fixture.Form().Edit5->SetText("x");
    fixture.ShowAndActivate();
    SetMessageBoxPresenter({});
    BoxWatch watch;

    TypeAhead(keys);
    QTRY_COMPARE_WITH_TIMEOUT(watch.shown, 1, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, 5000);
    QVERIFY2(!watch.leftOpen, "the second key did not close the box");
    QTRY_COMPARE(QString::fromStdString(fixture.Form().Edit1->Text()), day);
    QTest::qWait(100);
    QCOMPARE(watch.shown, 1);
    QCOMPARE(fixture.ResultArea(), "empty");
    QCOMPARE(fixture.Form().Edit5->Text(), "x");
  }
};

REGISTER_WINDOW_TEST(TypeAheadTest);

#include "TypeAheadTest.moc"
