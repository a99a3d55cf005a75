// Any bytes as one field's text: the conversion accepts exactly what the plain check
// accepts, with the same value, and names the whole text when it refuses.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "EConvertError.h"
#include "FuzzCheck.h"
#include "PlainIntegerCheck.h"
#include "StrToInt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = PlainInteger(text);

  FUZZ_CHECK(TryStrToInt(text) == expected);
  try {
    const std::int32_t value = StrToInt(text);
    FUZZ_CHECK(expected.has_value());
    FUZZ_CHECK(value == *expected);
  } catch (const EConvertError& error) {
    FUZZ_CHECK(!expected.has_value());
    FUZZ_CHECK(error.Message() == "'" + std::string(text) + "' is not a valid integer value");
  }
  return 0;
}
