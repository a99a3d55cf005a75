#pragma once

#include "TControl.h"

class QAbstractButton;

// A push button. Enter and the space bar click it while it has the focus; it is never the
// default or cancel button of its form.
class TButton : public TControl {
 public:
  TButton(QWidget* parent, const ControlSettings& settings);

  TNotifyEvent OnClick;

 protected:
  TButton(QAbstractButton* button, const ControlSettings& settings);
};
