// The window's behaviour as the layer decides it, through the null back end: the same in every
// build, whatever toolkit draws the window.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "NullBackEnd.h"
#include "RecordedForm.h"
#include "ShowMessage.h"
#include "TApplication.h"
#include "shared/BoxModality.h"

namespace {

using Key = KeyEvent::Key;

KeyEvent Down(Key key) {
  return {key, true};
}
// The third flag marks a press that comes from the key being held down, which must not click a
// button again.
KeyEvent Repeat(Key key) {
  return {key, true, true};
}
KeyEvent Up(Key key) {
  return {key, false};
}
KeyEvent ShiftTab() {
  KeyEvent tab = Down(Key::Tab);
  tab.Shift = true;
  return tab;
}
KeyEvent ControlTab() {
  KeyEvent tab = Down(Key::Tab);
  tab.Control = true;
  return tab;
}

// The program's main window on the null back end, activated as when it first shows.
class FormBehaviour : public testing::Test {
 protected:
  // The back end is set before the form is made, so that the form gets its window from it. What
  // the start itself recorded is then dropped, and a test counts only what it caused.
  FormBehaviour() {
    UseBackEnd(&backEnd_);
    recorded_ = std::make_unique<RecordedForm>();
    Window().Activate();
    recorded_->ForgetBoxesAndEvents();
  }
  // The form goes while its back end is still in use. Left to the members' own destruction, it
  // would go after UseBackEnd(nullptr).
  ~FormBehaviour() override {
    recorded_.reset();
    UseBackEnd(nullptr);
  }

  TForm1& Form() { return recorded_->Form(); }
  RecordedForm& Recorded() { return *recorded_; }
  NullForm& Window() { return backEnd_.LastForm(); }
  // The form's control and its native counterpart are matched by name, so a test can act on one
  // side and check the other.
  NullControl& Native(const TControl& control) { return Window().Named(control.Name()); }
  std::string Focused() {
    return Window().FocusedControl != nullptr ? Window().FocusedControl->Name : "none";
  }
  // Sets the field directly: no key event is sent, so nothing here selects a field's text as Tab
  // does.
  void FocusWithPointer(std::string_view name) { Window().FocusedControl = &Window().Named(name); }
  // Counts the clicks of Button1 among the events recorded since the fixture was set up. A run
  // that ends in an error box counts too.
  int Runs() {
    int runs = 0;
    for (const RecordedForm::Event& event : Recorded().Events()) {
      runs += event == RecordedForm::Event{"Button1", "OnClick"} ? 1 : 0;
    }
    return runs;
  }

  NullBackEnd backEnd_;
  std::unique_ptr<RecordedForm> recorded_;
};

TEST_F(FormBehaviour, FirstActivationFocusesTheFirstTabStopAndLaterOnesRestoreTheFocus) {
  EXPECT_EQ(Focused(), "Button1");
  EXPECT_FALSE(Native(*Form().Button1).SelectedAll);

  // Edit6 is not the first tab stop, so a second activation that started afresh would show as
  // Button1.
  FocusWithPointer("Edit6");
  Window().Deactivate();
  EXPECT_EQ(Focused(), "none");
  Window().Activate();
  EXPECT_EQ(Focused(), "Edit6");
}

TEST_F(FormBehaviour, TabGoesThroughTheTabOrderAndSelectsAFieldsText) {
  // The focus starts on Button1, so the list begins with the stop after it, and the eighth Tab
  // wraps from BitBtn1 back to Button1.
  const std::vector<std::string> forward = {"Edit1", "Edit2", "Edit3",   "Edit5",
                                            "Edit6", "Edit7", "BitBtn1", "Button1"};
  for (const std::string& expected : forward) {
    EXPECT_TRUE(Window().Key(Down(Key::Tab)));
    Window().Key(Up(Key::Tab));
    EXPECT_EQ(Focused(), expected);
    if (expected.starts_with("Edit")) {
      EXPECT_TRUE(Window().Named(expected).SelectedAll) << expected;
    }
  }
  // Backwards wraps as well: from Button1, the first stop, to BitBtn1, the last.
  EXPECT_TRUE(Window().Key(ShiftTab()));
  EXPECT_EQ(Focused(), "BitBtn1");
  // With Control held, the form leaves Tab to the toolkit, which the false result tells, and the
  // focus stays.
  EXPECT_FALSE(Window().Key(ControlTab()));
  EXPECT_EQ(Focused(), "BitBtn1");
}

TEST_F(FormBehaviour, TabSkipsWhatCannotTakeTheFocus) {
  // Disabling the focused button does not move the focus, so the next Tab has to start from a
  // control that is no longer a stop itself.
  Form().Button1->SetEnabled(false);
  Form().Edit1->Hide();
  Window().Key(ShiftTab());  // from Button1, which still holds the focus
  EXPECT_EQ(Focused(), "BitBtn1");
  // From BitBtn1 the order wraps to Button1, which is disabled, then to Edit1, which is hidden,
  // and so ends at Edit2.
  Window().Key(Down(Key::Tab));
  EXPECT_EQ(Focused(), "Edit2");
}

// Each row: where the focus is, the keys in order, how many runs they make, and whether the
// start button looks pressed at the end.
struct KeyCase {
  const char* Name;
  const char* FocusedControl;
  std::vector<KeyEvent> Keys;
  int Runs;
  bool PressedAtEnd;

  // GoogleTest finds this by its name and shows the case's name in a failure instead of the bytes
  // of the struct.
  friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.Name; }
};

class KeyTable : public FormBehaviour, public testing::WithParamInterface<KeyCase> {};

// Plays the keys in order and ignores what Key returns; the result is read from the recorded
// clicks and from the native button's look.
TEST_P(KeyTable, ClicksTheFocusedButtonOnceOnTheFirstPress) {
  const KeyCase& c = GetParam();
  FocusWithPointer(c.FocusedControl);
  for (const KeyEvent& key : c.Keys) {
    Window().Key(key);
  }
  EXPECT_EQ(Runs(), c.Runs);
  EXPECT_EQ(Native(*Form().Button1).Pressed, c.PressedAtEnd);
}

// One press, nine repeats and a release: eleven events that must make a single run.
std::vector<KeyEvent> HeldEnter() {
  std::vector<KeyEvent> keys = {Down(Key::Enter)};
  for (int i = 0; i < 9; ++i) {
    keys.push_back(Repeat(Key::Enter));
  }
  keys.push_back(Up(Key::Enter));
  return keys;
}

// EnterHeld stops before the release, so its one run shows that the press clicks, and the button
// still looks pressed. In ReleaseAfterTab the focus has left Button1 when Space comes up: the run
// from the press stands, there is no second one, and the button must not stay pressed.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    testing::Values(
        KeyCase{"Enter", "Button1", {Down(Key::Enter), Up(Key::Enter)}, 1, false},
        KeyCase{"EnterHeld", "Button1", {Down(Key::Enter), Repeat(Key::Enter)}, 1, true},
        KeyCase{"EnterHeldTenTimes", "Button1", HeldEnter(), 1, false},
        KeyCase{
            "Space", "Button1", {Down(Key::Space), Repeat(Key::Space), Up(Key::Space)}, 1, false},
        KeyCase{"TwoPresses",
                "Button1",
                {Down(Key::Enter), Up(Key::Enter), Down(Key::Space), Up(Key::Space)},
                2,
                false},
        KeyCase{"ReleaseOnly", "Button1", {Up(Key::Enter), Up(Key::Space)}, 0, false},
        KeyCase{"ReleaseAfterTab",
                "Button1",
                {Down(Key::Space), Down(Key::Tab), Up(Key::Space)},
                1,
                false},
        KeyCase{"EnterInAField", "Edit1", {Down(Key::Enter), Up(Key::Enter)}, 0, false},
        KeyCase{"Escape", "Button1", {Down(Key::Escape), Up(Key::Escape)}, 0, false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.Name); });

// The exit button is a button to the keys as well.
class ExitButtonKeys : public FormBehaviour, public testing::WithParamInterface<Key> {};

// No release is sent, as the press alone clicks. Comparing the whole list also shows that no other
// event was recorded.
TEST_P(ExitButtonKeys, ClickTheExitButton) {
  FocusWithPointer("BitBtn1");
  Window().Key(Down(GetParam()));
  EXPECT_EQ(Recorded().Events(), (std::vector<RecordedForm::Event>{{"BitBtn1", "OnClick"}}));
}

INSTANTIATE_TEST_SUITE_P(Keys, ExitButtonKeys, testing::Values(Key::Enter, Key::Space),
                         [](const testing::TestParamInfo<Key>& info) {
                           // Names the instances by their key; GoogleTest would otherwise number
                           // them.
                           return info.param == Key::Enter ? "Enter" : "Space";
                         });

// "8 " is no number because of its trailing space, so the click opens an error box. No release is
// sent: the button must come up without one.
TEST_F(FormBehaviour, AKeyWhoseClickOpensABoxLeavesTheButtonUnpressed) {
  Native(*Form().Edit1).Type("8 ");
  FocusWithPointer("Button1");
  Window().Key(Down(Key::Enter));
  EXPECT_EQ(Recorded().Boxes().size(), 1u);
  EXPECT_FALSE(Native(*Form().Button1).Pressed);
}

// A false result hands the key back. Both keys would click the focused button if Alt were not
// held.
TEST_F(FormBehaviour, AltWithEnterOrSpaceIsTheSystems) {
  FocusWithPointer("Button1");
  for (Key key : {Key::Enter, Key::Space}) {
    KeyEvent withAlt = Down(key);
    withAlt.Alt = true;
    EXPECT_FALSE(Window().Key(withAlt));
  }
  EXPECT_EQ(Runs(), 0);
}

TEST_F(FormBehaviour, TheToolkitGetsOnlyTheKeysTheFormDoesNotUse) {
  FocusWithPointer("Edit1");
  EXPECT_FALSE(Window().Key(Down(Key::Space)));  // types a space
  EXPECT_FALSE(Window().Key(Down(Key::Other)));
  // Enter and Escape are kept from the toolkit even in a field, where they click nothing.
  EXPECT_TRUE(Window().Key(Down(Key::Enter)));
  EXPECT_TRUE(Window().Key(Down(Key::Escape)));
  FocusWithPointer("Button1");
  EXPECT_TRUE(Window().Key(Down(Key::Space)));
  // The release of a key the button has used is kept as well, not just its press.
  EXPECT_TRUE(Window().Key(Up(Key::Space)));
}

// The button takes the focus before it is disabled, so the key does reach it. The key and the
// native click are two ways to the same handler, and both must be stopped.
TEST_F(FormBehaviour, ADisabledButtonIsNotClicked) {
  FocusWithPointer("Button1");
  Form().Button1->SetEnabled(false);
  Window().Key(Down(Key::Enter));
  Native(*Form().Button1).Click();
  EXPECT_EQ(Runs(), 0);
}

TEST_F(FormBehaviour, APointerClickRunsOnce) {
  Native(*Form().Button1).Click();
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Recorded().ResultArea(), "harmony");
}

TEST_F(FormBehaviour, OnChangeRunsOnlyForARealChange) {
  // Counts afresh at each call, so the expected numbers below are running totals.
  auto changes = [this] {
    int count = 0;
    for (const RecordedForm::Event& event : Recorded().Events()) {
      count += event == RecordedForm::Event{"Edit2", "OnChange"} ? 1 : 0;
    }
    return count;
  };
  NullControl& field = Native(*Form().Edit2);
  field.Type("02");  // the text it already holds
  EXPECT_EQ(changes(), 0);
  // The first "03" replaces "02" and counts; the second finds the same text and does not.
  field.Type("03");
  field.Type("03");
  EXPECT_EQ(changes(), 1);
  // Setting the text from the program follows the same rule: "03" is already there, "04" is a
  // change and brings the total to 2.
  Form().Edit2->SetText("03");
  Form().Edit2->SetText("04");
  EXPECT_EQ(changes(), 2);
  EXPECT_EQ(field.Content, "04");
}

TEST_F(FormBehaviour, AFieldThatHoldsNoNumberIsNamedInABoxAndTheAreaStaysEmpty) {
  Native(*Form().Edit1).Type("8 ");
  FocusWithPointer("Button1");
  Window().Key(Down(Key::Enter));
  ASSERT_EQ(Recorded().Boxes().size(), 1u);
  EXPECT_EQ(Recorded().Boxes()[0].Text, "'8 ' is not a valid integer value.");
  EXPECT_EQ(Recorded().ResultArea(), "empty");

  // No button is clicked here: emptying the field is enough to open the second box.
  Native(*Form().Edit1).Type("");
  ASSERT_EQ(Recorded().Boxes().size(), 2u);
  EXPECT_EQ(Recorded().Boxes()[1].Text, "Сначала введите данные");
}

// What a screen reader is told of the verdict: its words as they read, and nothing of the last
// verdict once a run has failed.
TEST_F(FormBehaviour, TheVerdictIsAnnouncedAndWithdrawnWhenARunFails) {
  // Label1 shows the cycles in harmony and StaticText2 the verdict that there are none, so a run
  // must withdraw the one that no longer holds.
  NullControl& line = Native(*Form().Label1);
  NullControl& none = Native(*Form().StaticText2);
  Native(*Form().Button1).Click();
  ASSERT_FALSE(line.Announcements.empty());
  // The default dates: the heading and the result line, each without its placing spaces.
  EXPECT_EQ(line.Announcements.back(), "Ваши биоритмы гармоничны по : T1/4  T2/4");
  EXPECT_EQ(line.Traits.Role, AccessibleRole::Alert);

  Native(*Form().Edit1).Type("8 ");
  Native(*Form().Button1).Click();
  // An empty announcement is the withdrawal: it replaces the last verdict for the screen reader,
  // while the label itself is hidden.
  EXPECT_EQ(line.Announcements.back(), "");
  EXPECT_FALSE(line.Shown);

  // The first pair of days in May 1990 that is in harmony in no cycle.
  for (int day = 1; day <= 31 && Recorded().ResultArea() != "no harmony"; ++day) {
    Recorded().SetDaysInMay1990("1", std::to_string(day).c_str());
    Native(*Form().Button1).Click();
  }
  // The loop also ends when the days run out; this tells that apart from a pair that was found.
  ASSERT_EQ(Recorded().ResultArea(), "no harmony");
  EXPECT_EQ(none.Announcements.back(), "Ваши биоритмы не гармоничны ни по одному из циклов");
  EXPECT_EQ(line.Announcements.back(), "");
}

TEST_F(FormBehaviour, WhatScreenReadersAreToldOfEachControl) {
  const NullControl& field = Native(*Form().Edit5);
  // A field has no caption of its own, so its name is made of its partner's label and its column's
  // heading.
  EXPECT_EQ(field.AccessibleName, "Партнер № 2, Число");
  EXPECT_EQ(field.Traits.Role, AccessibleRole::EditableText);
  const NullControl& exit = Native(*Form().BitBtn1);
  EXPECT_EQ(exit.AccessibleName, "Выход");
  EXPECT_EQ(exit.Traits.Role, AccessibleRole::PushButton);
  EXPECT_EQ(Native(*Form().Label6).Traits.Role, AccessibleRole::StaticText);
}

TEST_F(FormBehaviour, ALabelThatFollowsItsTextKeepsItsLeftAndTopEdges) {
  // The new caption resizes the label at once. Its size is compared with the text as measured in
  // the label's own font, so no pixel count is written here.
  Form().Label1->SetCaption("T1 T2");
  const NullControl& line = Native(*Form().Label1);
  const TextSize text = NullControl::Measure(line.Font, "T1 T2");
  EXPECT_EQ(line.Place, (Bounds{536, 272, text.Width, text.Height}));

  const NullControl& heading = Native(*Form().StaticText1);
  const TextSize headingText = NullControl::Measure(heading.Font, Form().StaticText1->Caption());
  // The static text is four pixels wider and higher than its measured text; the label above has
  // exactly the size of its text.
  EXPECT_EQ(heading.Place, (Bounds{128, 272, headingText.Width + 4, headingText.Height + 4}));
  EXPECT_EQ(Native(*Form().Label6).Place, (Bounds{296, 120, 50, 20}));  // no AutoSize
}

// The two buttons differ: Button1 has the button text colour, BitBtn1 the window text colour.
TEST_F(FormBehaviour, ButtonsDrawTheirCaptionInTheirOwnColours) {
  EXPECT_EQ(Native(*Form().Button1).TextColor, clBtnText);
  EXPECT_EQ(Native(*Form().BitBtn1).TextColor, clWindowText);
  EXPECT_EQ(Native(*Form().BitBtn1).Glyph, bkIgnore);
  EXPECT_EQ(Native(*Form().Label1).TextColor, clRed);
}

// A box that closes later, as in a page: the box takes the focus as it opens.
class OpenBoxes {
 public:
  // The presenter returns at once, and BoxClosing::Reported means that the test tells of the
  // closing with MessageBoxClosed. The window is held by reference and touched whenever a box is
  // shown, so no box may be shown once the window is gone.
  explicit OpenBoxes(NullForm& window) {
    SetMessageBoxPresenter(
        [this, &window](const MessageBoxRequest& box) {
          shown_.push_back(box.Text);
          window.FocusedControl = nullptr;
        },
        BoxClosing::Reported);
  }
  // The presenter points to this object, so it has to be taken away before the object goes.
  ~OpenBoxes() { SetMessageBoxPresenter({}); }
  // A copy would not be the object the presenter writes to, and its destructor would remove the
  // presenter of the first.
  OpenBoxes(const OpenBoxes&) = delete;
  OpenBoxes& operator=(const OpenBoxes&) = delete;

  const std::vector<std::string>& Shown() const { return shown_; }

 private:
  std::vector<std::string> shown_;
};

TEST_F(FormBehaviour, BoxesThatCloseLaterComeOneAtATimeAndGiveTheFocusBack) {
  const OpenBoxes boxes(Window());
  // Replaces the form's own handler for this field, so that one change asks for two boxes while
  // neither has been closed.
  Form().Edit3->OnChange = [](TObject*) {
    ShowMessage("first");
    ShowMessage("second");
  };
  FocusWithPointer("Edit3");
  Native(*Form().Edit3).Type("1956");
  EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"first"});
  EXPECT_EQ(Focused(), "none");

  // Closing the first box opens the second, which takes the focus in turn; the field has to wait
  // until none is left.
  MessageBoxClosed();
  EXPECT_EQ(boxes.Shown(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(Focused(), "none");

  MessageBoxClosed();
  EXPECT_EQ(Focused(), "Edit3");
  // Given back, not entered with the keyboard: the text is not selected.
  EXPECT_FALSE(Native(*Form().Edit3).SelectedAll);

  // A closing that nothing is open for changes nothing.
  FocusWithPointer("Edit1");
  MessageBoxClosed();
  EXPECT_EQ(Focused(), "Edit1");
  // The closing without a box has left nothing behind: the next box opens at once.
  ShowMessage("third");
  EXPECT_EQ(boxes.Shown().size(), 3u);
}

TEST_F(FormBehaviour, AKeyThatOpensABoxThatClosesLaterRunsOnceAndLeavesTheButtonUnpressed) {
  const OpenBoxes boxes(Window());
  Native(*Form().Edit1).Type("8 ");
  FocusWithPointer("Button1");
  Window().Key(Down(Key::Enter));
  // The repeat arrives while the box is open and must not start a second run.
  Window().Key(Repeat(Key::Enter));
  EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"'8 ' is not a valid integer value."});
  EXPECT_FALSE(Native(*Form().Button1).Pressed);
  MessageBoxClosed();
  // A second box waiting behind the first would have opened now and left the focus at "none".
  EXPECT_EQ(Focused(), "Button1");
}

// A toolkit moves the focus as the focused control goes; the form being freed ignores it.
TEST(FormFreeing, WhatTheToolkitReportsWhileTheControlsGoReachesNoFreedControl) {
  NullBackEnd backEnd;
  UseBackEnd(&backEnd);
  {
    // The block ends the form's life while the back end is still set and can be asked what is
    // left.
    RecordedForm recorded;
    NullForm& window = backEnd.LastForm();
    window.Activate();
    // Two tabs lead from Button1 over Edit1 to Edit2, so a control in the middle of the form holds
    // the focus when the form is freed.
    window.Key(Down(Key::Tab));
    window.Key(Down(Key::Tab));
    EXPECT_EQ(window.FocusedControl->Name, "Edit2");
  }
  // The native window went with its form.
  EXPECT_TRUE(backEnd.Forms.empty());
  UseBackEnd(nullptr);
}

TEST(FormFreeing, ABoxThatClosesAfterItsFormIsFreedGivesTheFocusToNoFreedForm) {
  NullBackEnd backEnd;
  UseBackEnd(&backEnd);
  // The form comes first, as OpenBoxes needs its window.
  auto form = std::make_unique<TForm1>();
  {
    const OpenBoxes boxes(backEnd.LastForm());
    backEnd.LastForm().Activate();
    ShowMessage("open");
    // The form is freed while the box is open, so the control that was to get the focus back is
    // gone when the closing is reported. No other box is waiting, so the presenter does not touch
    // the freed window.
    form.reset();
    MessageBoxClosed();
    EXPECT_EQ(boxes.Shown().size(), 1u);
  }
  UseBackEnd(nullptr);
}

TEST(FormScaling, TheLayoutFollowsTheScreensTextHeight) {
  NullBackEnd backEnd;
  // Set before the form is made, because the scale is taken as the form loads: 144 / 96 = 1.5.
  backEnd.DotsPerInch = 144;
  UseBackEnd(&backEnd);
  {
    RecordedForm recorded;
    const NullForm& window = backEnd.LastForm();
    EXPECT_DOUBLE_EQ(window.Scale, 1.5);
    // Label6 is designed at 296, 120 with a size of 50 by 20; 296 * 1.5 = 444 and 50 * 1.5 = 75.
    EXPECT_EQ(window.Named("Label6").Place, (Bounds{444, 180, 75, 30}));
    EXPECT_EQ(window.Named("Label6").Font.Height, -24);
  }
  UseBackEnd(nullptr);
}

TEST(FormClosing, ClosingTheMainFormEndsTheApplicationOnce) {
  NullBackEnd backEnd;
  UseBackEnd(&backEnd);
  Application->Initialize({});
  Application->CreateForm(Form1);
  // Three closings, two by the window's close box and one by the program, must end the application
  // a single time.
  backEnd.LastForm().CloseBox();
  backEnd.LastForm().CloseBox();
  Form1->Close();
  EXPECT_EQ(backEnd.Terminations, 1);
  Application->Finalize();
  // Form1 outlives the test, so it is cleared for the tests that follow.
  Form1 = nullptr;
  UseBackEnd(nullptr);
}

}  // namespace
