#pragma once

#include <QWidget>

#include "RecordedForm.h"
#include "WidgetSeam.h"

// The recorded form, driven through Qt.
class WindowFixture : public RecordedForm {
 public:
  QWidget* Window() { return WindowOf(Form()); }
  // Shows the window and waits until it is active, as a user would find it.
  void ShowAndActivate();
};
