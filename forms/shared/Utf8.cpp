/*
 * Decodes one code point from its lead byte and the continuation bytes after it.
 */
#include "Utf8.h"

CodePoint CodePointAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  if (length == 0 || at + length > text.size()) {
    return {NotUtf8, 1};
  }
  // The mask keeps the lead's payload bits: 0xC3 0xA9 gives 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      return {NotUtf8, 1};
    }
    value = (value << 6) | (byte(i) & 0x3F);
  }
  // For one byte the mask would also drop bit 6, turning 0x41 into 0x01, so the lead itself is
  // returned.
  return {length == 1 ? lead : value, length};
}
