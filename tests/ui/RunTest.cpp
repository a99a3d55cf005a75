#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "TestRegistry.h"
#include "WindowFixture.h"

namespace {

void SetDates(TForm1& form, const char* day1, const char* day2) {
  form.Edit1->SetText(day1);
  form.Edit2->SetText("5");
  form.Edit3->SetText("1990");
  form.Edit5->SetText(day2);
  form.Edit6->SetText("5");
  form.Edit7->SetText("1990");
}

TEdit* FieldNamed(TForm1& form, const QString& name) {
  for (TEdit* field : {form.Edit1, form.Edit2, form.Edit3, form.Edit5, form.Edit6, form.Edit7}) {
    if (QString::fromStdString(field->Name()) == name) {
      return field;
    }
  }
  return nullptr;
}

}  // namespace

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
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QTRY_COMPARE(fixture.ResultArea(), "harmony");
    TForm1& form = fixture.Form();
    QCOMPARE(form.Label1->Caption(), "   T1/4  T2/4");
    QCOMPARE(form.StaticText1->Caption(), "Ваши биоритмы гармоничны по : ");
    // The result line follows its text from its designed corner.
    QCOMPARE(form.Label1->Left(), 536);
    QCOMPARE(form.Label1->Top(), 272);
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(WidgetOf(*form.Label1));
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("   T1/4  T2/4"));
    QVERIFY(fixture.Boxes().empty());
  }

  void showsOnlyTheNoHarmonyMessageAfterAHarmonyVerdict() {
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    SetDates(form, "1", "25");
    QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
    QCOMPARE(fixture.ResultArea(), "harmony");
    QCOMPARE(form.Label1->Caption(), "  T1  T1/4  T3/4");

    SetDates(form, "1", "2");
    QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
    QCOMPARE(fixture.ResultArea(), "no harmony");
    QCOMPARE(form.StaticText2->Caption(), "Ваши биоритмы не гармоничны ни по одному из циклов");
  }

  void aBadFieldShowsTheErrorBoxAndLeavesTheResultAreaEmpty_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("boxText");
    for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit5", "Edit6", "Edit7"}) {
      QTest::addRow("%s with a trailing blank", field) << field << "8 "
                                                       << "'8 ' is not a valid integer value.";
    }
    QTest::newRow("empty year") << "Edit7"
                                << ""
                                << "'' is not a valid integer value.";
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
    QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
    QCOMPARE(fixture.ResultArea(), "harmony");
    FieldNamed(form, field)->SetText(text.toStdString());
    fixture.ForgetBoxesAndEvents();

    QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
    QCOMPARE(fixture.Boxes().size(), std::size_t{1});
    const MessageBoxRequest& box = fixture.Boxes().front();
    QCOMPARE(QString::fromStdString(box.Text), boxText);
    QCOMPARE(box.Caption, "biocompat");
    QVERIFY(box.Icon == MessageBoxIcon::Stop);
    QCOMPARE(fixture.ResultArea(), "empty");
    QCOMPARE(QString::fromStdString(FieldNamed(form, field)->Text()), text);

    // The window goes on: mend the field and run again.
    FieldNamed(form, field)->SetText(field == "Edit6" ? "11" : "8");
    QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
    QVERIFY(fixture.ResultArea() != "empty");
  }

  void aLongResultLineCanBeScrolledTo() {
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    fixture.ShowAndActivate();
    SetDates(form, "1", "1");
    QTest::mouseClick(WidgetOf(*form.Button1), Qt::LeftButton);
    QCOMPARE(form.Label1->Caption(), "  T1  T2  T3  T1/4  T2/4  T3/4");
    QVERIFY(WidgetOf(*form.Label1)->parentWidget()->minimumWidth() >=
            form.Label1->Left() + form.Label1->Width());
  }
};

REGISTER_WINDOW_TEST(RunTest);

#include "RunTest.moc"
