#pragma once

#include "TColor.h"

struct RgbColor {
  int Red;
  int Green;
  int Blue;
};

// The concrete colour of each named colour where the system has no colour scheme to ask:
// system colours after a classic light scheme, fixed colours as named.
RgbColor SchemeColor(TColor color);
