#pragma once

#include <string>
#include <string_view>

#include "TControl.h"

// A single-line edit field. OnChange runs once for every change of the text, by the user or
// by SetText, also before the form is shown; setting the same text again runs nothing.
class TEdit : public TControl {
 public:
  TEdit(FormPeer& form, const ControlSettings& settings);

  std::string Text() const;
  void SetText(std::string_view text);

  TNotifyEvent OnChange;

 private:
  void TextEdited() override;

  // The text that OnChange last ran for, or the designed one.
  std::string reported_;
};
