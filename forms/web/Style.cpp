#include <string>

#include "Page.h"
#include "Style.h"
#include "shared/FontSize.h"
#include "shared/SchemeColors.h"

// Each text is appended to one string: a chain of + would make a string, and code, for every
// step.

namespace {

// The classic bitmap face is not in a browser; the page serves Liberation Sans, as Linux
// uses, under a name of its own, so that a face of the same name on the system cannot differ.
std::string CssFace(std::string_view name) {
  const std::string served = "\"Biocompat Sans\", \"Liberation Sans\", Arial, sans-serif";
  if (name == "MS Sans Serif") {
    return served;
  }
  std::string face = "\"";
  face += name;
  face += "\", ";
  face += served;
  return face;
}

std::string SizedFont(int pixels, const std::string& face) {
  std::string font = std::to_string(pixels);
  font += "px ";
  font += face;
  return font;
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
  std::string css = "rgb(";
  css += std::to_string(rgb.Red);
  css += ' ';
  css += std::to_string(rgb.Green);
  css += ' ';
  css += std::to_string(rgb.Blue);
  css += ')';
  return css;
}
