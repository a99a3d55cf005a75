/*
 * Both overloads run the handler through Dispatch, which tells the observer first and passes
 * anything thrown to Application.
 */
#include "EventDispatch.h"

#include <exception>
#include <utility>

#include "TApplication.h"
#include "TControl.h"

namespace {

// Built on first call, so it exists whenever it is set or read; empty until SetEventObserver fills
// it.
EventObserver& Observer() {
  static EventObserver observer;
  return observer;
}

void Dispatch(TObject& sender, const TControl* control, std::string_view event,
              const TNotifyEvent& handler) {
  // Outside the try: an exception from the observer goes to the caller, and the handler does not
  // run.
  if (Observer()) {
    Observer()(control, event);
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

}  // namespace

// The observer gets a null control here.
void DispatchEvent(TObject& sender, std::string_view event, const TNotifyEvent& handler) {
  Dispatch(sender, nullptr, event, handler);
}

void DispatchEvent(TControl& sender, std::string_view event, const TNotifyEvent& handler) {
  Dispatch(sender, &sender, event, handler);
}

void SetEventObserver(EventObserver observer) {
  Observer() = std::move(observer);
}
