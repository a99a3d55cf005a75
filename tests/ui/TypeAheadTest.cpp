#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <utility>
#include <vector>

#include "MessageBoxes.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

namespace {

struct Keystroke {
  QEvent::Type type;
  Qt::Key key;
  QString text;
};

Keystroke Press(Qt::Key key, QString text) {
  return {QEvent::KeyPress, key, std::move(text)};
}

Keystroke Release(Qt::Key key, QString text) {
  return {QEvent::KeyRelease, key, std::move(text)};
}

// Queues the keystrokes for the window as the window system would deliver them when they are
// typed faster than the program answers: all of them are waiting before the first is handled.
void TypeAhead(QWidget* window, const std::vector<Keystroke>& keystrokes) {
  for (const Keystroke& k : keystrokes) {
    QCoreApplication::postEvent(window->windowHandle(),
                                new QKeyEvent(k.type, k.key, Qt::NoModifier, k.text));
  }
}

QString TextOf(Qt::Key key) {
  return key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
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

// Keys typed ahead of the program are handled in the order they were typed.
class TypeAheadTest : public QObject {
  Q_OBJECT

 private slots:
  void keysTypedAfterTheStartKeyComeAfterTheRun_data() {
    QTest::addColumn<int>("startKey");
    QTest::addColumn<bool>("overlapping");
    QTest::newRow("Enter, then Tab") << int{Qt::Key_Return} << false;
    QTest::newRow("Enter held while Tab goes down") << int{Qt::Key_Return} << true;
    QTest::newRow("space, then Tab") << int{Qt::Key_Space} << false;
    QTest::newRow("space held while Tab goes down") << int{Qt::Key_Space} << true;
  }

  // Tab then "8 " lands in partner 1's day field; the run must still see the default dates.
  void keysTypedAfterTheStartKeyComeAfterTheRun() {
    QFETCH(int, startKey);
    QFETCH(bool, overlapping);
    const auto start = static_cast<Qt::Key>(startKey);
    WindowFixture fixture;
    fixture.ShowAndActivate();
    fixture.ForgetBoxesAndEvents();

    std::vector<Keystroke> keys;
    keys.push_back(Press(start, TextOf(start)));
    if (!overlapping) {
      keys.push_back(Release(start, TextOf(start)));
    }
    keys.push_back(Press(Qt::Key_Tab, "\t"));
    if (overlapping) {
      keys.push_back(Release(start, TextOf(start)));
    }
    keys.push_back(Release(Qt::Key_Tab, "\t"));
    for (const auto& [key, text] : {std::pair{Qt::Key_8, "8"}, std::pair{Qt::Key_Space, " "}}) {
      keys.push_back(Press(key, text));
      keys.push_back(Release(key, text));
    }
    TypeAhead(fixture.Window(), keys);
    QTest::qWait(300);

    QCOMPARE(fixture.Boxes().size(), std::size_t{0});
    QCOMPARE(fixture.ResultArea(), "harmony");
    QCOMPARE(fixture.Form().Label1->Caption(), "   T1/4  T2/4");
    QCOMPARE(fixture.Form().Edit1->Text(), "8 ");
  }

  void aSecondKeyClosesTheErrorBoxThatTheFirstOpens_data() {
    QTest::addColumn<int>("startKey");
    QTest::newRow("Enter, Enter") << int{Qt::Key_Return};
    QTest::newRow("space, Enter") << int{Qt::Key_Space};
  }

  void aSecondKeyClosesTheErrorBoxThatTheFirstOpens() {
    QFETCH(int, startKey);
    const auto start = static_cast<Qt::Key>(startKey);
    WindowFixture fixture;
    fixture.Form().Edit5->SetText("x");
    fixture.ShowAndActivate();
    SetMessageBoxPresenter({});
    BoxWatch watch;

    TypeAhead(fixture.Window(), {Press(start, TextOf(start)), Release(start, TextOf(start)),
                                 Press(Qt::Key_Return, "\r"), Release(Qt::Key_Return, "\r")});
    QTRY_COMPARE_WITH_TIMEOUT(watch.shown, 1, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, 5000);
    QVERIFY2(!watch.leftOpen, "the second key did not close the box");
    QTest::qWait(100);
    QCOMPARE(watch.shown, 1);
    QCOMPARE(fixture.ResultArea(), "empty");
    QCOMPARE(fixture.Form().Edit5->Text(), "x");
  }
};

REGISTER_WINDOW_TEST(TypeAheadTest);

#include "TypeAheadTest.moc"
