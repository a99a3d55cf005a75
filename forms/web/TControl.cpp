/*
 * Passes a control's place, visibility and enabled state through to the ControlPeer it owns, so
 * the peer holds the one copy.
 */
#include "TControl.h"

#include "Peers.h"

TControl::TControl(std::unique_ptr<ControlPeer> peer, const ControlSettings& settings)
    : peer_(std::move(peer)), name_(settings.Name) {}

// Defined here, where Peers.h completes ControlPeer, as the unique_ptr needs to delete it.
TControl::~TControl() = default;

int TControl::Left() const {
  return peer_->Place().Left;
}
int TControl::Top() const {
  return peer_->Place().Top;
}
int TControl::Width() const {
  return peer_->Place().Width;
}
int TControl::Height() const {
  return peer_->Place().Height;
}

bool TControl::Visible() const {
  return peer_->Shown();
}
void TControl::Show() {
  peer_->SetShown(true);
}
void TControl::Hide() {
  peer_->SetShown(false);
}

bool TControl::Enabled() const {
  return peer_->Enabled();
}
void TControl::SetEnabled(bool enabled) {
  peer_->SetEnabled(enabled);
}
