#include "TForm.h"

#include "Page.h"
#include "Peers.h"
#include "TApplication.h"
#include "shared/Scaling.h"

namespace {
// A CSS pixel is a pixel of a screen of 96 dots per inch; the browser's zoom and the device's
// pixel ratio scale the page as a whole.
constexpr double CssPixelsPerInch = 96.0;
}  // namespace

TForm::TForm() = default;

TForm::~TForm() {
  // The controls' elements are inside the form's: they go first.
  controls_.clear();
}

void TForm::Close() {
  peer_->Close();
}

void TForm::BuildWindow(const WindowSettings& settings) {
  scale_ = TextHeightScale(
      settings.Font, settings.PixelsPerInch, CssPixelsPerInch,
      [](const TFont& font) { return biocompat_page_line_height(CssFont(font).c_str()); });
  peer_ =
      std::make_unique<FormPeer>(settings.Caption, settings.Width, settings.Height, settings.Color);
  peer_->OnClosed = [this] {
    if (Application->MainForm() == this) {
      Application->Terminate();
    }
  };
}

void TForm::Place(TControl&) {
  // Each control's element is on the form from its creation.
}

void TForm::UseTabStops(std::vector<TControl*> tabStops) {
  std::vector<ControlPeer*> peers;
  for (TControl* control : tabStops) {
    peers.push_back(&control->Peer());
  }
  peer_->SetTabStops(std::move(peers));
}

void TForm::AnnounceWhenShown(TControl& control, TControl* heading) {
  control.Peer().AnnounceWhenShown(heading != nullptr ? &heading->Peer() : nullptr);
}
