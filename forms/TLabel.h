#pragma once

#include <string>
#include <string_view>

#include "TControl.h"

// Text drawn in one line from the top left of its box, which it fills with its colour.
// With AutoSize the box takes the size of the text, its left and top edges staying.
class TLabel : public TControl {
 public:
  TLabel(FormPeer& form, const ControlSettings& settings);

  std::string Caption() const;
  void SetCaption(std::string_view caption);

 protected:
  // Extra room around the text on each side when the box follows its text.
  TLabel(FormPeer& form, const ControlSettings& settings, int padding);

 private:
  void FitToText();

  bool autoSize_;
  int padding_;
};
