#pragma once

#include <cstddef>
#include <string_view>

// One code point of UTF-8 text and the bytes it takes; a byte that starts no well-formed
// sequence is taken alone, as NotUtf8.
struct CodePoint {
  char32_t Value;
  std::size_t Length;
};

inline constexpr char32_t NotUtf8 = 0xFFFFFFFF;

// The code point that starts at the given byte offset, which must be inside the text.
CodePoint CodePointAt(std::string_view text, std::size_t at);
