/*
 * Both public ways to build a button end in the constructor taking a peer, which wires its clicks.
 */
#include "TButton.h"

#include "Peers.h"
#include "shared/ControlEvents.h"

TButton::TButton(FormPeer& form, const ControlSettings& settings)
    : TButton(std::make_unique<ControlPeer>(form, ControlKind::Button, settings), settings) {}

TButton::TButton(std::unique_ptr<ControlPeer> peer, const ControlSettings& settings)
    : TControl(std::move(peer), settings) {
  // The parameter is empty once moved; Peer() reaches it.
  Peer().OnCommand = ClickReporter(*this);
}
