#pragma once

#include <exception>

#include "TApplication.h"
#include "Windows.h"

// Runs the body of a window procedure. No exception may unwind through the system's frames:
// whatever leaves the body goes to the application's error display, and the message gets
// the fallback answer.
template <class Body>
LRESULT Guarded(Body&& body, LRESULT fallback) noexcept {
  try {
    return body();
  } catch (...) {
    Application->HandleException(std::current_exception());
    return fallback;
  }
}
