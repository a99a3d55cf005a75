#include "PendingFrame.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's Wayland client delivers an update request once no frame waits for an answer; a window
// whose answer came too late (Qt then counts it as not exposed) is exposed again instead. That
// event is taken here, not passed on: passed on, it would paint the window once more and send
// another frame. Other exposures, as when the compositor first places a box, come while the
// answer may still be on its way, and pass.
class FrameAnswerCatcher : public QObject {
 public:
  FrameAnswerCatcher(QWindow& window, QEventLoop& loop)
      : window_(window), loop_(loop), exposedAtStart_(window.isExposed()) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest ||
        (event->type() == QEvent::Expose && !exposedAtStart_ && window_.isExposed())) {
      loop_.quit();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWindow& window_;
  QEventLoop& loop_;
  bool exposedAtStart_;
};

constexpr int LongestWaitMilliseconds = 1000;

}  // namespace

void WaitForPendingFrame(QWidget& window) {
  QWindow* const handle = window.windowHandle();
  if (handle == nullptr || !handle->isVisible() ||
      !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
    return;
  }
  QEventLoop loop;
  FrameAnswerCatcher catcher(*handle, loop);
  handle->installEventFilter(&catcher);
  QTimer::singleShot(LongestWaitMilliseconds, &loop, &QEventLoop::quit);
  handle->requestUpdate();
  // Keys and clicks wait, in their order, for the loop that was running.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  handle->removeEventFilter(&catcher);
}
