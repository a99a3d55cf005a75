#pragma once

#include <QObject>

class QWidget;

// Keys typed for a window that the box blocks, also those typed before the box opened, go to
// the box in the order they were typed: a second Enter closes the box that the first opened.
class KeysToBox : public QObject {
 public:
  explicit KeysToBox(QWidget& box);
  ~KeysToBox() override;
  KeysToBox(const KeysToBox&) = delete;
  KeysToBox& operator=(const KeysToBox&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& box_;
};
