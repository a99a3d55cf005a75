/*
 * Checks the reminder shown when either of the first two fields becomes empty. The tests change
 * fields by key, cut, undo or from code, then look at the boxes and events that the fixture has
 * recorded. Those records add up during a test, so ForgetBoxesAndEvents is called where the events
 * must match exactly.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "TestRegistry.h"
#include "WindowFixture.h"

namespace {

constexpr const char* Reminder = "Сначала введите данные";

QLineEdit* LineEdit(const TEdit& field) {
  return qobject_cast<QLineEdit*>(WidgetOf(field));
}

// Text, caption and icon must all match, so the error box of a run isn't counted as a reminder.
std::size_t Reminders(const WindowFixture& fixture) {
  std::size_t count = 0;
  for (const MessageBoxRequest& box : fixture.Boxes()) {
    if (box.Text == Reminder && box.Caption == "biocompat" && box.Icon == MessageBoxIcon::None) {
      ++count;
    }
  }
  return count;
}

void AddCheckedFieldRows() {
  QTest::addColumn<QString>("field");
  QTest::newRow("Edit1") << "Edit1";
  QTest::newRow("Edit2") << "Edit2";
}

}  // namespace

class FieldCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void remindsOnceForEachChangeThatEmptiesTheField_data() { AddCheckedFieldRows(); }

  void remindsOnceForEachChangeThatEmptiesTheField() {
    QFETCH(QString, field);
    WindowFixture fixture;
    fixture.ShowAndActivate();
    TEdit& edit = field == "Edit1" ? *fixture.Form().Edit1 : *fixture.Form().Edit2;
    QLineEdit* line = LineEdit(edit);
    line->setFocus();
    // Moves the cursor to the end without selecting, so that each Backspace removes one character
    // instead of a whole selection.
    line->end(false);

    // The fields start as "08" and "02": the first Backspace leaves "0" and no reminder, the
    // second empties the field.
    QTest::keyClick(line, Qt::Key_Backspace);
    QCOMPARE(Reminders(fixture), std::size_t{0});
    QTest::keyClick(line, Qt::Key_Backspace);
    QCOMPARE(edit.Text(), "");
    QCOMPARE(Reminders(fixture), std::size_t{1});

    // Backspace in the empty field changes nothing and reminds of nothing.
    QTest::keyClick(line, Qt::Key_Backspace);
    QCOMPARE(Reminders(fixture), std::size_t{1});

    QTest::keyClicks(line, "7");
    QTest::keyClick(line, Qt::Key_Backspace);
    QCOMPARE(Reminders(fixture), std::size_t{2});
    // The total equals the number of reminders, so no other box has appeared so far.
    QCOMPARE(fixture.Boxes().size(), std::size_t{2});

    // The start button stays usable; a run then names the empty field.
    QVERIFY(fixture.Form().Button1->Enabled());
    QTest::mouseClick(WidgetOf(*fixture.Form().Button1), Qt::LeftButton);
    QCOMPARE(fixture.Boxes().back().Text, "'' is not a valid integer value.");
  }

  void remindsWhenASelectionCoveringTheTextIsCut_data() { AddCheckedFieldRows(); }

  void remindsWhenASelectionCoveringTheTextIsCut() {
    QFETCH(QString, field);
    WindowFixture fixture;
    TEdit& edit = field == "Edit1" ? *fixture.Form().Edit1 : *fixture.Form().Edit2;
    LineEdit(edit)->selectAll();
    LineEdit(edit)->cut();
    QCOMPARE(Reminders(fixture), std::size_t{1});
    // Undo changes the text again but doesn't empty it, so the count stays at one.
    LineEdit(edit)->undo();
    QCOMPARE(edit.Text(), field == "Edit1" ? "08" : "02");
    QCOMPARE(Reminders(fixture), std::size_t{1});
  }

  void typingOverTheWholeTextIsOneChange() {
    WindowFixture fixture;
    fixture.ShowAndActivate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // into Edit1, all selected
    fixture.ForgetBoxesAndEvents();
    QTest::keyClicks(QApplication::focusWidget(), "x");
    QCOMPARE(fixture.Form().Edit1->Text(), "x");
    // Replacing the selection must not pass through an empty text: a deletion followed by an
    // insertion would record two changes and bring up the reminder.
    const std::vector<WindowFixture::Event> oneChange = {{"Edit1", "OnChange"}};
    QVERIFY(fixture.Events() == oneChange);
    QVERIFY(fixture.Boxes().empty());
  }

  void settingTextFromCodeRunsTheCheckOnlyOnARealChange() {
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    fixture.ForgetBoxesAndEvents();
    // The field holds "08" already, so this is no change and records no event.
    form.Edit1->SetText("08");
    QVERIFY(fixture.Events().empty());
    // Disabled by hand to make the check visible: a change to a text that isn't empty enables the
    // button again.
    form.Button1->SetEnabled(false);
    form.Edit2->SetText("  ");
    QVERIFY(form.Button1->Enabled());  // blanks are text
    form.Edit2->SetText("");
    QCOMPARE(Reminders(fixture), std::size_t{1});
  }

  void onlyTheFirstTwoFieldsAreChecked() {
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    fixture.ForgetBoxesAndEvents();
    for (TEdit* field : {form.Edit3, form.Edit5, form.Edit6, form.Edit7}) {
      field->SetText("");
    }
    // Not even a change event is recorded for these fields, so nothing could have led to a
    // reminder.
    QVERIFY(fixture.Events().empty());
    QVERIFY(fixture.Boxes().empty());
  }
};

REGISTER_WINDOW_TEST(FieldCheckTest);

#include "FieldCheckTest.moc"
