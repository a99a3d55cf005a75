#pragma once

#include <functional>
#include <string_view>

#include "TObject.h"

class TControl;

// Runs the handler of an event that sender raised, with sender as its argument. An exception
// that leaves it goes no further: the application's error display shows it once the handler
// has ended, and the program goes on. The event's name ("OnClick") is for the observer below.
void DispatchEvent(TObject& sender, std::string_view event, const TNotifyEvent& handler);
// A control's event, which the observer is told the control of.
void DispatchEvent(TControl& sender, std::string_view event, const TNotifyEvent& handler);

// Test seam: the program sets no observer. A test sees every event as it is dispatched,
// before its handler runs and outside its error display, with the control that raised it
// (null for a form's); an empty observer stops that.
using EventObserver = std::function<void(const TControl* control, std::string_view event)>;
void SetEventObserver(EventObserver observer);
