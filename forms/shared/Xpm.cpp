#include "Xpm.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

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

struct PaletteEntry {
  std::string_view Key;
  std::uint32_t Colour;
  bool Transparent;
};

// A glyph has a few colours: a search through them is quick. A key given twice has its later
// colour.
const PaletteEntry* Find(const std::vector<PaletteEntry>& palette, std::string_view key) {
  const auto found = std::find_if(palette.rbegin(), palette.rend(),
                                  [key](const PaletteEntry& entry) { return entry.Key == key; });
  return found != palette.rend() ? &*found : nullptr;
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
  std::vector<PaletteEntry> palette;
  for (std::size_t i = 1; i <= colourLines; ++i) {
    const std::string_view line = xpm[i];
    std::uint32_t colour = 0;
    bool transparent = false;
    if (line.size() < cpp || !ReadColour(line.substr(cpp), colour, transparent)) {
      return {};
    }
    palette.push_back({line.substr(0, cpp), colour, transparent});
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
      const PaletteEntry* entry = Find(palette, row.substr(x, cpp));
      if (entry == nullptr) {
        return {};
      }
      image.Pixels.push_back(entry->Colour);
      image.Transparent.push_back(entry->Transparent);
    }
  }
  return image;
}
