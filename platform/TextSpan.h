#pragma once

#include <cstddef>

// A part of a text, in bytes of its UTF-8.
struct TextSpan {
  std::size_t Offset = 0;
  std::size_t Length = 0;
  bool operator==(const TextSpan&) const = default;
};
