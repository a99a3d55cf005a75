#pragma once

#include <string>
#include <string_view>

// A piece of text again and again, with what goes between each two: the long field texts of
// the box tests.
inline std::string Repeated(std::string_view piece, int count, std::string_view between = "") {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += i > 0 ? between : "";
    text += piece;
  }
  return text;
}
