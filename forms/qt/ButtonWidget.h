#pragma once

#include <QPushButton>

// A push button that Enter clicks while it has the focus, as the space bar does. It is no
// default button: Enter elsewhere on the form clicks nothing.
class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
