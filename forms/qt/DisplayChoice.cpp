/*
 * Picks the Qt platforms from the environment and words the error for when they fail. Both parts
 * share the semicolon-separated list, and both treat an empty variable as unset.
 */
#include "DisplayChoice.h"

#include <cstdlib>

namespace {

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// What a platform would have connected to, for one Qt platform name ("xcb", "wayland:...").
std::string DisplayOf(std::string_view platform) {
  // Drops the arguments after a colon; without one, find gives npos and the whole name stays.
  const std::string_view name = platform.substr(0, platform.find(':'));
  if (name == "xcb") {
    const char* display = Environment("DISPLAY");
    return display != nullptr ? "the X display " + Quoted(display)
                              : std::string("an X display (DISPLAY is not set)");
  }
  // Compares the prefix only, so a name such as "wayland-egl" counts too.
  if (name.substr(0, 7) == "wayland") {
    const char* display = Environment("WAYLAND_DISPLAY");
    return display != nullptr ? "the Wayland display " + Quoted(display)
                              : std::string("the Wayland display \"wayland-0\"");
  }
  return "the display of the platform " + Quoted(name);
}

}  // namespace

std::string PlatformsToTry() {
  if (Environment("QT_QPA_PLATFORM") != nullptr) {
    return {};
  }
  const bool x = Environment("DISPLAY") != nullptr;
  const bool wayland = Environment("WAYLAND_DISPLAY") != nullptr;
  if (x && wayland) {
    return "xcb;wayland";
  }
  // With neither variable set this still names xcb, so the list is empty only for a platform the
  // user chose.
  return wayland ? "wayland" : "xcb";
}

std::string NoDisplayLine(std::string_view program, std::string_view platforms) {
  std::string line = std::string(program) + ": cannot open ";
  std::string_view rest = platforms;
  for (bool first = true; !rest.empty(); first = false) {
    const std::size_t end = rest.find(';');
    if (!first) {
      line += " nor ";
    }
    line += DisplayOf(rest.substr(0, end));
    // Steps past the semicolon: "xcb;wayland" gives the X display, then " nor " and the Wayland
    // one.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return line;
}
