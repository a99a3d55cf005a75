#include "TButton.h"

#include "EventDispatch.h"
#include "Peers.h"

TButton::TButton(FormPeer& form, const ControlSettings& settings)
    : TButton(std::make_unique<ControlPeer>(form, ControlKind::Button, settings), settings) {}

TButton::TButton(std::unique_ptr<ControlPeer> peer, const ControlSettings& settings)
    : TControl(std::move(peer), settings) {
  Peer().OnCommand = [this] {
    if (OnClick) {
      DispatchEvent(*this, "OnClick", [this] { OnClick(this); });
    }
  };
}
