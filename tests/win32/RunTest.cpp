/*
 * Clicks the start button of a real form and checks the verdict area, the result line and the
 * recorded message boxes. Each test builds its own fixture, so runs affect one another only within
 * a test, where a second click must replace what the first one left.
 */
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "win32/Fonts.h"

TEST(Run, TheDefaultsGiveCyclesFourAndFiveAndTheLineFitsItsText) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  Click(*form.Button1);
  ASSERT_EQ(fixture.ResultArea(), "harmony");
  EXPECT_EQ(form.Label1->Caption(), "   T1/4  T2/4");
  EXPECT_TRUE(fixture.Boxes().empty());
  // The result line takes the size of its text, from its designed corner.
  const SIZE text = TextSizeOnScreen(NativeOf(*form.Label1).Font(), L"   T1/4  T2/4");
  EXPECT_EQ(form.Label1->Left(), 536);
  EXPECT_EQ(form.Label1->Top(), 272);
  EXPECT_EQ(form.Label1->Width(), text.cx);
  EXPECT_EQ(form.Label1->Height(), text.cy);

  // Equal dates are zero days apart, which matches all six cycles and so gives the longest line.
  fixture.SetDaysInMay1990("1", "1");
  Click(*form.Button1);
  EXPECT_EQ(form.Label1->Caption(), "  T1  T2  T3  T1/4  T2/4  T3/4");
  EXPECT_GT(form.Label1->Width(), text.cx);
}

TEST(Run, ShowsOnlyTheNoHarmonyMessageAfterAHarmonyVerdict) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  // 24 days apart, close to one T1 cycle of 23.69 days.
  fixture.SetDaysInMay1990("1", "25");
  Click(*form.Button1);
  EXPECT_EQ(fixture.ResultArea(), "harmony");
  EXPECT_EQ(form.Label1->Caption(), "  T1  T1/4  T3/4");

  fixture.SetDaysInMay1990("1", "2");
  Click(*form.Button1);
  EXPECT_EQ(fixture.ResultArea(), "no harmony");
  EXPECT_EQ(form.StaticText2->Caption(), "Ваши биоритмы не гармоничны ни по одному из циклов");
}

TEST(Run, ABadFieldShowsTheErrorBoxAndLeavesTheResultAreaEmpty) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  // A verdict must show first; otherwise the later "empty" would not prove that the failed run
  // cleared it.
  Click(*form.Button1);
  ASSERT_EQ(fixture.ResultArea(), "harmony");
  form.Edit1->SetText("8 ");
  fixture.ForgetBoxesAndEvents();

  Click(*form.Button1);
  // Asserted, because the lines below index the first box.
  ASSERT_EQ(fixture.Boxes().size(), 1U);
  EXPECT_EQ(fixture.Boxes()[0].Text, "'8 ' is not a valid integer value.");
  EXPECT_EQ(fixture.Boxes()[0].Caption, "biocompat");
  EXPECT_EQ(fixture.Boxes()[0].Icon, MessageBoxIcon::Stop);
  EXPECT_EQ(fixture.ResultArea(), "empty");
  EXPECT_EQ(form.Edit1->Text(), "8 ");

  // The window goes on.
  form.Edit1->SetText("8");
  Click(*form.Button1);
  EXPECT_EQ(fixture.ResultArea(), "harmony");
}
