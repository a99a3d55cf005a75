#pragma once

#include <string>

#include "MessageBoxes.h"

// What a box shows of its request's text, in three parts. A text quoted from outside the
// program stands between direction isolates (FSI before it, PDI after it), so that no
// direction control or right-to-left letter in it can reorder the wording around it; its own
// characters, invisible and control ones included, stay as they are. Only Middle may be
// shortened when the box cannot show everything.
struct BoxText {
  std::string Before;  // the wording before the quoted text, then FSI
  std::string Middle;  // the quoted text, or the whole text when nothing is quoted
  std::string After;   // PDI, then the wording after the quoted text
};

BoxText BoxTextOf(const MessageBoxRequest& request);
