#pragma once

#include "TControl.h"
#include "TForm.h"
#include "qt/FormWindow.h"
#include "qt/QtControl.h"
#include "qt/QtForm.h"

// Test seam: the Qt widgets behind a control and a form, for the tests that drive them as the
// user's toolkit does.

inline QWidget* WidgetOf(const TControl& control) {
  return static_cast<const QtControl&>(control.Peer()).Widget();
}

inline FormWindow* WindowOf(const TForm& form) {
  return &static_cast<const QtForm&>(form.Peer()).Window();
}
