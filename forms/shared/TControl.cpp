/*
 * Holds a control's name, kind, bounds, shown and enabled state, and passes changes on to a native
 * peer that the constructor has the form create. The setters return early when nothing changes,
 * and otherwise store the new state before calling the peer. A real change in Show or Hide ends
 * with the ShownChanged hook, through which a label announces itself.
 */
#include "TControl.h"

#include "shared/FormPeer.h"

namespace {

AccessibleKind AccessibleKindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
      return AccessibleKind::Edit;
    case ControlKind::Button:
    case ControlKind::BitBtn:
      return AccessibleKind::Button;
    case ControlKind::Label:
    case ControlKind::StaticText:
      break;
  }
  return AccessibleKind::Label;
}

}  // namespace

TControl::TControl(FormPeer& form, const ControlSettings& settings, const Look& look)
    : name_(settings.Name),
      kind_(look.Kind),
      bounds_{settings.Left, settings.Top, settings.Width, settings.Height} {
  ControlLook native;
  native.Kind = look.Kind;
  native.Name = settings.Name;
  native.Place = bounds_;
  native.Text = settings.Caption;
  native.Font = settings.Font;
  native.TextColor = look.TextColor;
  native.Color = settings.Color;
  native.Padding = look.Padding;
  native.Glyph = look.Glyph;
  native.Traits = AccessibleTraitsOf(AccessibleKindOf(look.Kind), settings.Announced);
  native.AccessibleName = AccessibleNameOf(settings.Caption, settings.AccessibleName);
  // This runs before any subclass part is built, so a virtual call made back on this control
  // during creation would not reach a subclass's override.
  peer_ = form.CreateControl(native, *this);
}

TControl::~TControl() = default;

void TControl::Show() {
  if (shown_) {
    return;
  }
  shown_ = true;
  peer_->SetShown(true);
  ShownChanged();
}

void TControl::Hide() {
  if (!shown_) {
    return;
  }
  shown_ = false;
  peer_->SetShown(false);
  ShownChanged();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  peer_->SetEnabled(enabled);
}

bool TControl::CanFocus() const {
  const bool takesFocus =
      kind_ == ControlKind::Edit || kind_ == ControlKind::Button || kind_ == ControlKind::BitBtn;
  return takesFocus && shown_ && enabled_;
}

void TControl::SetBounds(const Bounds& bounds) {
  // An auto-sized label refits on every caption change; an equal size stops here.
  if (bounds == bounds_) {
    return;
  }
  bounds_ = bounds;
  peer_->SetBounds(bounds);
}
