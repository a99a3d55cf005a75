/*
 * Lower-cases by way of QString, so letters beyond ASCII change too, whatever the locale.
 */
#include "shared/Native.h"

#include "Text.h"

std::string_view NativeDirectorySeparators() {
  return "/";
}

std::string NativeLowerCase(std::string_view text) {
  return ToStdString(ToQString(text).toLower());
}
