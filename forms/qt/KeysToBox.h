#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <deque>
#include <memory>

class QWidget;

// Keys typed ahead of a box go where they would have gone had the program kept up: those that
// wait while the box is being made, or that come before it has the focus, to the box in the
// order they were typed; those still waiting when one of them closes the box, to the window
// they were typed for. A modal box would make Qt drop them all. Clicks and close requests for
// the other windows are dropped meanwhile, as the box drops them once it is shown.
class KeysToBox : public QObject {
 public:
  explicit KeysToBox(QWidget& box);
  ~KeysToBox() override;
  KeysToBox(const KeysToBox&) = delete;
  KeysToBox& operator=(const KeysToBox&) = delete;

  // Takes the input that waits now; called before the box is shown.
  void TakeWaitingInput();
  // Gives the box the keys kept so far; called from the box's own loop.
  void ReplayIntoBox();
  // Gives the keys the box did not take to the windows they were typed for; called once the
  // box has closed.
  void ReplayRest();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Kept {
    QPointer<QWindow> Window;
    std::unique_ptr<QEvent> Event;
  };

  QWidget& box_;
  bool keeping_ = true;
  std::deque<Kept> kept_;
};
