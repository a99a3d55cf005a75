/*
 * Checks what a control tells assistive technology: its role and flags, the sentence spoken for an
 * announcement, and the names and announcements found in the form's own description. The first two
 * tests pass tables of cases to free functions. The last two read Form1Description(), so a change
 * to the form's captions, names or control order can fail them although the functions stay the
 * same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>

#include "Unit1.h"
#include "Unit1Form.h"
#include "shared/AccessibleDescription.h"

namespace {

// The announced flag turns a label from StaticText into Alert and leaves its other two traits
// alone. Fields and buttons are checked unannounced only.
TEST(AccessibleDescription, TraitsByKind) {
  struct Case {
    AccessibleKind Kind;
    bool Announced;
    AccessibleRole Role;
    bool Focusable;
    bool ReadOnly;
  };
  const Case cases[] = {
      {AccessibleKind::Label, false, AccessibleRole::StaticText, false, true},
      {AccessibleKind::Label, true, AccessibleRole::Alert, false, true},
      {AccessibleKind::Edit, false, AccessibleRole::EditableText, true, false},
      {AccessibleKind::Button, false, AccessibleRole::PushButton, true, false},
  };
  for (const Case& c : cases) {
    const AccessibleTraits traits = AccessibleTraitsOf(c.Kind, c.Announced);
    SCOPED_TRACE(static_cast<int>(c.Kind));
    EXPECT_EQ(traits.Role, c.Role);
    EXPECT_EQ(traits.Focusable, c.Focusable);
    EXPECT_EQ(traits.ReadOnly, c.ReadOnly);
  }
}

// Blanks where the parts meet shrink to one: a heading ending in a blank and a text starting with
// three give a single blank, while the two blanks inside the text stay. A text of blanks alone
// adds nothing after the heading.
TEST(AccessibleDescription, AnnouncementJoinsHeadingAndText) {
  struct Case {
    std::string_view Heading;
    std::string_view Text;
    std::string_view Said;
  };
  const Case cases[] = {
      {"Ваши биоритмы гармоничны по : ", "   T1/4  T2/4",
       "Ваши биоритмы гармоничны по : T1/4  T2/4"},
      {"", "Ваши биоритмы не гармоничны ни по одному из циклов",
       "Ваши биоритмы не гармоничны ни по одному из циклов"},
      {"Заголовок", "   ", "Заголовок"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnnouncementOf(c.Heading, c.Text), c.Said) << c.Heading << "|" << c.Text;
  }
}

// The program's own window: the fields by row and column, the rest by their captions.
TEST(AccessibleDescription, ProgramFieldsNamedByRowAndColumn) {
  const auto& description = Form1Description();
  const std::pair<std::string_view, std::string_view> fields[] = {
      {"Edit1", "Партнер № 1, Число"}, {"Edit2", "Партнер № 1, Месяц"},
      {"Edit3", "Партнер № 1, Год"},   {"Edit5", "Партнер № 2, Число"},
      {"Edit6", "Партнер № 2, Месяц"}, {"Edit7", "Партнер № 2, Год"},
  };
  for (const auto& [control, name] : fields) {
    // A lambda can't portably capture a structured binding, so it captures this plain copy.
    const std::string_view wanted = control;
    const auto row = std::find_if(description.Controls.begin(), description.Controls.end(),
                                  [wanted](const auto& r) { return r.Settings.Name == wanted; });
    // Ends the test before the end iterator could be dereferenced below.
    ASSERT_NE(row, description.Controls.end()) << control;
    EXPECT_TRUE(std::holds_alternative<TEdit * TForm1::*>(row->Slot)) << control;
    EXPECT_EQ(AccessibleNameOf(row->Settings.Caption, row->Settings.AccessibleName), name);
  }
  for (const auto& row : description.Controls) {
    if (!std::holds_alternative<TEdit * TForm1::*>(row.Slot)) {
      EXPECT_EQ(AccessibleNameOf(row.Settings.Caption, row.Settings.AccessibleName),
                row.Settings.Caption)
          << row.Settings.Name;
    }
  }
}

TEST(AccessibleDescription, ProgramAnnouncesBothVerdicts) {
  const auto& announced = Form1Description().Announcements;
  // The indexing below needs both entries, so a wrong size ends the test here.
  ASSERT_EQ(announced.size(), 2U);
  EXPECT_EQ(announced[0].Control, "Label1");
  EXPECT_EQ(announced[0].Heading, "StaticText1");
  EXPECT_EQ(announced[1].Control, "StaticText2");
  EXPECT_EQ(announced[1].Heading, "");
}

}  // namespace
