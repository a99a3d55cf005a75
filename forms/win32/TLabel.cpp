/*
 * Keeps a caption in the peer and, when auto-sizing, fits the bounds to it at construction and
 * after each SetCaption.
 */
#include "TLabel.h"

#include "Fonts.h"
#include "Peers.h"
#include "Text.h"

TLabel::TLabel(FormPeer& form, const ControlSettings& settings) : TLabel(form, settings, 0) {}

TLabel::TLabel(FormPeer& form, const ControlSettings& settings, int padding)
    // A static text, the label with room around its text, keeps a window of its own.
    : TControl(
          std::make_unique<ControlPeer>(
              form, padding == 0 ? ControlKind::Label : ControlKind::StaticText, settings, padding),
          settings),
      autoSize_(settings.AutoSize),
      padding_(padding) {
  if (autoSize_) {
    FitToText();
  }
}

std::string TLabel::Caption() const {
  return Narrow(Peer().Caption());
}

void TLabel::SetCaption(std::string_view caption) {
  Peer().SetCaption(Widen(caption));
  if (autoSize_) {
    FitToText();
  }
}

void TLabel::FitToText() {
  // Measures the caption the peer holds now, so SetCaption must store the new one first. The top
  // left corner stays; a text of 50 by 13 with padding 4 gives 58 by 21.
  const SIZE text = TextSizeOnScreen(Peer().Font(), Peer().Caption());
  Peer().SetBounds(Left(), Top(), text.cx + 2 * padding_, text.cy + 2 * padding_);
}
