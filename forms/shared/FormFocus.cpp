#include <span>

#include "TForm.h"
#include "shared/BoxModality.h"
#include "shared/TabOrder.h"

// Where the focus goes: through the tab order with Tab, to the first tab stop on the form's
// first activation, and back to the control that had it on every later one.

namespace {

bool CanFocus(const TControl* control) {
  return control->CanFocus();
}

}  // namespace

TControl* TForm::ActiveControl() const {
  return peer_ != nullptr ? ControlOf(peer_->Focused()) : nullptr;
}

void TForm::Activated() {
  if (freeing_) {
    return;
  }
  FormActivated(*this);
  if (!activatedOnce_) {
    activatedOnce_ = true;
    FocusFirstTabStop();
    return;
  }
  if (ActiveControl() != nullptr) {
    return;
  }
  if (lastFocus_ != nullptr && lastFocus_->CanFocus()) {
    Focus(*lastFocus_, false);
  } else {
    FocusFirstTabStop();
  }
}

void TForm::Deactivated() {
  if (freeing_) {
    return;
  }
  FormDeactivated(*this);
  if (TControl* focused = ActiveControl()) {
    lastFocus_ = focused;
  }
  ReleaseHeldButton();
}

void TForm::MoveFocus(bool forward) {
  TControl* next =
      NextTabStop(std::span<TControl* const>(tabStops_), ActiveControl(), forward, CanFocus);
  if (next != nullptr) {
    Focus(*next, true);
  }
}

// The window opens at its top left corner, wherever the first tab stop is.
void TForm::FocusFirstTabStop() {
  if (TControl* first = FirstTabStop(std::span<TControl* const>(tabStops_), CanFocus)) {
    Focus(*first, false);
  }
}

// Entering a field with the keyboard selects its whole text.
void TForm::Focus(TControl& control, bool fromKeyboard) {
  if (heldButton_ != nullptr && heldButton_ != &control) {
    ReleaseHeldButton();
  }
  control.Peer().Focus(fromKeyboard && control.Kind() == ControlKind::Edit);
  lastFocus_ = &control;
}
