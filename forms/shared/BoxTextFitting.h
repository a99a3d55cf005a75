#pragma once

#include <string>
#include <string_view>

#include "BoxText.h"

// What a back end measures for a box's text, in the font the box shows it in, in pixels.
class BoxTextMetrics {
 public:
  virtual ~BoxTextMetrics() = default;
  // The width of one line of UTF-8 text, as the box would draw it.
  virtual int Width(std::string_view line) const = 0;
  // The height a line takes, with the space between lines.
  virtual int LineHeight() const = 0;
};

// The room a box's text may take: what keeps the box within the screen's width and ¾ of its
// height.
struct BoxTextRoom {
  int Width = 0;
  int Height = 0;
};

// The box's text broken into lines that fit the room's width: after blanks, and between
// characters inside a word too long for a line; the text's own line ends start a new line too.
// Each break is the given line break. If the lines do not fit the room's height, the middle
// part is shortened in its middle with "…", between whole characters, keeping as much of its
// start and its end as fits; the parts around it are never cut.
std::string FittedBoxText(const BoxText& text, const BoxTextMetrics& metrics, BoxTextRoom room,
                          std::string_view lineBreak);
