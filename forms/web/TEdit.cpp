#include "TEdit.h"

#include <memory>

#include "EventDispatch.h"
#include "Peers.h"
#include "shared/ReportedText.h"

TEdit::TEdit(FormPeer& form, const ControlSettings& settings)
    : TControl(std::make_unique<ControlPeer>(form, ControlKind::Edit, settings), settings) {
  // The page reports every input, the program's own settings are reported here: only a real
  // change runs OnChange.
  Peer().OnCommand = [this, reported = std::make_shared<ReportedText>(Text())] {
    if (reported->Changes(Text()) && OnChange) {
      DispatchEvent(*this, "OnChange", [this] { OnChange(this); });
    }
  };
}

std::string TEdit::Text() const {
  return Peer().Text();
}

void TEdit::SetText(std::string_view text) {
  Peer().SetText(text);
  Peer().OnCommand();
}
