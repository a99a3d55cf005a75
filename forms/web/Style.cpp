#include <string>

#include "Page.h"
#include "Style.h"
#include "shared/FontSize.h"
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
  if (font.Height <= 0) {
    return SizedFont(CharacterPixels(font, 0), face);
  }
  const double lineHeightPerPixel =
      biocompat_page_line_height(SizedFont(LineHeightProbePixels, face).c_str()) /
      static_cast<double>(LineHeightProbePixels);
  return SizedFont(CharacterPixels(font, lineHeightPerPixel), face);
}

std::string CssColour(TColor color) {
  const RgbColor rgb = SchemeColor(color);
  return "rgb(" + std::to_string(rgb.Red) + " " + std::to_string(rgb.Green) + " " +
         std::to_string(rgb.Blue) + ")";
}
