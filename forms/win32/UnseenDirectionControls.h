#pragma once

#include "Windows.h"

// While one lives, a message box that the thread opens draws its text with the system's
// bidirectional layout, which shows direction controls (isolates, marks, overrides) as what
// they are, invisible. The box's own static text would draw each as a missing glyph.
class UnseenDirectionControls {
 public:
  UnseenDirectionControls();
  ~UnseenDirectionControls();
  UnseenDirectionControls(const UnseenDirectionControls&) = delete;
  UnseenDirectionControls& operator=(const UnseenDirectionControls&) = delete;

 private:
  HHOOK hook_;
};
