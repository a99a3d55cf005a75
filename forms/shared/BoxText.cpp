/*
 * Splits a request's text around its quoted part, so that a long quotation can be shortened
 * without touching the wording.
 */
#include "BoxText.h"

#include "TextDirection.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view FirstStrongIsolate = "\u2068";
constexpr std::string_view PopDirectionalIsolate = "\u2069";

}  // namespace

BoxText BoxTextOf(const MessageBoxRequest& request) {
  if (!request.Quoted) {
    return {{}, request.Text, {}};
  }
  const std::string_view text = request.Text;
  // Both values are clamped, as substr throws when it starts past the end: in a text of 10 bytes,
  // offset 8 and length 5 become 8 and 2.
  const std::size_t offset = std::min(request.Quoted->Offset, text.size());
  const std::size_t length = std::min(request.Quoted->Length, text.size() - offset);
  const std::string_view quoted = text.substr(offset, length);
  std::string before(text.substr(0, offset));
  std::string after(text.substr(offset + length));
  // The isolates go into the outer parts, so shortening the middle cannot separate the pair.
  if (CanReorderAroundIt(quoted)) {
    before += FirstStrongIsolate;
    after.insert(0, PopDirectionalIsolate);
  }
  return {std::move(before), std::string(quoted), std::move(after)};
}
