/*
 * Parses an XPM array in its own order: a header line with the sizes, one line for each colour,
 * then one for each row of pixels. The colour lines fill a palette keyed by a pixel's characters,
 * and the rows are cut into such keys and looked up. A row of the wrong length or an unknown key
 * gives an empty image, not a partly filled one.
 */
#include "Xpm.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace {

// The colour after the " c " of a colour line: "None" or "#RRGGBB".
bool ReadColour(std::string_view definition, std::uint32_t& colour, bool& transparent) {
  const std::size_t key = definition.find(" c ");
  if (key == std::string_view::npos) {
    return false;
  }
  std::string_view value = definition.substr(key + 3);
  // Drops whatever follows the colour; without a space, find returns npos and substr keeps the
  // whole rest.
  value = value.substr(0, value.find(' '));
  if (value == "None") {
    colour = 0;
    transparent = true;
    return true;
  }
  if (value.size() != 7 || value[0] != '#') {
    return false;
  }
  unsigned int rgb = 0;
  // The copy gives sscanf the terminating null that a string_view does not promise.
  if (std::sscanf(std::string(value.substr(1)).c_str(), "%6x", &rgb) != 1) {
    return false;
  }
  colour = rgb;
  transparent = false;
  return true;
}

}  // namespace

XpmImage ReadXpm(const char* const* xpm) {
  int width = 0;
  int height = 0;
  int colours = 0;
  int charsPerPixel = 0;
  if (xpm == nullptr ||
      std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &charsPerPixel) != 4 ||
      width <= 0 || height <= 0 || colours <= 0 || charsPerPixel <= 0) {
    return {};
  }
  const auto cpp = static_cast<std::size_t>(charsPerPixel);
  // The transparent comparator std::less<> lets find take a string_view, without building a string
  // for each pixel.
  std::map<std::string, std::pair<std::uint32_t, bool>, std::less<>> palette;
  for (int i = 1; i <= colours; ++i) {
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
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  image.Pixels.reserve(count);
  image.Transparent.reserve(count);
  for (int y = 0; y < height; ++y) {
    // Rows come after the header and the colour lines: with 3 colours, row 0 is xpm[4].
    const std::string_view row = xpm[1 + colours + y];
    if (row.size() != cpp * static_cast<std::size_t>(width)) {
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
