#include <gtest/gtest.h>

#include "FormFixture.h"
#include "win32/Text.h"

TEST(StartUp, OpensWithTheDefaultsAndAnEmptyResultArea) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  EXPECT_EQ(WindowText(fixture.Window()), "Совместимость");
  EXPECT_EQ(form.Edit1->Text(), "08");
  EXPECT_EQ(form.Edit2->Text(), "02");
  EXPECT_EQ(form.Edit3->Text(), "1955");
  EXPECT_EQ(form.Edit5->Text(), "22");
  EXPECT_EQ(form.Edit6->Text(), "11");
  EXPECT_EQ(form.Edit7->Text(), "1959");
  EXPECT_EQ(fixture.ResultArea(), "empty");
  for (const TControl* shown :
       {static_cast<const TControl*>(form.Label2), static_cast<const TControl*>(form.Label15),
        static_cast<const TControl*>(form.BitBtn1)}) {
    EXPECT_TRUE(shown->Visible()) << shown->Name();
  }
  EXPECT_TRUE(form.Button1->Enabled());
  // Nothing is on screen before the application runs.
  EXPECT_FALSE(IsWindowVisible(fixture.Window()));
}

// The designed texts raise nothing; the defaults raise one change of each checked field, while
// the window is not yet on screen.
TEST(StartUp, RaisesOneChangeEventForEachCheckedFieldAndNoReminder) {
  FormFixture fixture;
  const std::vector<FormFixture::Event> expected = {
      {"form", "OnCreate"}, {"Edit1", "OnChange"}, {"Edit2", "OnChange"}};
  EXPECT_EQ(fixture.Events(), expected);
  EXPECT_TRUE(fixture.Boxes().empty());
}

TEST(StartUp, GivesTheFocusToTheStartButtonOnFirstActivation) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  EXPECT_EQ(FocusedControl(fixture.Form()), "Button1");
}

TEST(StartUp, ShowsTheLegendLetterForLetter) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  // \u0422 is the Cyrillic capital Te; a plain T is Latin.
  EXPECT_EQ(form.Label9->Caption(), "  цикл \u04221= 23.69 дня ");
  EXPECT_EQ(form.Label13->Caption(), "  цикл T4 =\u04221/4 ");
  EXPECT_EQ(form.Label15->Caption(), "  цикл T6 = \u04223/4 ");
  // What screen readers read.
  EXPECT_EQ(Narrow(NativeOf(*form.Label13).AccessibleName()), "  цикл T4 =\u04221/4 ");
}
