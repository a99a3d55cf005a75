#pragma once

#include <functional>
#include <string_view>

#include "TObject.h"

// Runs the handler of an event that sender raised. An exception that leaves it goes no
// further: the application's error display shows it once the handler has ended, and the
// program goes on.
void DispatchEvent(TObject& sender, std::string_view event, const std::function<void()>& handler);

using EventObserver = std::function<void(const TObject& sender, std::string_view event)>;

// Lets a test see every event as it is dispatched; an empty observer stops that.
void SetEventObserver(EventObserver observer);
