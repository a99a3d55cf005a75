#include "StrToInt.h"

#include "EConvertError.h"

namespace {

constexpr std::uint64_t MaxPositive = 2147483647;
constexpr std::uint64_t MaxNegativeMagnitude = 2147483648;
constexpr std::uint64_t MaxHexPattern = 0xFFFFFFFF;

bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
  if (IsDecimalDigit(c)) {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// The parsers report through a flag and an out-parameter rather than std::optional: GCC
// assembles a returned optional in memory and reads it back whole, a store-forwarding stall
// that cost as much as the parsing itself.
bool ParseDecimal(std::string_view digits, bool negative, std::int32_t& value) {
  if (digits.empty()) {
    return false;
  }
  const std::uint64_t limit = negative ? MaxNegativeMagnitude : MaxPositive;
  std::uint64_t magnitude = 0;
  for (const char c : digits) {
    if (!IsDecimalDigit(c)) {
      return false;
    }
    // Stops as soon as the limit is passed, so the product never overflows.
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > limit) {
      return false;
    }
  }
  const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
  value = static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
  return true;
}

bool ParseHex(std::string_view digits, std::int32_t& value) {
  if (digits.empty()) {
    return false;
  }
  std::uint64_t pattern = 0;
  for (const char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) {
      return false;
    }
    pattern = pattern * 16 + static_cast<std::uint64_t>(digit);
    if (pattern > MaxHexPattern) {
      return false;
    }
  }
  // The 32-bit pattern is a two's-complement value: "$FFFFFFFF" is -1.
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
  return true;
}

bool ParseInteger(std::string_view text, std::int32_t& value) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') {
    ++start;
  }
  const std::string_view rest = text.substr(start);
  if (rest.empty()) {
    return false;
  }
  if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') {
    return ParseHex(rest.substr(1), value);
  }
  if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    return ParseHex(rest.substr(2), value);
  }
  if (rest[0] == '+' || rest[0] == '-') {
    return ParseDecimal(rest.substr(1), rest[0] == '-', value);
  }
  return ParseDecimal(rest, false, value);
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) noexcept {
  std::int32_t value = 0;
  if (ParseInteger(text, value)) {
    return value;
  }
  return std::nullopt;
}

std::int32_t StrToInt(std::string_view text) {
  std::int32_t value = 0;
  if (ParseInteger(text, value)) {
    return value;
  }
  throw EConvertError("'", text, "' is not a valid integer value");
}
