#include "TEdit.h"

#include "Peers.h"
#include "Text.h"
#include "shared/ControlEvents.h"

TEdit::TEdit(FormPeer& form, const ControlSettings& settings)
    : TControl(std::make_unique<ControlPeer>(form, ControlKind::Edit, settings), settings) {
  // The system reports edits and settings of the text alike; only a real change runs OnChange.
  Peer().OnCommand = ChangeReporter(*this);
}

std::string TEdit::Text() const {
  return Peer().Text();
}

void TEdit::SetText(std::string_view text) {
  Peer().SetCaption(Widen(text));
  // Raised here as well, should the system not report a text set while the form is hidden;
  // a change already reported is not reported twice.
  Peer().OnCommand();
}
