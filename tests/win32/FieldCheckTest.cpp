#include <gtest/gtest.h>

#include <string>

#include "FormFixture.h"

namespace {

const MessageBoxRequest Reminder{"biocompat", "Сначала введите данные", MessageBoxIcon::None,
                                 std::nullopt};

bool operator==(const MessageBoxRequest& a, const MessageBoxRequest& b) {
  return a.Caption == b.Caption && a.Text == b.Text && a.Icon == b.Icon;
}

}  // namespace

// Each change that leaves a checked field empty brings one reminder; other changes enable the
// start button; an equal text is no change.
TEST(FieldCheck, RemindsOncePerChangeToEmptyAndNeverForAnEqualText) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  for (TEdit* field : {form.Edit1, form.Edit2}) {
    fixture.ForgetBoxesAndEvents();
    field->SetText("");
    ASSERT_EQ(fixture.Boxes().size(), 1U) << field->Name();
    EXPECT_TRUE(fixture.Boxes()[0] == Reminder);
    EXPECT_EQ(field->Text(), "");
    field->SetText("");
    EXPECT_EQ(fixture.Boxes().size(), 1U);

    form.Button1->SetEnabled(false);
    field->SetText(" ");
    EXPECT_TRUE(form.Button1->Enabled());
    const std::size_t events = fixture.Events().size();
    field->SetText(" ");
    EXPECT_EQ(fixture.Events().size(), events);
  }
  // The other fields have no check.
  fixture.ForgetBoxesAndEvents();
  form.Edit3->SetText("");
  EXPECT_TRUE(fixture.Boxes().empty());
}

TEST(FieldCheck, TheUsersEditingRaisesTheCheck) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  TForm1& form = fixture.Form();
  PressKey(VK_TAB);  // into Edit1, its whole text selected
  ASSERT_EQ(FocusedControl(form), "Edit1");
  fixture.ForgetBoxesAndEvents();
  TypeCharacter(L'x');  // typing over the selection is one change to a text
  EXPECT_EQ(form.Edit1->Text(), "x");
  EXPECT_TRUE(fixture.Boxes().empty());
  const std::vector<FormFixture::Event> one = {{"Edit1", "OnChange"}};
  EXPECT_EQ(fixture.Events(), one);

  TypeCharacter(L'\b');  // Backspace deletes the last character
  EXPECT_EQ(form.Edit1->Text(), "");
  ASSERT_EQ(fixture.Boxes().size(), 1U);
  EXPECT_TRUE(fixture.Boxes()[0] == Reminder);
  TypeCharacter(L'\b');  // nothing left to delete: no change
  EXPECT_EQ(fixture.Boxes().size(), 1U);
}

// The system's default limit of 30000 characters would cut a long paste silently.
TEST(FieldCheck, AFieldTakesTextsBeyondTheSystemsDefaultLimit) {
  FormFixture fixture;
  HWND field = HandleOf(*fixture.Form().Edit3);
  const std::wstring text(40000, L'7');
  SendMessageW(field, EM_SETSEL, 0, -1);
  SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  EXPECT_EQ(fixture.Form().Edit3->Text(), std::string(40000, '7'));
}

TEST(FieldCheck, KeepsTextsBeyondTheSystemCodePage) {
  FormFixture fixture;
  const std::string text = "日本 Ω ✓ 😀";
  fixture.Form().Edit5->SetText(text);
  EXPECT_EQ(fixture.Form().Edit5->Text(), text);
}
