#include "TEdit.h"

#include "Peers.h"
#include "shared/ControlEvents.h"

TEdit::TEdit(FormPeer& form, const ControlSettings& settings)
    : TControl(std::make_unique<ControlPeer>(form, ControlKind::Edit, settings), settings) {
  // The page reports every input, the program's own settings are reported here: only a real
  // change runs OnChange.
  Peer().OnCommand = ChangeReporter(*this);
}

std::string TEdit::Text() const {
  return Peer().Text();
}

void TEdit::SetText(std::string_view text) {
  Peer().SetText(text);
  Peer().OnCommand();
}
