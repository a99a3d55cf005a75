#include "BoxText.h"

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
  const std::size_t offset = std::min(request.Quoted->Offset, text.size());
  const std::size_t length = std::min(request.Quoted->Length, text.size() - offset);
  std::string before(text.substr(0, offset));
  before += FirstStrongIsolate;
  std::string after(PopDirectionalIsolate);
  after += text.substr(offset + length);
  return {std::move(before), std::string(text.substr(offset, length)), std::move(after)};
}
