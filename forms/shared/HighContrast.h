#pragma once

#include "TColor.h"

struct TextColours {
  TColor Text;
  TColor Background;
};

// The colours a text is shown in. In the system's high-contrast mode the user's scheme decides
// every colour: a text whose colour or background is a fixed one (silver, red) is shown in the
// scheme's window text on its window colour, a pair the scheme keeps apart. Texts in system
// colours, and every text outside that mode, keep their designed colours.
TextColours ShownColours(TextColours designed, bool highContrast);
