#include "TLabel.h"

#include "shared/AccessibleDescription.h"

TLabel::TLabel(FormPeer& form, const ControlSettings& settings)
    : TLabel(form, settings, ControlKind::Label, 0) {}

TLabel::TLabel(FormPeer& form, const ControlSettings& settings, ControlKind kind, int padding)
    : TControl(form, settings, {kind, settings.Font.Color, padding}),
      caption_(settings.Caption),
      autoSize_(settings.AutoSize),
      announced_(settings.Announced),
      padding_(padding) {
  if (autoSize_) {
    FitToText();
  }
}

void TLabel::SetCaption(std::string_view caption) {
  caption_ = caption;
  Peer().SetText(caption_);
  if (autoSize_) {
    FitToText();
  }
}

// The box takes the size of the text and the room around it; its left and top edges stay.
void TLabel::FitToText() {
  const TextSize text = Peer().MeasureText(caption_);
  SetBounds({Left(), Top(), text.Width + 2 * padding_, text.Height + 2 * padding_});
}

// A reader says the verdict as it comes on screen, and never again once it has gone: a later
// run that fails must not leave the last verdict to be read as if it were new.
void TLabel::ShownChanged() {
  if (!announced_) {
    return;
  }
  if (Visible()) {
    Peer().Announce(AnnouncementOf(heading_ != nullptr ? heading_->Caption() : "", caption_));
  } else {
    Peer().Unannounce();
  }
}
