#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "MessageBoxes.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

// Runs on a real X server with a window manager: takes the pictures that a person would see
// and checks what only a real frame shows.
class ScreenshotTest : public QObject {
  Q_OBJECT

  static QString Folder() {
    const QString folder = qEnvironmentVariable("BIOCOMPAT_SCREENSHOT_DIR", "screenshots");
    QDir().mkpath(folder);
    return folder;
  }

  static void SaveScreen(const QString& name) {
    QApplication::processEvents();
    QTest::qWait(150);  // let the window manager draw the frame
    const QString path = Folder() + "/" + name + ".png";
    QVERIFY(QApplication::primaryScreen()->grabWindow(0).save(path));
    qInfo("saved %s", qPrintable(path));
  }

  // Shows the next box for real and takes its picture before closing it.
  static void PictureNextBox(const QString& name) {
    SetMessageBoxPresenter({});
    QTimer::singleShot(0, [name] {
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      QTRY_VERIFY(box->isActiveWindow());
      // Centred on the screen, not on the main window.
      const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
      QVERIFY((box->geometry().center() - screenCentre).manhattanLength() <= 2);
      SaveScreen(name);
      QTest::keyClick(box, Qt::Key_Return);
    });
  }

 private slots:
  void opensAtItsDesignedPlaceAndSize() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    // Frame and title bar included, as the window manager reports them.
    QTRY_COMPARE(fixture.Window()->frameGeometry(), QRect(196, 114, 845, 380));
    QCOMPARE(QApplication::focusWidget(), WidgetOf(*fixture.Form().Button1));
    SaveScreen("startup");
  }

  void showsTheVerdicts() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    QTRY_COMPARE(QApplication::focusWidget(), WidgetOf(*fixture.Form().Button1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(fixture.ResultArea(), std::string("harmony"));
    SaveScreen("default-verdict");

    fixture.Form().Edit5->SetText("09");
    fixture.Form().Edit6->SetText("02");
    fixture.Form().Edit7->SetText("1955");
    QTest::mouseClick(WidgetOf(*fixture.Form().Button1), Qt::LeftButton);
    QCOMPARE(fixture.ResultArea(), std::string("no harmony"));
    SaveScreen("no-harmony");

    // The longest result line still fits the designed window.
    fixture.Form().Edit5->SetText("08");
    QTest::mouseClick(WidgetOf(*fixture.Form().Button1), Qt::LeftButton);
    QCOMPARE(fixture.Form().Label1->Caption(), "  T1  T2  T3  T1/4  T2/4  T3/4");
    auto* window = qobject_cast<QAbstractScrollArea*>(fixture.Window());
    QVERIFY(!window->horizontalScrollBar()->isVisible());
    SaveScreen("all-cycles");
  }

  void showsTheErrorAndReminderBoxes() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    fixture.Form().Edit3->SetText("1955 ");
    PictureNextBox("error-box");
    QTest::mouseClick(WidgetOf(*fixture.Form().Button1), Qt::LeftButton);
    QCOMPARE(fixture.ResultArea(), std::string("empty"));

    PictureNextBox("reminder-box");
    fixture.Form().Edit1->SetText("");
  }
};

REGISTER_WINDOW_TEST(ScreenshotTest);

#include "ScreenshotTest.moc"
