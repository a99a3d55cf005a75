#include "TForm.h"
#include "shared/BoxesShown.h"
#include "shared/ControlClass.h"

// The form's own keys, which it takes before the control with the focus sees them.

bool TForm::KeyReported(const KeyEvent& key) {
  if (freeing_) {
    return false;
  }
  switch (key.Pressed) {
    case KeyEvent::Key::Tab:
      // Ctrl+Tab and Alt+Tab belong to the system.
      if (key.Control || key.Alt || key.Meta) {
        return false;
      }
      if (key.Down) {
        MoveFocus(!key.Shift);
      }
      return true;
    case KeyEvent::Key::Space:
    case KeyEvent::Key::Enter:
      // Alt and the system key with Enter or the space bar belong to the system (the window
      // menu, full screen).
      if (key.Alt || key.Meta) {
        return false;
      }
      // In a field the space bar types a space.
      if (key.Pressed == KeyEvent::Key::Space && AsButton(ActiveControl()) == nullptr &&
          heldKey_ != KeyEvent::Key::Space) {
        return false;
      }
      return ClickKey(key);
    case KeyEvent::Key::Escape:
      // No button is the cancel button, and Escape closes nothing.
      return true;
    case KeyEvent::Key::Other:
      break;
  }
  return false;
}

// Enter and the space bar click the button with the focus once, on the first press: never on
// the system's repeats while the key is held, nor on the release, which may come after Tab has
// moved the focus elsewhere. In a field Enter does nothing: no button is the default one.
bool TForm::ClickKey(const KeyEvent& key) {
  if (!key.Down) {
    if (heldKey_ == key.Pressed) {
      ReleaseHeldButton();
    }
    return true;
  }
  TButton* button = AsButton(ActiveControl());
  if (key.AutoRepeat || button == nullptr || !button->Enabled()) {
    return true;
  }
  ReleaseHeldButton();
  const int boxes = BoxesShown();
  button->Click();
  // The click may have disabled the button, hidden it, moved the focus or opened a box, which
  // takes the key's release: the pressed look follows only where the key still holds it.
  if (!closed_ && BoxesShown() == boxes && ActiveControl() == button && button->Enabled()) {
    heldButton_ = button;
    heldKey_ = key.Pressed;
    button->Peer().ShowPressed(true);
  }
  return true;
}

void TForm::ReleaseHeldButton() {
  if (heldButton_ != nullptr) {
    heldButton_->Peer().ShowPressed(false);
  }
  heldButton_ = nullptr;
  heldKey_ = KeyEvent::Key::Other;
}
