#include "ButtonWidget.h"

#include <QKeyEvent>
#include <QPointer>

namespace {

bool ClicksTheButton(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
         event->key() == Qt::Key_Space;
}

}  // namespace

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
  if (!ClicksTheButton(event)) {
    QPushButton::keyPressEvent(event);
    return;
  }
  event->accept();
  if (event->isAutoRepeat()) {
    return;
  }
  // The click may open a modal box or close the window; the pressed look follows only if the
  // button is still there to show it.
  const QPointer<ButtonWidget> self(this);
  click();
  if (self != nullptr && hasFocus() && isEnabled()) {
    heldKey_ = event->key();
    setDown(true);
  }
}

void ButtonWidget::keyReleaseEvent(QKeyEvent* event) {
  if (!ClicksTheButton(event)) {
    QPushButton::keyReleaseEvent(event);
    return;
  }
  event->accept();
  if (!event->isAutoRepeat() && event->key() == heldKey_) {
    heldKey_ = 0;
    setDown(false);
  }
}
