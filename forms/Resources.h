#pragma once

#include <span>
#include <string_view>

// What the executable hands the application object: its icon (one picture in several sizes,
// XPM) and the name of its desktop entry. On Windows the icon is the executable's MAINICON
// resource; the pictures serve only a program that carries none.
struct ApplicationResources {
  std::span<const char* const* const> MainIcon;
  std::string_view DesktopFileName;
};
