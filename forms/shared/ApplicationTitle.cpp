/*
 * Derives a title from the executable's path, keeping the first UTF-8 character whole while the
 * rest is lower-cased.
 */
#include "ApplicationTitle.h"

#include <algorithm>

#include "Native.h"

namespace {

// The bytes of the UTF-8 character that text starts with; a stray byte counts alone.
std::size_t FirstCharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The lead byte gives the length: 0xC3 means 2 bytes, 0xE2 means 3. The minimum below keeps a
  // character cut off at the end within the text.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size());
}

}  // namespace

std::string ApplicationTitle(std::string_view executablePath) {
  const std::size_t separator = executablePath.find_last_of(NativeDirectorySeparators());
  std::string_view name =
      separator == std::string_view::npos ? executablePath : executablePath.substr(separator + 1);
  name = name.substr(0, name.find('.'));
  // A path ending in a separator, or a name starting with a full stop, leaves nothing, and front()
  // needs at least one byte.
  if (name.empty()) {
    return {};
  }
  const std::size_t first = FirstCharacterLength(name);
  return std::string(name.substr(0, first)) + NativeLowerCase(name.substr(first));
}
