#include "IsolatedLines.h"

namespace {

constexpr std::string_view FirstStrongIsolate = "\u2068";
constexpr std::string_view PopDirectionalIsolate = "\u2069";
// LRI, RLI and FSI, in UTF-8: E2 81 A6 to E2 81 A8; PDI is E2 81 A9.
constexpr std::string_view IsolateLead = "\xE2\x81";

// The isolates still open at the end of line, from those open at its start.
int OpenAtEnd(std::string_view line, int open) {
  for (std::size_t at = line.find(IsolateLead); at != std::string_view::npos;
       at = line.find(IsolateLead, at + 1)) {
    if (at + 2 >= line.size()) {
      break;
    }
    const auto last = static_cast<unsigned char>(line[at + 2]);
    if (last >= 0xA6 && last <= 0xA8) {
      ++open;
    } else if (last == 0xA9 && open > 0) {
      --open;
    }
  }
  return open;
}

void Repeat(std::string& text, std::string_view piece, int times) {
  for (int i = 0; i < times; ++i) {
    text += piece;
  }
}

}  // namespace

std::string IsolatedLines(std::string_view text, std::string_view lineBreak) {
  std::string result;
  int open = 0;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(lineBreak, start);
    const std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    Repeat(result, FirstStrongIsolate, open);
    result += line;
    open = OpenAtEnd(line, open);
    Repeat(result, PopDirectionalIsolate, open);
    if (end == std::string_view::npos) {
      return result;
    }
    result += lineBreak;
    start = end + lineBreak.size();
  }
}
