#include "TextDirection.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Utf8.h"

namespace {

using Range = std::pair<char32_t, char32_t>;

constexpr std::array<Range, 4> DirectionControls{{
    {0x061C, 0x061C},  // Arabic letter mark
    {0x200E, 0x200F},  // left-to-right and right-to-left marks
    {0x202A, 0x202E},  // embeddings, overrides and their end
    {0x2066, 0x2069},  // isolates and their end
}};

// The blocks of the right-to-left scripts: Hebrew, Arabic, Syriac, Thaana, N'Ko and their
// neighbours, their presentation forms, and those beyond the BMP.
constexpr std::array<Range, 5> RightToLeftBlocks{{
    {0x0590, 0x08FF},
    {0xFB1D, 0xFDFF},
    {0xFE70, 0xFEFF},
    {0x10800, 0x10FFF},
    {0x1E800, 0x1EFFF},
}};

template <std::size_t Count>
bool HoldsAnyOf(std::string_view text, const std::array<Range, Count>& ranges) {
  for (std::size_t at = 0; at < text.size();) {
    const CodePoint point = CodePointAt(text, at);
    if (std::any_of(ranges.begin(), ranges.end(), [&](const Range& range) {
          return point.Value >= range.first && point.Value <= range.second;
        })) {
      return true;
    }
    at += point.Length;
  }
  return false;
}

}  // namespace

bool CanReorderAroundIt(std::string_view text) {
  return HoldsAnyOf(text, DirectionControls) || HoldsAnyOf(text, RightToLeftBlocks);
}

bool HoldsDirectionControl(std::string_view text) {
  return HoldsAnyOf(text, DirectionControls);
}
