#include "Xpm.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <string_view>

namespace {

// Reads an unsigned number in `base` from the start of `text` and moves past it; false where
// none is there or it does not fit.
template <typename Number>
bool ReadNumber(std::string_view& text, Number& number, int base = 10) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  if (error != std::errc{}) {
    return false;
  }
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

void SkipSpaces(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
}

// "width height colours characters-per-pixel", each above zero; a hot spot or an extension
// may follow.
bool ReadHeader(std::string_view header, int (&values)[4]) {
  for (int& value : values) {
    SkipSpaces(header);
    if (!ReadNumber(header, value) || value <= 0) {
      return false;
    }
    if (!header.empty() && header[0] != ' ' && header[0] != '\t') {
      return false;
    }
  }
  return true;
}

// The colour after the " c " of a colour line: "None" or "#RRGGBB".
bool ReadColour(std::string_view definition, std::uint32_t& colour, bool& transparent) {
  const std::size_t key = definition.find(" c ");
  if (key == std::string_view::npos) {
    return false;
  }
  std::string_view value = definition.substr(key + 3);
  value = value.substr(0, value.find(' '));
  if (value == "None") {
    colour = 0;
    transparent = true;
    return true;
  }
  if (value.size() != 7 || value[0] != '#') {
    return false;
  }
  value.remove_prefix(1);
  std::uint32_t rgb = 0;
  if (!ReadNumber(value, rgb, 16) || !value.empty()) {
    return false;
  }
  colour = rgb;
  transparent = false;
  return true;
}

}  // namespace

XpmImage ReadXpm(std::span<const char* const> xpm) {
  int header[4] = {};
  if (xpm.empty() || xpm[0] == nullptr || !ReadHeader(xpm[0], header)) {
    return {};
  }
  const auto [width, height, colours, charsPerPixel] = header;
  const auto cpp = static_cast<std::size_t>(charsPerPixel);
  const auto colourLines = static_cast<std::size_t>(colours);
  const auto rows = static_cast<std::size_t>(height);
  // Exactly the lines that the header announces, so that nothing is read past the array.
  if (xpm.size() - 1 < colourLines || xpm.size() - 1 - colourLines != rows) {
    return {};
  }
  for (const char* line : xpm) {
    if (line == nullptr) {
      return {};
    }
  }
  std::map<std::string, std::pair<std::uint32_t, bool>, std::less<>> palette;
  for (std::size_t i = 1; i <= colourLines; ++i) {
    const std::string_view line = xpm[i];
    std::uint32_t colour = 0;
    bool transparent = false;
    if (line.size() < cpp || !ReadColour(line.substr(cpp), colour, transparent)) {
      return {};
    }
    palette[std::string(line.substr(0, cpp))] = {colour, transparent};
  }

  XpmImage image;
  image.Width = width;
  image.Height = height;
  for (std::size_t y = 0; y < rows; ++y) {
    const std::string_view row = xpm[1 + colourLines + y];
    if (row.size() / cpp != static_cast<std::size_t>(width) || row.size() % cpp != 0) {
      return {};
    }
    for (std::size_t x = 0; x < row.size(); x += cpp) {
      const auto found = palette.find(row.substr(x, cpp));
      if (found == palette.end()) {
        return {};
      }
      image.Pixels.push_back(found->second.first);
      image.Transparent.push_back(found->second.second);
    }
  }
  return image;
}
