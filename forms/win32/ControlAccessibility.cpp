/*
 * Works out what assistive software is told of a control: traits from its kind and whether it is
 * announced, and a name from its caption and either its heading or its accessible name.
 */
#include "Peers.h"
#include "Text.h"

namespace {

AccessibleKind AccessibleKindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::StaticText:
      return AccessibleKind::Label;
    case ControlKind::Edit:
      return AccessibleKind::Edit;
    case ControlKind::Button:
    case ControlKind::BitBtn:
      break;
  }
  return AccessibleKind::Button;
}

}  // namespace

AccessibleTraits ControlPeer::Traits() const {
  return AccessibleTraitsOf(AccessibleKindOf(kind_), announced_);
}

std::wstring ControlPeer::AccessibleName() const {
  if (announced_) {
    // The heading is optional; without one, an empty text takes its place.
    return Widen(
        AnnouncementOf(heading_ != nullptr ? Narrow(heading_->Caption()) : "", Narrow(caption_)));
  }
  return Widen(AccessibleNameOf(Narrow(caption_), Narrow(accessibleName_)));
}
