#pragma once

#include "Exception.h"

// A month outside 1 to 12, which has no start day to count from.
class EMonthRangeError : public Exception {
 public:
  using Exception::Exception;
};
