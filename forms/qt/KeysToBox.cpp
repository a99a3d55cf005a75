/*
 * Holds back key events in a queue while a box is on its way, then replays them. An
 * application-wide event filter fills the queue as long as keeping_ is set; either replay clears
 * the flag and empties the queue from the front, so typing order holds. The expected order is
 * construction, TakeWaitingInput, ReplayIntoBox from the box's loop, and ReplayRest after it
 * closes.
 */
#include "KeysToBox.h"

#include <qpa/qwindowsysteminterface.h>
#include <QCoreApplication>
#include <QWidget>

namespace {

bool IsKey(const QEvent* event) {
  return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}

bool IsPointerOrClose(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// The box's own windows: the box and whatever it opens over itself.
bool BelongsTo(const QWindow* window, const QWindow* box) {
  // Climbs the transient parents, so a window opened from the box counts at any depth. A null box
  // matches nothing.
  for (const QWindow* w = window; w != nullptr; w = w->transientParent()) {
    if (w == box) {
      return true;
    }
  }
  return false;
}

}  // namespace

KeysToBox::KeysToBox(QWidget& box) : box_(box) {
  qApp->installEventFilter(this);
}

KeysToBox::~KeysToBox() {
  qApp->removeEventFilter(this);
}

void KeysToBox::TakeWaitingInput() {
  // The window system's events only: nothing else of the program runs before the box shows.
  QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
}

void KeysToBox::ReplayIntoBox() {
  // Must come first: sent events pass the application's filter again and would be queued anew.
  keeping_ = false;
  // Checked before each key, as the one just sent may have closed the box; the remainder waits for
  // ReplayRest.
  while (!kept_.empty() && box_.isVisible()) {
    const Kept key = std::move(kept_.front());
    kept_.pop_front();
    QCoreApplication::sendEvent(box_.windowHandle(), key.Event.get());
  }
}

void KeysToBox::ReplayRest() {
  keeping_ = false;
  const QWidget* parent = box_.parentWidget();
  QWindow* const parentWindow = parent != nullptr ? parent->window()->windowHandle() : nullptr;
  while (!kept_.empty()) {
    const Kept key = std::move(kept_.front());
    kept_.pop_front();
    // Keys meant for the closed box, or for a window destroyed since, go to the parent's window;
    // without one they are dropped.
    QWindow* const target = key.Window == nullptr || key.Window == box_.windowHandle()
                                ? parentWindow
                                : key.Window.data();
    if (target != nullptr) {
      QCoreApplication::sendEvent(target, key.Event.get());
    }
  }
}

bool KeysToBox::eventFilter(QObject* watched, QEvent* event) {
  // Acts on window-level events only, before Qt hands them on to widgets, so a key is not kept
  // twice.
  if (!keeping_ || !watched->isWindowType()) {
    return false;
  }
  auto* const window = static_cast<QWindow*>(watched);
  if (IsKey(event)) {
    // The event belongs to its sender and does not outlast delivery, so a copy is queued.
    kept_.push_back({window, std::unique_ptr<QEvent>(event->clone())});
    return true;
  }
  // No shortcut runs for a kept key; its press follows.
  if (event->type() == QEvent::ShortcutOverride) {
    return true;
  }
  return IsPointerOrClose(event) && !BelongsTo(window, box_.windowHandle());
}
