// The tab order a form takes from its description, through the null back end.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FormDescription.h"
#include "NullBackEnd.h"
#include "TForm.h"

namespace {

// Controls described out of their tab order: two of the same order, a field without one, and
// a static text whose order only holds a place.
class OrderedForm : public TForm {
 public:
  OrderedForm();

  TEdit* Last = nullptr;
  TEdit* Unordered = nullptr;
  TStaticText* Caption = nullptr;
  TButton* TiedFirst = nullptr;
  TEdit* TiedSecond = nullptr;
};

constexpr TFont OrderFont{"MS Sans Serif", -13, clWindowText, false};
const std::array<ControlDescription<OrderedForm>, 5> OrderedControls = {{
    {&OrderedForm::Last,
     {"Last", 10, 10, 80, 24, "", OrderFont, clWindow, false, ""},
     2,
     nullptr,
     bkCustom},
    {&OrderedForm::Unordered,
     {"Unordered", 10, 40, 80, 24, "", OrderFont, clWindow, false, ""},
     NoTabStop,
     nullptr,
     bkCustom},
    {&OrderedForm::Caption,
     {"Caption", 10, 70, 80, 24, "Caption", OrderFont, clWindow, false, ""},
     0,
     nullptr,
     bkCustom},
    {&OrderedForm::TiedFirst,
     {"TiedFirst", 10, 100, 80, 24, "First", OrderFont, clBtnFace, false, ""},
     1,
     nullptr,
     bkCustom},
    {&OrderedForm::TiedSecond,
     {"TiedSecond", 10, 130, 80, 24, "", OrderFont, clWindow, false, ""},
     1,
     nullptr,
     bkCustom},
}};

OrderedForm::OrderedForm() {
  Load(*this, {
                  .Caption = "Ordered",
                  .Left = 0,
                  .Top = 0,
                  .Width = 200,
                  .Height = 200,
                  .Color = clBtnFace,
                  .Font = OrderFont,
                  .PixelsPerInch = 96,
                  .OnCreate = nullptr,
                  .Controls = OrderedControls,
                  .Announcements = {},
              });
}

TEST(TabOrder, FollowsTheOrdersAndKeepsTheDescriptionsOrderBetweenEqualOnes) {
  NullBackEnd backEnd;
  UseBackEnd(&backEnd);
  {
    OrderedForm form;
    NullForm& window = backEnd.LastForm();
    std::vector<std::string> visited;
    window.Activate();
    for (int i = 0; i < 4; ++i) {
      visited.push_back(window.FocusedControl != nullptr ? window.FocusedControl->Name : "none");
      window.Key({KeyEvent::Key::Tab, true});
      window.Key({KeyEvent::Key::Tab, false});
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"TiedFirst", "TiedSecond", "Last", "TiedFirst"}));
  }
  UseBackEnd(nullptr);
}

}  // namespace
