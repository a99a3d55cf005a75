#pragma once

#include <span>
#include <string_view>

// What the executable links in for the application object: its icon (one picture in several
// sizes, XPM) and the name of its desktop entry.
struct ApplicationResources {
  std::span<const char* const* const> MainIcon;
  std::string_view DesktopFileName;
};

// Defined by the executable.
extern const ApplicationResources ProgramResources;
