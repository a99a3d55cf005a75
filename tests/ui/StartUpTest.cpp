/*
 * Checks the window as it stands after start-up, with no input given: its texts, events, icon,
 * focus, layout and accessible names. Qt Test runs the private slots in turn; a slot whose name
 * ends in _data fills a table first, and the slot it is named after then runs once for each row.
 * Test slots build a WindowFixture of their own, so no window carries over from one slot or row to
 * the next. Controls are reached through the form's fields or through Qt's object names, and the
 * second way works only while the widget's object name equals the control name in the row.
 */
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "TestRegistry.h"
#include "WindowFixture.h"

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheDefaultsAndAnEmptyResultArea() {
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    QCOMPARE(fixture.Window()->windowTitle(), QStringLiteral("Совместимость"));
    QCOMPARE(form.Edit1->Text(), "08");
    QCOMPARE(form.Edit2->Text(), "02");
    QCOMPARE(form.Edit3->Text(), "1955");
    QCOMPARE(form.Edit5->Text(), "22");
    QCOMPARE(form.Edit6->Text(), "11");
    QCOMPARE(form.Edit7->Text(), "1959");
    QCOMPARE(fixture.ResultArea(), "empty");
    // A braced list in a range-for needs a single element type, hence the casts to the common
    // base.
    for (const TControl* shown :
         {static_cast<const TControl*>(form.Label2), static_cast<const TControl*>(form.Label15),
          static_cast<const TControl*>(form.BitBtn1)}) {
      QVERIFY2(shown->Visible(), shown->Name().c_str());
    }
    QVERIFY(form.Button1->Enabled());
  }

  // The designed texts raise nothing; the defaults raise one change of each checked field.
  void raisesOneChangeEventForEachCheckedFieldAndNoReminder() {
    WindowFixture fixture;
    const std::vector<WindowFixture::Event> expected = {
        {"form", "OnCreate"}, {"Edit1", "OnChange"}, {"Edit2", "OnChange"}};
    // Equality covers order and count: a second OnChange of Edit1, or one of Edit3, fails here.
    QVERIFY(fixture.Events() == expected);
    QVERIFY(fixture.Boxes().empty());
  }

  void carriesTheApplicationIconInItsTwoSizes() {
    WindowFixture fixture;
    const QList<QSize> sizes = fixture.Window()->windowIcon().availableSizes();
    // Further sizes in the icon do no harm, since only these two are looked for.
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(48, 48)));
  }

  void givesTheFocusToTheStartButtonOnFirstActivation() {
    WindowFixture fixture;
    // Qt reports a focus widget only while a window of the application is active, so the check
    // below must follow activation.
    fixture.ShowAndActivate();
    QCOMPARE(QApplication::focusWidget(), WidgetOf(*fixture.Form().Button1));
  }

  void showsTheLegendLetterForLetter() {
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    // \u0422 is the Cyrillic capital Te; a plain T is Latin.
    QCOMPARE(form.Label9->Caption(), "  цикл \u04221= 23.69 дня ");
    QCOMPARE(form.Label11->Caption(), "  цикл \u04222= 28.43 дня");
    QCOMPARE(form.Label12->Caption(), "  цикл \u04223 = 33.16 дня");
    // The T of T4 is Latin while the one after the equals sign is Te. Leading, inner and trailing
    // blanks count as well.
    QCOMPARE(form.Label13->Caption(), "  цикл T4 =\u04221/4 ");
    QCOMPARE(form.Label14->Caption(), "  цикл T5 =\u04222/4 ");
    QCOMPARE(form.Label15->Caption(), "  цикл T6 = \u04223/4 ");
  }

  void placesEveryControlAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Boxes that follow their text keep their designed left and top edges only.
    QTest::newRow("Label3") << "Label3" << QRect(40, 152, 129, 25);
    // QRect takes left, top, width and height, so this box covers x from 40 to 168. Positions are
    // relative to the widget's parent.
    QTest::newRow("Label4") << "Label4" << QRect(40, 194, 129, 25);
    QTest::newRow("Label6") << "Label6" << QRect(296, 120, 50, 20);
    QTest::newRow("Label7") << "Label7" << QRect(192, 120, 50, 20);
    QTest::newRow("Label8") << "Label8" << QRect(392, 120, 50, 20);
    QTest::newRow("Label9") << "Label9" << QRect(616, 9, 180, 16);
    QTest::newRow("Label11") << "Label11" << QRect(616, 25, 180, 16);
    QTest::newRow("Label12") << "Label12" << QRect(616, 41, 180, 16);
    QTest::newRow("Label13") << "Label13" << QRect(616, 56, 180, 16);
    QTest::newRow("Label14") << "Label14" << QRect(616, 72, 180, 16);
    QTest::newRow("Label15") << "Label15" << QRect(616, 88, 180, 16);
    QTest::newRow("Button1") << "Button1" << QRect(480, 144, 129, 49);
    // Edit1 alone is 21 high; the other edits are 28.
    QTest::newRow("Edit1") << "Edit1" << QRect(192, 153, 50, 21);
    QTest::newRow("Edit2") << "Edit2" << QRect(296, 153, 50, 28);
    QTest::newRow("Edit3") << "Edit3" << QRect(392, 153, 50, 28);
    QTest::newRow("Edit5") << "Edit5" << QRect(192, 194, 50, 28);
    QTest::newRow("Edit6") << "Edit6" << QRect(296, 194, 50, 28);
    QTest::newRow("Edit7") << "Edit7" << QRect(392, 194, 50, 28);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(0, 312, 83, 33);
  }

  void placesEveryControlAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    WindowFixture fixture;
    const auto* widget = fixture.Window()->findChild<QWidget*>(name);
    // A failed QVERIFY returns from the slot, so a missing name ends the row before the pointer is
    // used.
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), geometry);
  }

  void fitsTextBoxesToTheirText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("padding");
    QTest::newRow("Label2") << "Label2" << QPoint(48, 32) << 0;
    QTest::newRow("Label1") << "Label1" << QPoint(536, 272) << 0;
    QTest::newRow("StaticText1") << "StaticText1" << QPoint(128, 272) << 2;
    QTest::newRow("StaticText2") << "StaticText2" << QPoint(136, 272) << 2;
  }

  void fitsTextBoxesToTheirText() {
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(int, padding);
    WindowFixture fixture;
    const auto* widget = fixture.Window()->findChild<QLabel*>(name);
    QVERIFY(widget != nullptr);
    // Measuring with the widget's own font keeps the expected size right whichever font the system
    // supplies.
    const QFontMetrics metrics(widget->font());
    // Padding counts on both sides: a text 100 wide and 20 high gives 100 by 20 with padding 0,
    // and 104 by 24 with padding 2.
    QCOMPARE(widget->geometry(),
             QRect(topLeft, QSize(metrics.horizontalAdvance(widget->text()) + 2 * padding,
                                  metrics.height() + 2 * padding)));
  }

  // The designed layout fits the designed window: nothing to scroll, no text cut off.
  void needsNoScrollBarsAndCutsNoText() {
    WindowFixture fixture;
    // Children of an unshown window are never visible, so without this the scroll bar checks would
    // pass whatever the layout.
    fixture.ShowAndActivate();
    auto* window = qobject_cast<QAbstractScrollArea*>(fixture.Window());
    QVERIFY(window != nullptr);
    QVERIFY(!window->horizontalScrollBar()->isVisible());
    QVERIFY(!window->verticalScrollBar()->isVisible());
    // The search goes through all levels and includes hidden labels, so a label that appears only
    // later must fit its present text too.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      const QFontMetrics metrics(label->font());
      QVERIFY2(metrics.horizontalAdvance(label->text()) + 2 * label->margin() <= label->width(),
               qPrintable(label->objectName()));
      QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
    }
  }

  void namesEveryFieldButtonAndResultForScreenReaders_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("Edit1") << "Edit1"
                           << "Партнер № 1, Число";
    QTest::newRow("Edit2") << "Edit2"
                           << "Партнер № 1, Месяц";
    QTest::newRow("Edit3") << "Edit3"
                           << "Партнер № 1, Год";
    QTest::newRow("Edit5") << "Edit5"
                           << "Партнер № 2, Число";
    QTest::newRow("Edit6") << "Edit6"
                           << "Партнер № 2, Месяц";
    QTest::newRow("Edit7") << "Edit7"
                           << "Партнер № 2, Год";
    QTest::newRow("Button1") << "Button1"
                             << "Запуск расчета";
    QTest::newRow("BitBtn1") << "BitBtn1"
                             << "Выход";
    QTest::newRow("StaticText1") << "StaticText1"
                                 << "Ваши биоритмы гармоничны по : ";
  }

  void namesEveryFieldButtonAndResultForScreenReaders() {
    QFETCH(QString, control);
    QFETCH(QString, accessibleName);
    WindowFixture fixture;
    auto* widget = fixture.Window()->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    // Qt owns the returned interface and keeps it in its cache; it must not be deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    // Both sides are trimmed, so the blank that ends the StaticText1 row does not matter, while
    // blanks inside a name do.
    QCOMPARE(accessible->text(QAccessible::Name).trimmed(), accessibleName.trimmed());
  }
};

// Defines a constant whose constructor runs before main and registers the class under its own name
// with a factory. The test object itself is made only when that factory is called.
REGISTER_WINDOW_TEST(StartUpTest);

#include "StartUpTest.moc"
