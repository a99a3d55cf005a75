/*
 * Runs the calculation through the window and checks what the user gets: a harmony line, the text
 * for no harmony, or an error box. Inputs are set through the fixture, a click on Button1 starts
 * the run, and the outcome is read from ResultArea as "harmony", "no harmony" or "empty", from the
 * captions and from the recorded boxes. Most tests take their rows from the function of the same
 * name ending in _data, and each row gets a new fixture. Mouse clicks go straight to the button,
 * so only the test that uses keys depends on the focus.
 */
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <utility>

#include "TestRegistry.h"
#include "WindowFixture.h"

class RunTest : public QObject {
  Q_OBJECT

 private slots:
  void enterOrSpaceRightAfterStartUpShowsTheDefaultVerdict_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << static_cast<int>(Qt::Key_Return);
    QTest::newRow("keypad Enter") << static_cast<int>(Qt::Key_Enter);
    QTest::newRow("Space") << static_cast<int>(Qt::Key_Space);
  }

  void enterOrSpaceRightAfterStartUpShowsTheDefaultVerdict() {
    QFETCH(int, key);
    WindowFixture fixture;
    fixture.ShowAndActivate();
    // No field has been touched and Button1 has the focus, so the verdict comes from the values
    // the form starts with.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    // Polls, because a click started by a key may land after keyClick has returned.
    QTRY_COMPARE(fixture.ResultArea(), "harmony");
    TForm1& form = fixture.Form();
    // The blanks count: this line, which begins with T1/4, has three in front, while the lines
    // below that begin with T1 have two.
    QCOMPARE(form.Label1->Caption(), "   T1/4  T2/4");
    QCOMPARE(form.StaticText1->Caption(), "Ваши биоритмы гармоничны по : ");
    // The result line follows its text from its designed corner.
    QCOMPARE(form.Label1->Left(), 536);
    QCOMPARE(form.Label1->Top(), 272);
    QVERIFY(fixture.Boxes().empty());
  }

  // A reader reads a verdict by what the layer announces while it is shown, and nothing of one
  // that has gone: a failed run leaves no verdict to be read.
  void namesTheShownVerdictByItsAnnouncementOnly_data() {
    QTest::addColumn<QString>("day1");
    QTest::addColumn<QString>("day2");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("noHarmony");
    // The expected name is not the bare caption of Label1: it starts with the heading from
    // StaticText1 and has a single blank before T1, where the caption alone has two.
    QTest::newRow("harmony") << "1"
                             << "25"
                             << "Ваши биоритмы гармоничны по : T1  T1/4  T3/4"
                             << "";
    QTest::newRow("no harmony") << "1"
                                << "2"
                                << ""
                                << "Ваши биоритмы не гармоничны ни по одному из циклов";
    // The blank after the 8 makes the conversion fail, so neither verdict may keep a name.
    QTest::newRow("a failed run") << "8 "
                                  << "2"
                                  << ""
                                  << "";
  }

  void namesTheShownVerdictByItsAnnouncementOnly() {
    QFETCH(QString, day1);
    QFETCH(QString, day2);
    QFETCH(QString, line);
    QFETCH(QString, noHarmony);
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    const auto accessibleOf = [](const TControl& control) {
      return QAccessible::queryAccessibleInterface(WidgetOf(control));
    };
    // Each of the two verdicts shown once before.
    for (const char* days : {"1 25", "1 2"}) {
      // "1 25" becomes "1" and "25", one day for each partner.
      const QStringList day = QString(days).split(' ');
      // The temporary byte arrays live until the end of this statement, so the pointers are valid
      // for the call and no longer.
      fixture.SetDaysInMay1990(day[0].toUtf8().constData(), day[1].toUtf8().constData());
      QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
    }
    fixture.SetDaysInMay1990(day1.toUtf8().constData(), day2.toUtf8().constData());
    QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
    // Both controls are checked in each row, so the verdict that is not shown must have an empty
    // name. After the runs above, a name left over from either would be found here. The base class
    // pointer lets one loop take both controls.
    for (const auto& [verdict, name] :
         {std::pair<const TControl*, QString>{form.Label1, line}, {form.StaticText2, noHarmony}}) {
      // The role has to hold even while the name is empty, as after a failed run.
      QCOMPARE(accessibleOf(*verdict)->role(), QAccessible::Notification);
      QCOMPARE(accessibleOf(*verdict)->text(QAccessible::Name), name);
    }
  }

  // Each run hides what the run before showed: only the new verdict is on screen.
  void eachRunShowsOnlyItsOwnVerdict_data() {
    QTest::addColumn<QString>("firstDays");
    QTest::addColumn<QString>("firstArea");
    QTest::addColumn<QString>("secondDays");
    QTest::addColumn<QString>("secondArea");
    // Both orders are needed, because each verdict has its own control: one row shows that the
    // harmony line is hidden again, the other that the text for no harmony is.
    QTest::newRow("harmony, then none") << "1 25"
                                        << "harmony"
                                        << "1 2"
                                        << "no harmony";
    QTest::newRow("none, then harmony") << "1 2"
                                        << "no harmony"
                                        << "1 25"
                                        << "harmony";
  }

  void eachRunShowsOnlyItsOwnVerdict() {
    QFETCH(QString, firstDays);
    QFETCH(QString, firstArea);
    QFETCH(QString, secondDays);
    QFETCH(QString, secondArea);
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    // Both runs use the same form, so whatever the first leaves behind is still there when the
    // second starts.
    for (const auto& [days, area] : {std::pair{firstDays, firstArea}, {secondDays, secondArea}}) {
      const QStringList day = days.split(' ');
      fixture.SetDaysInMay1990(day[0].toUtf8().constData(), day[1].toUtf8().constData());
      QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
      QCOMPARE(QString::fromStdString(fixture.ResultArea()), area);
    }
    // The form now shows the second run, whose area decides which control holds the text to check.
    if (secondArea == "harmony") {
      QCOMPARE(form.Label1->Caption(), "  T1  T1/4  T3/4");
    } else {
      QCOMPARE(form.StaticText2->Caption(), "Ваши биоритмы не гармоничны ни по одному из циклов");
    }
  }

  // With two bad fields the error names the one converted first: partner 1's day, partner 2's
  // day, partner 1's month, partner 2's month, partner 1's year, partner 2's year.
  void withTwoBadFieldsTheErrorNamesTheFirstInConversionOrder_data() {
    // The two field columns are not in conversion order: in three of the four rows the second one
    // is named. Nor does the tab order decide. With Edit2 and Edit5 both bad, Edit2 comes first by
    // Tab, but the error names Edit5, because both days are converted before either month.
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<QString>("secondField");
    QTest::addColumn<QString>("named");
    QTest::newRow("both days") << "Edit1"
                               << "Edit5"
                               << "Edit1";
    QTest::newRow("partner 2's day, partner 1's month") << "Edit2"
                                                        << "Edit5"
                                                        << "Edit5";
    QTest::newRow("partner 2's month, partner 1's year") << "Edit3"
                                                         << "Edit6"
                                                         << "Edit6";
    QTest::newRow("both years") << "Edit7"
                                << "Edit3"
                                << "Edit3";
  }

  void withTwoBadFieldsTheErrorNamesTheFirstInConversionOrder() {
    QFETCH(QString, firstField);
    QFETCH(QString, secondField);
    QFETCH(QString, named);
    WindowFixture fixture;
    // Each bad text is the name of its own field.
    for (const QString& field : {firstField, secondField}) {
      fixture.Field(field.toStdString()).SetText(field.toStdString());
    }
    // Changing a text can raise a box of its own, as emptying Edit1 brings up the reminder, so
    // boxes are dropped after the edits and before the click.
    fixture.ForgetBoxesAndEvents();
    QTest::mouseClick(WidgetOf(*fixture.Form().Button1), Qt::LeftButton);
    // One box for two bad fields: the run stops at the first text it cannot convert.
    QCOMPARE(fixture.Boxes().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(fixture.Boxes().front().Text),
             "'" + named + "' is not a valid integer value.");
    QCOMPARE(fixture.ResultArea(), "empty");
  }

  void aBadFieldShowsTheErrorBoxAndLeavesTheResultAreaEmpty_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("boxText");
    // Each of the six input fields gets a row, with the field's name in the row's name to keep
    // them apart.
    for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit5", "Edit6", "Edit7"}) {
      QTest::addRow("%s with a trailing blank", field) << field << "8 "
                                                       << "'8 ' is not a valid integer value.";
    }
    QTest::newRow("empty year") << "Edit7"
                                << ""
                                << "'' is not a valid integer value.";
    // A text that converts but is out of range gets a different message, which gives the allowed
    // range.
    QTest::newRow("month 13") << "Edit6"
                              << "13"
                              << "'13' is not a valid month, expected 1 to 12.";
    // Markup in a field is shown as typed, never interpreted.
    QTest::newRow("markup") << "Edit3"
                            << "<b>1</b>"
                            << "'<b>1</b>' is not a valid integer value.";
  }

  void aBadFieldShowsTheErrorBoxAndLeavesTheResultAreaEmpty() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, boxText);
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    // A good run comes first, so that the failing one has a verdict to clear. On a form that had
    // shown nothing, the check for "empty" would prove little.
    QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
    QCOMPARE(fixture.ResultArea(), "harmony");
    TEdit& edit = fixture.Field(field.toStdString());
    edit.SetText(text.toStdString());
    fixture.ForgetBoxesAndEvents();

    QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
    QCOMPARE(fixture.Boxes().size(), std::size_t{1});
    const MessageBoxRequest& box = fixture.Boxes().front();
    QCOMPARE(QString::fromStdString(box.Text), boxText);
    QCOMPARE(box.Caption, "biocompat");
    QVERIFY(box.Icon == MessageBoxIcon::Stop);
    QCOMPARE(fixture.ResultArea(), "empty");
    // The error leaves the bad text in the field for the user to correct.
    QCOMPARE(QString::fromStdString(edit.Text()), text);

    // The window goes on: mend the field and run again.
    edit.SetText(field == "Edit6" ? "11" : "8");
    QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
    QVERIFY(fixture.ResultArea() != "empty");
  }

  void aLongResultLineCanBeScrolledTo() {
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    fixture.ShowAndActivate();
    // The same day for both partners brings up all six entries, which makes a long line.
    fixture.SetDaysInMay1990("1", "1");
    QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
    QCOMPARE(form.Label1->Caption(), "  T1  T2  T3  T1/4  T2/4  T3/4");
    // The scroll area can reach only as far as its content widget extends, so that widget's
    // minimum width has to include the label's right edge, its left plus its width.
    QVERIFY(WidgetOf(*form.Label1)->parentWidget()->minimumWidth() >=
            form.Label1->Left() + form.Label1->Width());
  }
};

REGISTER_WINDOW_TEST(RunTest);

#include "RunTest.moc"
