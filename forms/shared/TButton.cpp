#include "TButton.h"

#include "EventDispatch.h"

// A push button draws its caption in the system's button-text colour, whatever its font says.
TButton::TButton(FormPeer& form, const ControlSettings& settings)
    : TButton(form, settings, {ControlKind::Button, clBtnText}) {}

TButton::TButton(FormPeer& form, const ControlSettings& settings, const Look& look)
    : TControl(form, settings, look) {}

void TButton::Click() {
  if (OnClick) {
    DispatchEvent(*this, "OnClick", OnClick);
  }
}

void TButton::Clicked() {
  if (Enabled()) {
    Click();
  }
}
