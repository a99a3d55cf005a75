#pragma once

#include <string>

#include "MessageBoxes.h"

// What a box shows of its request's text, in three parts. A text quoted from outside the
// program that holds a direction control or a right-to-left letter stands between direction
// isolates (FSI before it, PDI after it), so that it cannot reorder the wording around it;
// any other text is shown exactly as the request has it. The quoted text's own characters,
// invisible and control ones included, stay as they are. Only Middle may be shortened when
// the box cannot show everything.
struct BoxText {
  std::string Before;  // the wording before the quoted text, then FSI if needed
  std::string Middle;  // the quoted text, or the whole text when nothing is quoted
  std::string After;   // PDI if needed, then the wording after the quoted text
};

BoxText BoxTextOf(const MessageBoxRequest& request);
