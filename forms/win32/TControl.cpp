/*
 * Forwards a control's geometry, visibility and enabled state to the peer it owns and keeps no
 * copy of them.
 */
#include "TControl.h"

#include "Peers.h"
#include "Text.h"

TControl::TControl(std::unique_ptr<ControlPeer> peer, const ControlSettings& settings)
    : peer_(std::move(peer)), name_(settings.Name) {
  // Goes through peer_, since the parameter was moved from and is null by now.
  peer_->SetAccessibleName(Widen(settings.AccessibleName));
}

TControl::~TControl() = default;

int TControl::Left() const {
  return peer_->Bounds().left;
}
int TControl::Top() const {
  return peer_->Bounds().top;
}
int TControl::Width() const {
  return peer_->Bounds().right - peer_->Bounds().left;
}
int TControl::Height() const {
  return peer_->Bounds().bottom - peer_->Bounds().top;
}

bool TControl::Visible() const {
  return peer_->Shown();
}
void TControl::Show() {
  // The peer changes first, so that ControlsChanged runs with the new visibility already set; Hide
  // keeps the same order.
  peer_->SetShown(true);
  peer_->Form().ControlsChanged();
}
void TControl::Hide() {
  peer_->SetShown(false);
  peer_->Form().ControlsChanged();
}

bool TControl::Enabled() const {
  return peer_->Enabled();
}
void TControl::SetEnabled(bool enabled) {
  peer_->SetEnabled(enabled);
}
