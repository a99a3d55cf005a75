/*
 * Gives a control its element in the page and keeps the two in step: a setter stores the new state
 * and passes it on under the control's number. Edit text is the exception, held by the page alone
 * and fetched on each read. A shared registry, filled by the constructor and emptied by the
 * destructor, leads from a number back to its peer.
 */
#include <cstdlib>
#include <map>
#include <vector>

#include "Page.h"
#include "Peers.h"
#include "shared/Xpm.h"

#include "../glyphs/bkIgnore.xpm"
#include "../glyphs/bkIgnore@2x.xpm"

namespace {

// The pointers do not own their peers. Being a local static, the map is built at first use, so it
// is there for the first control whenever that is made.
std::map<int, ControlPeer*>& Registry() {
  static std::map<int, ControlPeer*> registry;
  return registry;
}

// Numbers count up from 1 and are not handed out again, so a late report for a removed control
// cannot reach a newer one.
int NextId() {
  static int next = 0;
  return ++next;
}

// A push button draws its caption in the system's button text colour; the layer's own kinds
// in their font's colour.
TColor TextColour(ControlKind kind, const ControlSettings& settings) {
  return kind == ControlKind::Button ? clBtnText : settings.Font.Color;
}

// Four bytes a pixel in the order red, green, blue, alpha: an opaque 0x102030 becomes 16, 32, 48,
// 255.
std::vector<unsigned char> Rgba(const XpmImage& image) {
  std::vector<unsigned char> rgba;
  rgba.reserve(image.Pixels.size() * 4);
  for (std::size_t i = 0; i < image.Pixels.size(); ++i) {
    const std::uint32_t pixel = image.Pixels[i];
    rgba.push_back(static_cast<unsigned char>(pixel >> 16));
    rgba.push_back(static_cast<unsigned char>(pixel >> 8));
    rgba.push_back(static_cast<unsigned char>(pixel));
    rgba.push_back(image.Transparent[i] ? 0 : 255);
  }
  return rgba;
}

}  // namespace

ControlPeer::ControlPeer(FormPeer& form, ControlKind kind, const ControlSettings& settings,
                         int padding, TBitBtnKind glyphKind)
    : form_(form),
      id_(NextId()),
      kind_(kind),
      bounds_{settings.Left, settings.Top, settings.Width, settings.Height},
      padding_(padding),
      caption_(settings.Caption),
      font_(CssFont(settings.Font)) {
  Registry()[id_] = this;
  const std::string name(settings.Name);
  const std::string accessibleName(settings.AccessibleName);
  biocompat_page_control(id_, static_cast<int>(kind_), name.c_str(), caption_.c_str(), padding_,
                         font_.c_str(), settings.Font.Underline ? 1 : 0,
                         CssColour(TextColour(kind_, settings)).c_str(),
                         CssColour(settings.Color).c_str(), accessibleName.c_str());
  biocompat_page_set_bounds(id_, bounds_.Left, bounds_.Top, bounds_.Width, bounds_.Height);
  ShowGlyph(glyphKind);
}

ControlPeer::~ControlPeer() {
  Registry().erase(id_);
  biocompat_page_remove_control(id_);
}

ControlPeer* ControlPeer::FromId(int id) {
  const auto found = Registry().find(id);
  return found != Registry().end() ? found->second : nullptr;
}

void ControlPeer::SetBounds(const Bounds& bounds) {
  bounds_ = bounds;
  biocompat_page_set_bounds(id_, bounds_.Left, bounds_.Top, bounds_.Width, bounds_.Height);
}

void ControlPeer::SetShown(bool shown) {
  // Showing what is already shown stops here, so it is not read out a second time.
  if (shown == shown_) {
    return;
  }
  shown_ = shown;
  biocompat_page_set_shown(id_, shown ? 1 : 0);
  if (shown && announced_) {
    // The captions are read at this moment, so they must be set before the control is shown:
    // heading "A" and caption "B" are announced as "A B".
    std::string text = heading_ != nullptr ? heading_->Caption() + " " : std::string();
    text += caption_;
    biocompat_page_announce(text.c_str());
  }
}

void ControlPeer::AnnounceWhenShown(const ControlPeer* heading) {
  announced_ = true;
  // Kept as a bare pointer and followed at each later showing, so the heading must still exist
  // then.
  heading_ = heading;
}

void ControlPeer::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  biocompat_page_set_enabled(id_, enabled ? 1 : 0);
}

bool ControlPeer::CanTakeFocus() const {
  return shown_ && enabled_ && kind_ != ControlKind::Label;
}

void ControlPeer::Focus(bool fromKeyboard) {
  biocompat_page_focus(id_, fromKeyboard && kind_ == ControlKind::Edit ? 1 : 0);
}

void ControlPeer::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  biocompat_page_set_caption(id_, caption_.c_str());
}

std::string ControlPeer::Text() const {
  char* text = biocompat_page_edit_text(id_);
  std::string result(text);
  std::free(text);
  return result;
}

void ControlPeer::SetText(std::string_view text) {
  biocompat_page_set_edit_text(id_, std::string(text).c_str());
}

// Drawn at the screen's pixel ratio where a larger picture exists.
void ControlPeer::ShowGlyph(TBitBtnKind glyphKind) {
  if (glyphKind != bkIgnore) {
    return;
  }
  const bool large = biocompat_page_pixel_ratio() >= 2;
  // The span carries the array's length, which ReadXpm checks against the lines its header
  // announces.
  const XpmImage image =
      ReadXpm(large ? std::span<const char* const>(bkIgnore_2x_xpm) : bkIgnore_xpm);
  if (image.Width == 0) {
    return;
  }
  const std::vector<unsigned char> rgba = Rgba(image);
  biocompat_page_glyph(id_, image.Width, image.Height, large ? 2 : 1, rgba.data());
}
