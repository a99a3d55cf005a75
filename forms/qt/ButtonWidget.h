#pragma once

#include <QPushButton>

// A push button that Enter and the space bar click at once while it has the focus, so that
// keys typed after them reach the window only after the click. It shows pressed while the key
// is held. It is no default button: Enter elsewhere on the form clicks nothing.
class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  int heldKey_ = 0;
};
