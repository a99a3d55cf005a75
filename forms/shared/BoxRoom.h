#pragma once

#include "shared/BoxTextFitting.h"

// A width and a height in pixels.
struct BoxExtent {
  int Width = 0;
  int Height = 0;
};

// The room for a box's text, so that the box fits the work area of the screen it is shown on:
// the box at most three quarters of the work area high, and no wider than half of it nor than
// widestBox, the widest the toolkit lets a box be before it breaks lines its own way.
// surroundings: what the box takes around its text (frame, margins, icon, button row), as the
// back end measures it.
BoxTextRoom BoxTextRoomOf(BoxExtent workArea, int widestBox, BoxExtent surroundings);

// As BoxTextRoomOf, for a work area where half the width leaves a box too narrow, such as a
// phone's viewport: the box may take the whole width, up to widestBox, which keeps it off the
// edges.
BoxTextRoom WholeWidthBoxTextRoomOf(BoxExtent workArea, int widestBox, BoxExtent surroundings);
