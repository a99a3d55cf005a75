#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "TestRegistry.h"
#include "WindowFixture.h"

// Runs on an X server whose text is half as large again (Xft.dpi 144) with Qt's own scaling
// off: the form scales its controls and fonts by the height of its text, not its outer size.
class ScalingTest : public QObject {
  Q_OBJECT

 private slots:
  void scalesControlsAndFontsButNotTheWindow() {
    QCOMPARE(qRound(QApplication::primaryScreen()->logicalDotsPerInchY()), 144);
    WindowFixture fixture;
    fixture.ShowAndActivate();
    TForm1& form = fixture.Form();

    const double scale = form.Button1->Left() / 480.0;
    QVERIFY2(scale > 1.4 && scale < 1.6, qPrintable(QString::number(scale)));
    const auto near = [scale](int scaled, int designed) {
      return std::abs(scaled - designed * scale) <= 1.0;
    };
    QVERIFY(near(form.Button1->Width(), 129));
    QVERIFY(near(form.Button1->Top(), 144));
    QVERIFY(near(form.Edit7->Left(), 392));
    QVERIFY(near(form.Edit7->Height(), 28));
    QVERIFY(near(form.BitBtn1->Top(), 312));
    auto* field = qobject_cast<QLineEdit*>(WidgetOf(*form.Edit1));
    QVERIFY(near(field->font().pixelSize(), 16));

    // The exit button's glyph grows with the layout, as on Windows: its outline spans 16 of 18
    // columns at the designed size.
    const QImage button = WidgetOf(*form.BitBtn1)->grab().toImage();
    const QString folder = qEnvironmentVariable("BIOCOMPAT_SCREENSHOT_DIR", "screenshots");
    QDir().mkpath(folder);
    // The form's screenshot below shows the button scrolled out of view.
    QVERIFY(button.save(folder + "/text-height-150-exit-button.png"));
    int first = button.width();
    int last = -1;
    for (int x = 0; x < button.width(); ++x) {
      for (int y = 0; y < button.height(); ++y) {
        const QColor pixel = button.pixelColor(x, y);
        if (pixel.green() - std::max(pixel.red(), pixel.blue()) > 0x40) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    QVERIFY2(std::abs(last - first + 1 - 16 * scale) <= 2.0,
             qPrintable(QString::number(last - first + 1)));

    // The outer size stays as designed, so the larger layout scrolls.
    QTRY_COMPARE(fixture.Window()->frameGeometry().size(), QSize(845, 380));
    auto* window = qobject_cast<QScrollArea*>(fixture.Window());
    QVERIFY(window->horizontalScrollBar()->isVisible());
    QVERIFY(window->verticalScrollBar()->isVisible());

    QTest::qWait(150);
    QVERIFY(QApplication::primaryScreen()->grabWindow(0).save(folder + "/text-height-150.png"));
  }
};

REGISTER_WINDOW_TEST(ScalingTest);

#include "ScalingTest.moc"
