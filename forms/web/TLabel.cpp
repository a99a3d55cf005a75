/*
 * Keeps a label's caption in its peer and, with AutoSize, refits the box at creation and after
 * each new caption.
 */
#include "TLabel.h"

#include "Page.h"
#include "Peers.h"

TLabel::TLabel(FormPeer& form, const ControlSettings& settings) : TLabel(form, settings, 0) {}

TLabel::TLabel(FormPeer& form, const ControlSettings& settings, int padding)
    : TControl(std::make_unique<ControlPeer>(form, ControlKind::Label, settings, padding),
               settings),
      autoSize_(settings.AutoSize),
      padding_(padding) {
  if (autoSize_) {
    FitToText();
  }
}

std::string TLabel::Caption() const {
  return Peer().Caption();
}

void TLabel::SetCaption(std::string_view caption) {
  Peer().SetCaption(std::string(caption));
  if (autoSize_) {
    FitToText();
  }
}

// The top left corner stays. Padding counts on both sides: text 50 wide and 16 high with padding 3
// gives 56 by 22.
void TLabel::FitToText() {
  const int width = biocompat_page_text_width(Peer().Font().c_str(), Peer().Caption().c_str());
  const int height = biocompat_page_line_height(Peer().Font().c_str());
  Peer().SetBounds({Left(), Top(), width + 2 * padding_, height + 2 * padding_});
}
