#include "BoxTextFitting.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "TextCharacters.h"

namespace {

constexpr std::string_view Ellipsis = "\u2026";

// The text's own line ends: CR LF, CR, LF, NEL, the line and the paragraph separator.
std::size_t LineEndLength(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  if (rest.starts_with("\r\n")) {
    return 2;
  }
  if (rest.starts_with('\r') || rest.starts_with('\n')) {
    return 1;
  }
  for (const std::string_view end : {"\u0085", "\u2028", "\u2029"}) {
    if (rest.starts_with(end)) {
      return end.size();
    }
  }
  return 0;
}

bool BreaksAfter(std::string_view character) {
  return character == " " || character == "\t" || character == "\u200B";
}

// Breaks the text into lines and gives them joined by the line break, or nothing when there
// would be more than the given number of lines.
class LineBreaker {
 public:
  LineBreaker(std::string_view text, const BoxTextMetrics& metrics, int width,
              std::string_view lineBreak, std::size_t maxLines)
      : text_(text),
        boundaries_(CharacterBoundaries(text)),
        metrics_(metrics),
        width_(width),
        lineBreak_(lineBreak),
        maxLines_(maxLines) {}

  std::optional<std::string> Lines() {
    std::size_t character = 0;
    const std::size_t characters = boundaries_.size() - 1;
    while (character < characters) {
      const std::size_t end = LineEnd(character);
      if (!Emit(character, end)) {
        return std::nullopt;
      }
      character = end;
      const std::size_t at = boundaries_[character];
      if (character < characters && LineEndLength(text_, at) > 0) {
        ++character;  // the text's own line end, given as the line break
        if (character == characters && !Emit(character, character)) {
          return std::nullopt;
        }
      }
    }
    if (lines_ == 0 && !Emit(0, 0)) {
      return std::nullopt;
    }
    return std::move(result_);
  }

 private:
  std::string_view Span(std::size_t from, std::size_t to) const {
    return text_.substr(boundaries_[from], boundaries_[to] - boundaries_[from]);
  }

  bool Fits(std::size_t from, std::size_t to) const {
    return metrics_.Width(Span(from, to)) <= width_;
  }

  // Where the line from the given character ends: after the last blank that lets it fit, else
  // after as many characters as fit, at least one. No line holds more characters than its
  // width has pixels, which bounds the measuring of a long word.
  std::size_t LineEnd(std::size_t from) const {
    if (LineEndLength(text_, boundaries_[from]) > 0) {
      return from;  // an empty line
    }
    const std::size_t characters = boundaries_.size() - 1;
    const std::size_t limit = std::min(characters, from + static_cast<std::size_t>(width_));
    std::size_t end = from;
    std::size_t lastBreak = from;
    while (end < limit) {
      ++end;
      const bool paragraphEnds = end == characters || LineEndLength(text_, boundaries_[end]) > 0;
      if (BreaksAfter(Span(end - 1, end)) || paragraphEnds) {
        if (!Fits(from, end)) {
          break;
        }
        lastBreak = end;
      }
      if (paragraphEnds) {
        break;
      }
    }
    if (lastBreak > from) {
      return lastBreak;
    }
    // One word wider than the line: as many of its characters as fit.
    std::size_t low = from + 1;
    std::size_t high = end;
    while (low < high) {
      const std::size_t middle = (low + high + 1) / 2;
      if (Fits(from, middle)) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    return low;
  }

  bool Emit(std::size_t from, std::size_t to) {
    if (++lines_ > maxLines_) {
      return false;
    }
    if (lines_ > 1) {
      result_ += lineBreak_;
    }
    result_ += Span(from, to);
    return true;
  }

  std::string_view text_;
  std::vector<std::size_t> boundaries_;
  const BoxTextMetrics& metrics_;
  int width_;
  std::string_view lineBreak_;
  std::size_t maxLines_;
  std::size_t lines_ = 0;
  std::string result_;
};

}  // namespace

std::string FittedBoxText(const BoxText& text, const BoxTextMetrics& metrics, BoxTextRoom room,
                          std::string_view lineBreak) {
  const int width = std::max(room.Width, 1);
  const std::size_t maxLines =
      static_cast<std::size_t>(std::max(1, room.Height / std::max(1, metrics.LineHeight())));
  const auto wrapped = [&](const std::string& whole, std::size_t lines) {
    return LineBreaker(whole, metrics, width, lineBreak, lines).Lines();
  };
  // Appended to one string, here and below: a chain of + makes a string, and code, for every
  // step.
  std::string whole = text.Before;
  whole += text.Middle;
  whole += text.After;
  if (auto lines = wrapped(whole, maxLines)) {
    return *std::move(lines);
  }
  // The most characters at each end of the middle that still fit: each line holds at most
  // one character for each pixel of its width.
  const std::vector<std::size_t> boundaries = CharacterBoundaries(text.Middle);
  const std::size_t characters = boundaries.size() - 1;
  const std::string_view middle = text.Middle;
  const auto shortened = [&](std::size_t kept) {
    std::string shown = text.Before;
    shown += middle.substr(0, boundaries[kept]);
    shown += Ellipsis;
    shown += middle.substr(boundaries[characters - kept]);
    shown += text.After;
    return shown;
  };
  std::size_t low = 0;
  std::size_t high = std::min(characters / 2, maxLines * static_cast<std::size_t>(width));
  while (low < high) {
    const std::size_t kept = (low + high + 1) / 2;
    if (wrapped(shortened(kept), maxLines)) {
      low = kept;
    } else {
      high = kept - 1;
    }
  }
  // The wording alone may need more lines than the room has: it is still shown whole.
  if (auto best = wrapped(shortened(low), maxLines)) {
    return *std::move(best);
  }
  return *wrapped(shortened(low), static_cast<std::size_t>(-1));
}
