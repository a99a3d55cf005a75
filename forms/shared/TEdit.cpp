#include "TEdit.h"

#include "EventDispatch.h"

TEdit::TEdit(FormPeer& form, const ControlSettings& settings)
    : TControl(form, settings, {ControlKind::Edit, settings.Font.Color}),
      reported_(settings.Caption) {}

std::string TEdit::Text() const {
  return Peer().Text();
}

void TEdit::SetText(std::string_view text) {
  Peer().SetText(text);
  TextEdited();
}

// Toolkits report the program's own settings of the text, and some a text set to the same
// one: only a real change runs OnChange.
void TEdit::TextEdited() {
  std::string current = Text();
  if (current == reported_) {
    return;
  }
  reported_ = std::move(current);
  if (OnChange) {
    DispatchEvent(*this, "OnChange", OnChange);
  }
}
