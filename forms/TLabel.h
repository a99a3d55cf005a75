#pragma once

#include <string>
#include <string_view>

#include "TControl.h"

class QLabel;

// Text drawn in one line from the top left of its box, which it fills with its colour.
// With AutoSize the box takes the size of the text, its left and top edges staying.
class TLabel : public TControl {
 public:
  TLabel(QWidget* parent, const ControlSettings& settings);

  std::string Caption() const;
  void SetCaption(std::string_view caption);

 protected:
  // Extra room around the text on each side when the box follows its text.
  TLabel(QWidget* parent, const ControlSettings& settings, int padding);

 private:
  void FitToText();

  QLabel* label_;
  bool autoSize_;
  int padding_;
};
