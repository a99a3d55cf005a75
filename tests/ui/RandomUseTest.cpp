/*
 * Plays a long random sequence of key presses, clicks, pastes and retyped values on the window and
 * checks it after each one against a prediction. PerformRandomAction draws an action by weight and
 * says whether it should start a run; the test loop counts the recorded clicks, sorts the boxes,
 * and reads the result area into a Verdict. After a run, ExpectedRun feeds the fields' texts
 * straight to RunCompatibility and the two verdicts have to match; without one, nothing may
 * change. The actions share one generator, so the seed fixes the draws, and a short log goes into
 * failure messages.
 */
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "Exception.h"
#include "RunCompatibility.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "shared/ErrorBoxText.h"

namespace {

// Fixed, so that a failure repeats; BIOCOMPAT_RANDOM_SEED and BIOCOMPAT_RANDOM_ACTIONS try
// other sequences.
constexpr quint32 DefaultSeed = 1955;
// The action weights sum to 107 and a click on the start button has 8 of them, so 5000 actions
// bring about 5000 * 8 / 107 = 374 such clicks, besides the runs started by key. Very low counts
// can fail the test's last check, which wants each kind of outcome at least once.
constexpr int DefaultActions = 5000;
// Actions shown before the one that failed.
constexpr std::size_t RecentActionsShown = 12;

constexpr const char* Reminder = "Сначала введите данные";

quint32 EnvironmentNumber(const char* name, quint32 fallback) {
  bool ok = false;
  // An unset variable reads as an empty string, which doesn't convert, and neither does "-1" or
  // "12a"; all of these give the fallback.
  const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
  return ok ? value : fallback;
}

QLineEdit* LineEdit(const TEdit* field) {
  return qobject_cast<QLineEdit*>(WidgetOf(*field));
}

// What the result area shows, or what a run on the fields' texts should make it show.
struct Verdict {
  QString Area;
  QString Line;      // the harmony line; empty otherwise
  QString ErrorBox;  // the error box's text when the run failed; empty otherwise
  bool operator==(const Verdict&) const = default;
};

QString Describe(const Verdict& verdict) {
  return QStringLiteral("%1 [%2] error box [%3]").arg(verdict.Area, verdict.Line, verdict.ErrorBox);
}

Verdict Shown(WindowFixture& fixture) {
  Verdict shown{QString::fromStdString(fixture.ResultArea()), {}, {}};
  // The label's caption counts only while the harmony area shows; ExpectedRun leaves Line empty in
  // the other cases, so an old caption must not be read here. ErrorBox stays empty, because the
  // caller holds the recorded boxes and fills it in.
  if (shown.Area == "harmony") {
    shown.Line = QString::fromStdString(fixture.Form().Label1->Caption());
  }
  return shown;
}

Verdict ExpectedRun(TForm1& form) {
  try {
    const RunOutcome outcome =
        RunCompatibility(form.Edit1->Text(), form.Edit2->Text(), form.Edit3->Text(),
                         form.Edit5->Text(), form.Edit6->Text(), form.Edit7->Text());
    if (outcome.AnyHarmonious) {
      return {"harmony", QString::fromStdString(outcome.ResultLine), {}};
    }
    return {"no harmony", {}, {}};
  } catch (const Exception& error) {
    return {"empty", {}, QString::fromStdString(ErrorBoxText(error.Message()))};
  }
}

// Mostly digits, as typed into date fields, with the slips and oddities that make a run fail:
// blanks, signs, hex prefixes and digits, letters of both alphabets, punctuation.
QString RandomCharacter(QRandomGenerator& random) {
  static const QString Digits = QStringLiteral("0123456789");
  static const QString Others = QStringLiteral(" +-$xXaFжЯ.,'");
  // bounded(10) gives 0 to 9, and 0 to 6 pick a digit: seven characters in ten on average.
  const QString& from = random.bounded(10) < 7 ? Digits : Others;
  return from.at(random.bounded(static_cast<int>(from.size())));
}

QString RandomText(QRandomGenerator& random, int maxLength) {
  QString text;
  // The upper bound is exclusive, hence the + 1: for maxLength 4 the length is 0 to 4, and 0 gives
  // an empty text.
  const int length = random.bounded(maxLength + 1);
  for (int i = 0; i < length; ++i) {
    text += RandomCharacter(random);
  }
  return text;
}

// Which part of a date a field holds.
enum class DatePart { Day, Month, Year };

// What a person might put into a date field: mostly a fitting value, sometimes an odd one.
QString RandomValue(QRandomGenerator& random, DatePart part) {
  // One value in five ignores the part and lies between -40 and 99999, so a month may be 13 and a
  // day 0. The fitting ranges below exclude their upper bound too: days run from 1 to 31 whatever
  // the month, years from 1900 to 2030.
  if (random.bounded(5) == 0) {
    return QString::number(random.bounded(-40, 100000));
  }
  switch (part) {
    case DatePart::Day:
      return QString::number(random.bounded(1, 32));
    case DatePart::Month:
      return QString::number(random.bounded(1, 13));
    case DatePart::Year:
      return QString::number(random.bounded(1900, 2031));
  }
  return {};
}

}  // namespace

// Thousands of random user actions on the window; after each one the result area, the
// boxes and the reminders must agree with what the fields hold.
class RandomUseTest : public QObject {
  Q_OBJECT

 private slots:
  void randomActionsKeepTheResultAreaTrueToTheFields() {
    const quint32 seed = EnvironmentNumber("BIOCOMPAT_RANDOM_SEED", DefaultSeed);
    const auto actions =
        static_cast<int>(EnvironmentNumber("BIOCOMPAT_RANDOM_ACTIONS", DefaultActions));
    qInfo("seed %u, %d actions", seed, actions);
    random_.seed(seed);

    // Counted from Qt's own signal, apart from the window's handlers.
    int emptiedChecked = 0;
    WindowFixture fixture;
    TForm1& form = fixture.Form();
    fixture_ = &fixture;
    for (const TEdit* checked : {form.Edit1, form.Edit2}) {
      // Edit1 and Edit2 are the two fields whose emptying should bring a reminder. The counter is
      // declared before the fixture and so destroyed after it, which keeps the captured reference
      // valid while the fixture's fields can still signal.
      connect(LineEdit(checked), &QLineEdit::textChanged, this, [&](const QString& text) {
        if (text.isEmpty()) {
          ++emptiedChecked;
        }
      });
    }
    fixture.ShowAndActivate();
    fixture.ForgetBoxesAndEvents();

    Verdict shown = Shown(fixture);
    QElapsedTimer clock;
    clock.start();
    for (int action = 0; action < actions; ++action) {
      emptiedChecked = 0;
      fixture.ForgetBoxesAndEvents();
      const bool expectsRun = PerformRandomAction();
      // A failed check inside a called function ends that function but not this loop, so the loop
      // has to stop itself.
      if (QTest::currentTestFailed()) {
        return;
      }

      const int runs = StartClicks();
      int reminders = 0;
      QStringList errorBoxes;
      for (const MessageBoxRequest& box : fixture.Boxes()) {
        QVERIFY2(box.Caption == "biocompat", qPrintable(Context(action, "box caption")));
        if (box.Text == Reminder && box.Icon == MessageBoxIcon::None) {
          ++reminders;
        } else {
          QVERIFY2(box.Icon == MessageBoxIcon::Stop, qPrintable(Context(action, "unknown box")));
          errorBoxes << QString::fromStdString(box.Text);
        }
      }
      QVERIFY2(reminders == emptiedChecked,
               qPrintable(Context(action, QStringLiteral("%1 reminders for %2 emptying changes")
                                              .arg(reminders)
                                              .arg(emptiedChecked))));
      totals_.Reminders += reminders;
      QVERIFY2(runs == (expectsRun ? 1 : 0),
               qPrintable(Context(action, QStringLiteral("%1 runs").arg(runs))));

      const Verdict before = shown;
      shown = Shown(fixture);
      if (runs == 0) {
        QVERIFY2(errorBoxes.isEmpty() && shown == before,
                 qPrintable(Context(action, "changed without a run: " + Describe(shown))));
        continue;
      }
      QVERIFY2(errorBoxes.size() <= 1,
               qPrintable(Context(action, "error boxes: " + errorBoxes.join(" | "))));
      if (!errorBoxes.isEmpty()) {
        shown.ErrorBox = errorBoxes.front();
      }
      const Verdict expected = ExpectedRun(form);
      QVERIFY2(shown == expected,
               qPrintable(Context(
                   action, "shows " + Describe(shown) + ", expected " + Describe(expected))));
      Tally(expected);
      // Shown leaves ErrorBox empty, so a text kept here would make the next action without a run
      // look like a change.
      shown.ErrorBox.clear();
    }
    qInfo("%d runs (%d harmony, %d no harmony, %d errors), %d reminders, in %lld ms",
          totals_.Harmony + totals_.NoHarmony + totals_.Errors, totals_.Harmony, totals_.NoHarmony,
          totals_.Errors, totals_.Reminders, clock.elapsed());
    // A mix that never reached a state would prove nothing about it.
    QVERIFY(totals_.Harmony > 0 && totals_.NoHarmony > 0 && totals_.Errors > 0 &&
            totals_.Reminders > 0);
  }

 private:
  struct Totals {
    int Harmony = 0;
    int NoHarmony = 0;
    int Errors = 0;
    int Reminders = 0;
  };

  // Perform returns true when the action should run the calculation once.
  struct Action {
    int Weight;
    std::function<bool(RandomUseTest&)> Perform;
  };

  static std::function<bool(RandomUseTest&)> Pressing(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                                      const char* name) {
    // name is captured as a pointer, not as a copy of the text; the table passes string literals,
    // which live as long as the program.
    return [=](RandomUseTest& test) { return test.PressEditingKey(key, modifiers, name); };
  }

  void Tally(const Verdict& verdict) {
    // An error verdict has the area "empty", so it has to be picked out before the area is looked
    // at; otherwise it would be counted as no harmony.
    if (!verdict.ErrorBox.isEmpty()) {
      ++totals_.Errors;
    } else if (verdict.Area == "harmony") {
      ++totals_.Harmony;
    } else {
      ++totals_.NoHarmony;
    }
  }

  QString Context(int action, const QString& problem) const {
    TForm1& form = fixture_->Form();
    QStringList fields;
    for (const TEdit* field :
         {form.Edit1, form.Edit2, form.Edit3, form.Edit5, form.Edit6, form.Edit7}) {
      fields << "'" + QString::fromStdString(field->Text()) + "'";
    }
    // The texts go in with one call of arg, which doesn't search inserted texts for further place
    // markers; a text holding something like %4 would otherwise upset the message.
    return QStringLiteral("action %1: %2; fields %3; last actions: %4")
        .arg(action)
        .arg(problem, fields.join(' '), QStringList(log_.begin(), log_.end()).join(" / "));
  }

  void Note(const QString& what) {
    log_.push_back(what);
    if (log_.size() > RecentActionsShown) {
      log_.pop_front();
    }
  }

  QWidget* Focus() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : fixture_->Window();
  }

  // Clicks of the start button since the events were last forgotten.
  int StartClicks() const {
    return static_cast<int>(std::count_if(fixture_->Events().begin(), fixture_->Events().end(),
                                          [](const WindowFixture::Event& e) {
                                            return e.Sender == "Button1" && e.Name == "OnClick";
                                          }));
  }

  struct Field {
    TEdit* Edit;
    DatePart Part;
  };

  std::array<Field, 6> Fields() const {
    TForm1& form = fixture_->Form();
    return {{{form.Edit1, DatePart::Day},
             {form.Edit2, DatePart::Month},
             {form.Edit3, DatePart::Year},
             {form.Edit5, DatePart::Day},
             {form.Edit6, DatePart::Month},
             {form.Edit7, DatePart::Year}}};
  }

  Field RandomField() {
    const std::array<Field, 6> fields = Fields();
    return fields.at(random_.bounded(static_cast<int>(fields.size())));
  }

  QPoint RandomPointIn(const QWidget* widget) {
    // Stays a pixel inside the border: a width of 100 gives x from 1 to 98, and a widget has to
    // measure at least 3 each way. The braces fix the order, x drawn before y, so that a seed
    // gives the same points whichever compiler builds the test.
    return {random_.bounded(1, widget->width() - 1), random_.bounded(1, widget->height() - 1)};
  }

  // Keys that edit, select or move; none of them runs the calculation.
  bool PressEditingKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& name) {
    // Noted before the key is sent, because the key may move the focus, as Tab does.
    Note(name + " in " + Focus()->objectName());
    QTest::keyClick(Focus(), key, modifiers);
    return false;
  }

  // Space and Enter run the calculation on the start button. The exit button is left alone:
  // either key there would close the window.
  bool PressSpaceOrEnter(Qt::Key key) {
    TForm1& form = fixture_->Form();
    if (Focus() == WidgetOf(*form.BitBtn1)) {
      return PressEditingKey(Qt::Key_Tab, Qt::NoModifier, "Tab");
    }
    // Worked out before the key is sent, since the answer depends on the state that the key meets.
    // With the focus elsewhere the prediction is no run, and the caller checks that too.
    const bool runs = Focus() == WidgetOf(*form.Button1) && form.Button1->Enabled();
    Note(QString(key == Qt::Key_Space ? "Space" : "Enter") + " in " + Focus()->objectName());
    QTest::keyClick(Focus(), key);
    if (runs) {
      // Enter shows the button pressed for a moment before it clicks; a click that never comes
      // is reported by the caller.
      static_cast<void>(QTest::qWaitFor([this] { return StartClicks() > 0; }));
    }
    return runs;
  }

  bool TypeCharacter() {
    const QString character = RandomCharacter(random_);
    if (character == " ") {
      // A blank is also the key that presses a focused button, so it takes the path that predicts
      // runs and avoids the exit button.
      return PressSpaceOrEnter(Qt::Key_Space);
    }
    Note("type '" + character + "' in " + Focus()->objectName());
    // The key code is that of the upper-case character, which for Latin letters and digits matches
    // Qt's key values: 'a' gives 0x41, Key_A. The character itself travels as the event's text, so
    // the case typed is kept.
    const auto key = static_cast<Qt::Key>(character.toUpper().at(0).unicode());
    QTest::sendKeyEvent(QTest::Click, Focus(), key, character, Qt::NoModifier);
    return false;
  }

  bool ClickStart() {
    QWidget* start = WidgetOf(*fixture_->Form().Button1);
    Note("click Button1");
    const bool runs = start->isEnabled();
    QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, RandomPointIn(start));
    return runs;
  }

  bool ClickField(bool twice) {
    QLineEdit* line = LineEdit(RandomField().Edit);
    const QPoint point = RandomPointIn(line);
    Note(QStringLiteral("%1 %2 at x %3")
             .arg(twice ? "double-click" : "click", line->objectName())
             .arg(point.x()));
    if (twice) {
      QTest::mouseDClick(line, Qt::LeftButton, Qt::NoModifier, point);
    } else {
      QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, point);
    }
    return false;
  }

  bool Paste() {
    const QString text = RandomText(random_, 4);
    QApplication::clipboard()->setText(text);
    return PressEditingKey(Qt::Key_V, Qt::ControlModifier, "paste '" + text + "'");
  }

  // Selects a field's whole text and types a new value over it, as a person correcting it.
  void Retype(const Field& field) {
    QLineEdit* line = LineEdit(field.Edit);
    const QString value = RandomValue(random_, field.Part);
    Note("retype " + line->objectName() + " as '" + value + "'");
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, RandomPointIn(line));
    // Selecting first makes the typed value replace the old text; without it the characters would
    // go in at the clicked spot.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, value);
  }

  bool RetypeOneField() {
    Retype(RandomField());
    return false;
  }

  bool RetypeBothDates() {
    for (const Field& field : Fields()) {
      Retype(field);
    }
    return false;
  }

  bool PerformRandomAction() {
    static const std::vector<Action> Actions = {
        {24, &RandomUseTest::TypeCharacter},
        {10, &RandomUseTest::RetypeOneField},
        {5, &RandomUseTest::RetypeBothDates},
        {8, Pressing(Qt::Key_Backspace, Qt::NoModifier, "Backspace")},
        {4, Pressing(Qt::Key_Delete, Qt::NoModifier, "Delete")},
        {2, Pressing(Qt::Key_X, Qt::ControlModifier, "cut")},
        {2, Pressing(Qt::Key_Z, Qt::ControlModifier, "undo")},
        {3, Pressing(Qt::Key_A, Qt::ControlModifier, "select all")},
        {2, Pressing(Qt::Key_Left, Qt::ShiftModifier, "Shift+Left")},
        {2, Pressing(Qt::Key_Home, Qt::ShiftModifier, "Shift+Home")},
        {2, Pressing(Qt::Key_Left, Qt::NoModifier, "Left")},
        {2, Pressing(Qt::Key_End, Qt::NoModifier, "End")},
        {6, &RandomUseTest::Paste},
        {8, [](RandomUseTest& test) { return test.ClickField(false); }},
        {2, [](RandomUseTest& test) { return test.ClickField(true); }},
        {8, Pressing(Qt::Key_Tab, Qt::NoModifier, "Tab")},
        {3, Pressing(Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab")},
        {4, [](RandomUseTest& test) { return test.PressSpaceOrEnter(Qt::Key_Space); }},
        {2, [](RandomUseTest& test) { return test.PressSpaceOrEnter(Qt::Key_Return); }},
        {8, &RandomUseTest::ClickStart},
    };
    // Has to follow Actions, whose weights it sums once, to 107.
    static const int TotalWeight = [] {
      int total = 0;
      for (const Action& action : Actions) {
        total += action.Weight;
      }
      return total;
    }();
    // pick is 0 to 106, and each row passed over takes its weight off. With 30, TypeCharacter's 24
    // leaves 6, which is below 10, so RetypeOneField runs. With 45, taking off 24, 10 and 5 leaves
    // 6, below Backspace's 8.
    int pick = random_.bounded(TotalWeight);
    for (const Action& action : Actions) {
      if (pick < action.Weight) {
        return action.Perform(*this);
      }
      pick -= action.Weight;
    }
    // Not reached: pick starts below the sum of the weights, so a row has claimed it by now.
    return false;
  }

  QRandomGenerator random_;
  WindowFixture* fixture_ = nullptr;
  Totals totals_;
  std::deque<QString> log_;
};

REGISTER_WINDOW_TEST(RandomUseTest);

#include "RandomUseTest.moc"
