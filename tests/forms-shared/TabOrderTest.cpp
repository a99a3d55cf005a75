// The tab order a form takes from its description, through the null back end.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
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

// One control a row, 30 pixels under the one before.
consteval ControlDescription<OrderedForm> Row(ControlSlot<OrderedForm> slot, std::string_view name,
                                              int row, int tabOrder) {
  return {slot,
          {name, 10, 10 + 30 * row, 80, 24, name, OrderFont, clWindow, false, ""},
          tabOrder,
          nullptr,
          bkCustom};
}

const std::array<ControlDescription<OrderedForm>, 5> OrderedControls = {{
    Row(&OrderedForm::Last, "Last", 0, 2),
    Row(&OrderedForm::Unordered, "Unordered", 1, NoTabStop),
    Row(&OrderedForm::Caption, "Caption", 2, 0),
    Row(&OrderedForm::TiedFirst, "TiedFirst", 3, 1),
    Row(&OrderedForm::TiedSecond, "TiedSecond", 4, 1),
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
