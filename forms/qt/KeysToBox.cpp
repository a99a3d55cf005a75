#include "KeysToBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

KeysToBox::KeysToBox(QWidget& box) : box_(box) {
  qApp->installEventFilter(this);
}

KeysToBox::~KeysToBox() {
  qApp->removeEventFilter(this);
}

bool KeysToBox::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
      !watched->isWindowType() || !box_.isVisible()) {
    return false;
  }
  QWindow* const boxWindow = box_.windowHandle();
  if (boxWindow == nullptr || watched == boxWindow) {
    return false;
  }
  QCoreApplication::sendEvent(boxWindow, event);
  return true;
}
