#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "MessageBoxes.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

namespace {

// Counts the paintings of the window and its controls.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintCount() override { qApp->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == window_) {
      ++paints;
    }
    return false;
  }

 private:
  QWidget* window_;
};

struct SeenBox {
  QString title;
  QString text;
  bool exposed = false;
  QWindow* parent = nullptr;
};

// Waits for the modal box, notes what it shows and whose child it is, and presses its button.
void CloseNextBox(SeenBox& seen) {
  QTimer::singleShot(0, [&seen] {
    QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    seen.exposed = QTest::qWaitForWindowExposed(box);
    seen = {box->windowTitle(), box->text(), seen.exposed, box->windowHandle()->transientParent()};
    box->buttons().value(0)->click();
  });
}

}  // namespace

// The program on whatever display the session offers: it starts on the platform it should,
// draws its window, shows both boxes as children of it, and ends by its exit button.
class DisplaySessionTest : public QObject {
  Q_OBJECT

 private slots:
  void startsDrawsShowsBothBoxesAndEnds() {
    const QString expected = qEnvironmentVariable("BIOCOMPAT_EXPECT_PLATFORM");
    if (!expected.isEmpty()) {
      QCOMPARE(QGuiApplication::platformName(), expected);
    }
    WindowFixture fixture;
    SetMessageBoxPresenter({});
    const PaintCount painted(fixture.Window());
    fixture.Window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.Window()));
    QTRY_VERIFY(painted.paints > 0);

    SeenBox reminder;
    CloseNextBox(reminder);
    fixture.Form().Edit1->SetText("");
    QCOMPARE(reminder.text, QStringLiteral("Сначала введите данные"));
    QVERIFY(reminder.exposed);
    QCOMPARE(reminder.parent, fixture.Window()->windowHandle());

    SeenBox error;
    CloseNextBox(error);
    fixture.Form().Edit1->SetText("x");
    static_cast<QAbstractButton*>(WidgetOf(*fixture.Form().Button1))->click();
    QCOMPARE(error.text, QStringLiteral("'x' is not a valid integer value."));
    QCOMPARE(error.title, QStringLiteral("biocompat"));
    QVERIFY(error.exposed);
    QCOMPARE(error.parent, fixture.Window()->windowHandle());

    static_cast<QAbstractButton*>(WidgetOf(*fixture.Form().BitBtn1))->click();
    QTRY_VERIFY(!fixture.Window()->isVisible());
  }
};

REGISTER_WINDOW_TEST(DisplaySessionTest);

#include "DisplaySessionTest.moc"
