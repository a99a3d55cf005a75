#include "TextCharacters.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Utf8.h"

namespace {

// Marks that attach to the character before them, in the scripts people type dates and names
// in; the ranges are those of the combining blocks and of the common scripts' vowel signs.
constexpr std::array<std::pair<char32_t, char32_t>, 22> Extenders{{
    {0x0300, 0x036F},                      // combining diacritical marks
    {0x0483, 0x0489},                      // Cyrillic
    {0x0591, 0x05BD},                      // Hebrew points
    {0x05BF, 0x05C7},   {0x0610, 0x061A},  // Arabic
    {0x064B, 0x065F},   {0x0670, 0x0670}, {0x06D6, 0x06ED}, {0x0900, 0x0903},  // Devanagari signs
    {0x093A, 0x094F},   {0x0951, 0x0957}, {0x0E31, 0x0E3A},                    // Thai
    {0x0E47, 0x0E4E},   {0x1AB0, 0x1AFF},  // combining marks, extended and supplement
    {0x1DC0, 0x1DFF},   {0x200C, 0x200D},  // joiners
    {0x20D0, 0x20FF},                      // marks for symbols, the keycap's among them
    {0xFE00, 0xFE0F},                      // variation selectors
    {0xFE20, 0xFE2F},                      // half marks
    {0x1F3FB, 0x1F3FF},                    // skin tones
    {0xE0020, 0xE007F},                    // tags
    {0xE0100, 0xE01EF},                    // variation selectors supplement
}};

bool Extends(char32_t value) {
  return std::any_of(Extenders.begin(), Extenders.end(), [value](const auto& range) {
    return value >= range.first && value <= range.second;
  });
}

bool IsRegionalIndicator(char32_t value) {
  return value >= 0x1F1E6 && value <= 0x1F1FF;
}

constexpr char32_t ZeroWidthJoiner = 0x200D;

}  // namespace

std::vector<std::size_t> CharacterBoundaries(std::string_view text) {
  std::vector<std::size_t> boundaries;
  std::size_t at = 0;
  while (at < text.size()) {
    boundaries.push_back(at);
    const CodePoint first = CodePointAt(text, at);
    at += first.Length;
    if (first.Value == U'\r' && at < text.size() && text[at] == '\n') {
      ++at;
      continue;
    }
    if (first.Value == NotUtf8 || first.Value < 0x20) {
      continue;
    }
    bool joined = false;
    bool flagHalf = IsRegionalIndicator(first.Value);
    while (at < text.size()) {
      const CodePoint next = CodePointAt(text, at);
      if (next.Value == NotUtf8) {
        break;
      }
      if (joined || Extends(next.Value) || (flagHalf && IsRegionalIndicator(next.Value))) {
        joined = next.Value == ZeroWidthJoiner;
        flagHalf = false;
        at += next.Length;
      } else {
        break;
      }
    }
  }
  boundaries.push_back(text.size());
  return boundaries;
}
