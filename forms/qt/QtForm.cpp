/*
 * Builds a form's window from its look and keeps a list of the controls made on it. CreateControl
 * adds to the list, each control's destructor takes itself off through Forget, and Focused
 * searches it to turn Qt's focus widget back into a control.
 */
#include "QtForm.h"

#include <QApplication>
#include <algorithm>

#include "Colors.h"
#include "Fonts.h"
#include "QtControl.h"
#include "Text.h"

QtForm::QtForm(const FormLook& look, FormEvents& events)
    : window_(std::make_unique<FormWindow>(
          QRect(look.Outer.Left, look.Outer.Top, look.Outer.Width, look.Outer.Height), events)),
      scale_(look.Scale) {
  window_->setWindowTitle(ToQString(look.Caption));
  window_->setFont(ToQFont(look.Font));
  // A copy is changed and set back, so the palette's other colours stay as they were.
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Window, ToQColor(look.Color));
  window_->setPalette(palette);
  window_->viewport()->setAutoFillBackground(true);
  window_->Client()->setAutoFillBackground(true);
}

QtForm::~QtForm() = default;

void QtForm::Forget(const QtControl& control) {
  std::erase(controls_, &control);
}

std::unique_ptr<ControlPeer> QtForm::CreateControl(const ControlLook& look, ControlEvents& events) {
  auto control = std::make_unique<QtControl>(*this, look, events);
  // The list only borrows the pointer; the caller owns the control and must destroy it before the
  // form.
  controls_.push_back(control.get());
  return control;
}

ControlPeer* QtForm::Focused() const {
  const QWidget* focused = QApplication::focusWidget();
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [focused](const QtControl* c) { return c->Widget() == focused; });
  // Null when nothing has the focus, or when a widget that is not on the list has it.
  return found != controls_.end() ? *found : nullptr;
}

void QtForm::Close() {
  window_->close();
}
