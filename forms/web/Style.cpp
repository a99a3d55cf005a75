#include <algorithm>
#include <cmath>
#include <string>

#include "Page.h"
#include "Style.h"
#include "shared/SchemeColors.h"

namespace {

// The classic bitmap face is not in a browser; the page serves Liberation Sans, as Linux
// uses, under a name of its own, so that a face of the same name on the system cannot differ.
std::string CssFace(std::string_view name) {
  const std::string served = "\"Biocompat Sans\", \"Liberation Sans\", Arial, sans-serif";
  if (name == "MS Sans Serif") {
    return served;
  }
  return "\"" + std::string(name) + "\", " + served;
}

std::string SizedFont(int pixels, const std::string& face) {
  return std::to_string(pixels) + "px " + face;
}

}  // namespace

std::string CssFont(const TFont& font) {
  const std::string face = CssFace(font.Name);
  if (font.Height < 0) {
    return SizedFont(-font.Height, face);
  }
  // A cell height: the character height whose line is that tall.
  constexpr int probe = 100;
  const double cellPerPixel =
      biocompat_page_line_height(SizedFont(probe, face).c_str()) / static_cast<double>(probe);
  const int pixels = font.Height == 0 || cellPerPixel <= 0
                         ? 16
                         : std::max(1, static_cast<int>(std::lround(font.Height / cellPerPixel)));
  return SizedFont(pixels, face);
}

std::string CssColour(TColor color) {
  const RgbColor rgb = SchemeColor(color);
  return "rgb(" + std::to_string(rgb.Red) + " " + std::to_string(rgb.Green) + " " +
         std::to_string(rgb.Blue) + ")";
}
