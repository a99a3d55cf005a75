#pragma once

#include "TControl.h"

// A push button. Enter and the space bar click it while it has the focus; it is never the
// default or cancel button of its form.
class TButton : public TControl {
 public:
  TButton(FormPeer& form, const ControlSettings& settings);

  // Runs OnClick, as a click of the button does.
  void Click();

  TNotifyEvent OnClick;

 protected:
  TButton(FormPeer& form, const ControlSettings& settings, const Look& look);

 private:
  void Clicked() override;
};
