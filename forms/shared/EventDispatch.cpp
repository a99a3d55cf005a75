#include "EventDispatch.h"

#include <exception>
#include <utility>

#include "TApplication.h"

namespace {

EventObserver& Observer() {
  static EventObserver observer;
  return observer;
}

}  // namespace

void DispatchEvent(TObject& sender, std::string_view event, const TNotifyEvent& handler) {
  if (Observer()) {
    Observer()(sender, event);
  }
  std::exception_ptr error;
  try {
    handler(&sender);
  } catch (...) {
    error = std::current_exception();
  }
  // Shown outside the catch, once the handler has unwound.
  if (error) {
    Application->HandleException(error);
  }
}

void SetEventObserver(EventObserver observer) {
  Observer() = std::move(observer);
}
