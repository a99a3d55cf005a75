#pragma once

#include <functional>

// Runs an event handler. An exception that leaves it goes no further: the application's
// error display shows it once the handler has ended, and the program goes on.
void DispatchEvent(const std::function<void()>& handler);
