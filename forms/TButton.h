#pragma once

#include <memory>

#include "TControl.h"

// A push button. Enter and the space bar click it while it has the focus; it is never the
// default or cancel button of its form.
class TButton : public TControl {
 public:
  TButton(FormPeer& form, const ControlSettings& settings);

  TNotifyEvent OnClick;

 protected:
  TButton(std::unique_ptr<ControlPeer> button, const ControlSettings& settings);
};
