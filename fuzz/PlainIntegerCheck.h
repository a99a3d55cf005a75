#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The accepted integer forms spelled out once more, as plainly as possible and apart from the
// program's own conversion, for the fuzz targets to hold it against: spaces (U+0020 only),
// then either an optional sign and decimal digits in the 32-bit signed range, or "$", "x",
// "X", "0x" or "0X" and at most eight hex digits after any leading zeros, read as two's
// complement. Nothing else, and nothing after the digits.
inline std::optional<std::int32_t> PlainInteger(std::string_view text) {
  const std::size_t firstNonSpace = text.find_first_not_of(' ');
  if (firstNonSpace == std::string_view::npos) {
    return std::nullopt;
  }
  std::string_view rest = text.substr(firstNonSpace);

  bool hex = false;
  bool negative = false;
  if (rest.starts_with("0x") || rest.starts_with("0X")) {
    hex = true;
    rest.remove_prefix(2);
  } else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    hex = true;
    rest.remove_prefix(1);
  } else if (rest.starts_with('+') || rest.starts_with('-')) {
    negative = rest.starts_with('-');
    rest.remove_prefix(1);
  }

  const std::string_view allowedDigits = hex ? "0123456789abcdefABCDEF" : "0123456789";
  if (rest.empty() || rest.find_first_not_of(allowedDigits) != std::string_view::npos) {
    return std::nullopt;
  }
  const std::size_t firstNonZero = rest.find_first_not_of('0');
  const std::string_view significant =
      firstNonZero == std::string_view::npos ? std::string_view() : rest.substr(firstNonZero);

  // Few enough digits that a 64-bit sum cannot overflow; the range is checked after.
  if (significant.size() > (hex ? 8u : 10u)) {
    return std::nullopt;
  }
  std::int64_t magnitude = 0;
  for (const char c : significant) {
    const std::int64_t digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    magnitude = magnitude * (hex ? 16 : 10) + digit;
  }
  if (hex) {
    return static_cast<std::int32_t>(magnitude < 0x80000000 ? magnitude : magnitude - 0x100000000);
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}
