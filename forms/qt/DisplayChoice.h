#pragma once

#include <string>
#include <string_view>

// The Qt platforms to try, in order, as for -platform: X11 wherever there is an X display,
// also through XWayland in a Wayland session, since only there the windows keep their designed
// places; native Wayland where there is no X display, or when X fails. Empty when the user has
// chosen one with QT_QPA_PLATFORM.
std::string PlatformsToTry();

// The one line for standard error when none of the platforms could start: the displays tried.
std::string NoDisplayLine(std::string_view program, std::string_view platforms);
