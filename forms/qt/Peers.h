#pragma once

#include <QWidget>

#include "FormWindow.h"
#include "TControl.h"
#include "TForm.h"

// A control's widget, owned by the form's client widget.
class ControlPeer {
 public:
  explicit ControlPeer(QWidget* widget) : Widget(widget) {}

  QWidget* const Widget;
};

// A form's window.
class FormPeer : public FormWindow {
 public:
  using FormWindow::FormWindow;
};

inline QWidget* WidgetOf(const TControl& control) {
  return control.Peer().Widget;
}

inline FormWindow* WindowOf(const TForm& form) {
  return &form.Peer();
}
