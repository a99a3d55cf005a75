#include "ControlEvents.h"

#include <memory>
#include <string>
#include <utility>

#include "EventDispatch.h"

namespace {

// The text that an edit field last reported.
class ReportedText {
 public:
  explicit ReportedText(std::string text) : text_(std::move(text)) {}

  // True when current differs from the text last reported, which it then becomes.
  bool Changes(std::string current) {
    if (current == text_) {
      return false;
    }
    text_ = std::move(current);
    return true;
  }

 private:
  std::string text_;
};

}  // namespace

std::function<void()> ClickReporter(TButton& button) {
  return [&button] {
    if (button.OnClick) {
      DispatchEvent(button, "OnClick", [&button] { button.OnClick(&button); });
    }
  };
}

std::function<void()> ChangeReporter(TEdit& field) {
  return [&field, reported = std::make_shared<ReportedText>(field.Text())] {
    if (reported->Changes(field.Text()) && field.OnChange) {
      DispatchEvent(field, "OnChange", [&field] { field.OnChange(&field); });
    }
  };
}
