#include "TForm.h"

#include "Fonts.h"
#include "Peers.h"
#include "Text.h"
#include "shared/Scaling.h"

TForm::TForm() = default;

TForm::~TForm() {
  // The controls' windows are children of the form's: they go first.
  controls_.clear();
}

void TForm::Close() {
  SendMessageW(peer_->Handle(), WM_CLOSE, 0, 0);
}

void TForm::BuildWindow(const WindowSettings& settings) {
  // One character set for the whole form, the one its caption needs.
  const std::wstring caption = Widen(settings.Caption);
  const BYTE charset = CharsetFor(caption);
  scale_ =
      TextHeightScale(settings.Font, settings.PixelsPerInch, ScreenDotsPerInch(),
                      [charset](const TFont& font) { return TextHeightOnScreen(font, charset); });
  // The designed size is the outer one, frame and title bar included, as the system takes it.
  const RECT outer{settings.Left, settings.Top, settings.Left + settings.Width,
                   settings.Top + settings.Height};
  peer_ = std::make_unique<FormPeer>(caption, outer, settings.Color, scale_, charset);
  peer_->OnClosed = [this] { WindowClosed(); };
}

void TForm::Place(TControl& control) {
  peer_->Adopt(control.Peer());
}

void TForm::AnnounceWhenShown(TControl& control, TControl* heading) {
  control.Peer().AnnounceWhenShown(heading != nullptr ? &heading->Peer() : nullptr);
}

void TForm::UseTabStops(std::vector<TControl*> tabStops) {
  std::vector<ControlPeer*> peers;
  for (TControl* control : tabStops) {
    peers.push_back(&control->Peer());
  }
  peer_->SetTabStops(std::move(peers));
  // The last step of loading: every control is in place.
  peer_->FinishLoading();
}
