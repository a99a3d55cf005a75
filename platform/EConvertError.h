#pragma once

#include "Exception.h"

// A text that is not a valid integer.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
