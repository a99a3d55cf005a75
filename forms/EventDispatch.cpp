#include "EventDispatch.h"

#include <exception>

#include "TApplication.h"

void DispatchEvent(const std::function<void()>& handler) {
  std::exception_ptr error;
  try {
    handler();
  } catch (...) {
    error = std::current_exception();
  }
  // Shown outside the catch, once the handler has unwound.
  if (error) {
    Application->HandleException(error);
  }
}
