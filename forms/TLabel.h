#pragma once

#include <string>
#include <string_view>

#include "TControl.h"

// Text drawn in one line from the top left of its box, which it fills with its colour.
// With AutoSize the box takes the size of the text, its left and top edges staying.
class TLabel : public TControl {
 public:
  TLabel(FormPeer& form, const ControlSettings& settings);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  // Read after heading each time it is shown; the form sets it from its announcements.
  void AnnounceAfter(const TLabel* heading) { heading_ = heading; }

 protected:
  // Extra room around the text on each side when the box follows its text.
  TLabel(FormPeer& form, const ControlSettings& settings, ControlKind kind, int padding);

 private:
  void FitToText();
  void ShownChanged() override;

  std::string caption_;
  bool autoSize_;
  bool announced_;
  int padding_;
  const TLabel* heading_ = nullptr;
};
