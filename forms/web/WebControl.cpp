/*
 * Builds a control's element in the page from its look and passes changes to it by number, while
 * page events find the control again through a registry of live ones. For a bitmap button the
 * places of glyph and caption are worked out here: PlaceFace computes them from the stored size,
 * caption, pressed state and glyph, so SetBounds, SetText and ShowPressed store first and call it
 * last. An edit field's text stays in the page and is fetched when asked for.
 */
#include "WebControl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Page.h"
#include "Style.h"
#include "shared/BitBtnFace.h"
#include "shared/Xpm.h"

namespace {

// The live controls; a form holds a few, so a search through them is quick.
std::vector<WebControl*>& Registry() {
  static std::vector<WebControl*> registry;
  return registry;
}

// Counting up without reuse keeps a late event for a removed control from reaching a newer one.
int NextId() {
  static int next = 0;
  return ++next;
}

// The element the page makes: static texts are labels with room around their text.
const char* ElementKind(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
      return "edit";
    case ControlKind::Button:
      return "button";
    case ControlKind::BitBtn:
      return "bitbtn";
    case ControlKind::Label:
    case ControlKind::StaticText:
      break;
  }
  return "label";
}

std::vector<unsigned char> Rgba(const XpmImage& image) {
  std::vector<unsigned char> rgba;
  rgba.reserve(image.Pixels.size() * 4);
  for (std::size_t i = 0; i < image.Pixels.size(); ++i) {
    const std::uint32_t pixel = image.Pixels[i];
    rgba.push_back(static_cast<unsigned char>(pixel >> 16));
    rgba.push_back(static_cast<unsigned char>(pixel >> 8));
    rgba.push_back(static_cast<unsigned char>(pixel));
    // ReadXpm gives a transparent pixel the colour 0, so it goes out as 0, 0, 0, 0; an opaque
    // 0xFF8000 goes out as 255, 128, 0, 255.
    rgba.push_back(image.Transparent[i] ? 0 : 255);
  }
  return rgba;
}

}  // namespace

WebControl::WebControl(const ControlLook& look, double scale, ControlEvents& events)
    : id_(NextId()),
      kind_(look.Kind),
      font_(CssFont(look.Font)),
      scale_(scale),
      place_(look.Place),
      caption_(look.Text),
      alert_(look.Traits.Role == AccessibleRole::Alert),
      events_(events) {
  Registry().push_back(this);
  const std::string name(look.Name);
  const std::string text(look.Text);
  // A field is named by its row and column; every other control by its own text.
  const std::string accessibleName = look.AccessibleName != text ? look.AccessibleName : "";
  biocompat_page_control(id_, ElementKind(kind_), name.c_str(), text.c_str(), look.Padding,
                         font_.c_str(), look.Font.Underline ? 1 : 0,
                         CssColour(look.TextColor).c_str(), CssColour(look.Color).c_str(),
                         accessibleName.c_str());
  // The glyph comes before the bounds: SetBounds lays out the face, which depends on hasGlyph_.
  // Both need the element made just above.
  ShowGlyph(look.Glyph);
  SetBounds(look.Place);
  biocompat_page_narrow_place(id_, look.Narrow.Line, look.Narrow.Column, look.Narrow.Columns,
                              look.Narrow.Continued ? 1 : 0);
}

WebControl::~WebControl() {
  // Leaves the registry first, so FromId no longer finds a control whose element is going.
  std::erase(Registry(), this);
  biocompat_page_remove_control(id_);
}

WebControl* WebControl::FromId(int id) {
  const auto found = std::find_if(Registry().begin(), Registry().end(),
                                  [id](const WebControl* control) { return control->id_ == id; });
  return found != Registry().end() ? *found : nullptr;
}

void WebControl::SetBounds(const Bounds& bounds) {
  place_ = bounds;
  biocompat_page_set_bounds(id_, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  PlaceFace();
}

// The verdict comes on screen where it is seen, also when the form is arranged in a column
// taller than a narrow screen. The designed window keeps its place, as on the desktop.
void WebControl::SetShown(bool shown) {
  biocompat_page_set_shown(id_, shown ? 1 : 0);
  if (shown && alert_ && biocompat_page_narrow() != 0) {
    biocompat_page_bring_into_view(id_);
  }
}

void WebControl::SetEnabled(bool enabled) {
  biocompat_page_set_enabled(id_, enabled ? 1 : 0);
}

void WebControl::SetText(std::string_view text) {
  const std::string value(text);
  // An edit field's new text is not kept in caption_; for the other kinds it is, since PlaceFace
  // measures it there.
  if (kind_ == ControlKind::Edit) {
    biocompat_page_set_edit_text(id_, value.c_str());
  } else {
    caption_ = value;
    biocompat_page_set_caption(id_, value.c_str());
    PlaceFace();
  }
}

std::string WebControl::Text() const {
  char* text = biocompat_page_edit_text(id_);
  std::string result(text);
  std::free(text);
  return result;
}

// The width is rounded to the nearest pixel, so 41.4 gives 41 and 41.5 gives 42. The height is the
// font's line height whatever the text, so an empty text has it too.
TextSize WebControl::MeasureText(std::string_view text) const {
  return {static_cast<int>(
              std::lround(biocompat_page_text_width(font_.c_str(), std::string(text).c_str()))),
          biocompat_page_line_height(font_.c_str())};
}

void WebControl::Focus(bool selectAll) {
  biocompat_page_focus(id_, selectAll ? 1 : 0);
}

void WebControl::ShowPressed(bool pressed) {
  pressed_ = pressed;
  biocompat_page_set_pressed(id_, pressed ? 1 : 0);
  PlaceFace();
}

void WebControl::Announce(std::string_view announcement) {
  biocompat_page_announce(std::string(announcement).c_str());
}

void WebControl::Unannounce() {
  biocompat_page_unannounce();
}

void WebControl::ShowGlyph(TBitBtnKind glyph) {
  const StockGlyph stock = StockGlyphOf(glyph);
  if (stock.Designed.empty()) {
    return;
  }
  // Called without a size or caption, only to learn which picture suits the scale and pixel ratio;
  // PlaceFace asks the same function, so both follow one rule.
  const bool large =
      BitBtnFaceOf(0, 0, 0, true, false, scale_, biocompat_page_pixel_ratio()).LargeGlyph;
  const XpmImage image = ReadXpm(large ? stock.Large : stock.Designed);
  // Width 0 means that ReadXpm could not read the picture; returning here keeps hasGlyph_ from
  // being set for a glyph that the page was not given.
  if (image.Width == 0) {
    return;
  }
  hasGlyph_ = true;
  const std::vector<unsigned char> rgba = Rgba(image);
  biocompat_page_glyph(id_, image.Width, image.Height, rgba.data());
}

void WebControl::PlaceFace() {
  if (kind_ != ControlKind::BitBtn) {
    return;
  }
  // The caption is measured afresh in the control's own font, so a new text is laid out at its new
  // width.
  const BitBtnFace face = BitBtnFaceOf(place_.Width, place_.Height, MeasureText(caption_).Width,
                                       hasGlyph_, pressed_, scale_, biocompat_page_pixel_ratio());
  biocompat_page_bitbtn_face(id_, face.Glyph.Left, face.Glyph.Top, face.Glyph.Width,
                             face.Caption.Left, face.Caption.Top, face.Caption.Width,
                             face.Caption.Height);
}
