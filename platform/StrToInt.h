#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Accepted forms, nothing else: leading spaces (U+0020 only), then either an optional
// single sign and decimal digits in the 32-bit signed range, or a hex prefix ("$", "x",
// "X", "0x", "0X") without a sign and hex digits of at most FFFFFFFF, read as two's
// complement. Nothing may follow the digits.
std::optional<std::int32_t> TryStrToInt(std::string_view text) noexcept;

// As TryStrToInt, but a rejected text throws EConvertError naming the whole text.
std::int32_t StrToInt(std::string_view text);
