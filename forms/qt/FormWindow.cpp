#include "FormWindow.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <QWindow>
#include <span>
#include <utility>

#include "qt/PendingFrame.h"
#include "shared/TabOrder.h"

FormWindow::FormWindow(QRect designedFrameGeometry)
    : designedFrameGeometry_(designedFrameGeometry), client_(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  viewport()->setFocusPolicy(Qt::NoFocus);
  horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
  verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  client_->setFocusPolicy(Qt::NoFocus);
  setWidget(client_);
  setWidgetResizable(true);
  // Until the window manager tells the frame's size, the frame is taken to be empty.
  move(designedFrameGeometry_.topLeft());
  resize(designedFrameGeometry_.size());
}

void FormWindow::SetTabStops(std::vector<QWidget*> tabStops) {
  tabStops_ = std::move(tabStops);
  for (std::size_t i = 1; i < tabStops_.size(); ++i) {
    setTabOrder(tabStops_[i - 1], tabStops_[i]);
  }
}

void FormWindow::TrackControl(QWidget* control) {
  control->installEventFilter(this);
  CoverShownControls();
}

void FormWindow::CoverShownControls() {
  QRect covered;
  for (const QObject* child : client_->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget != nullptr && widget->isVisibleTo(client_)) {
      covered |= widget->geometry();
    }
  }
  client_->setMinimumSize(covered.right() + 1, covered.bottom() + 1);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      CoverShownControls();
      break;
    default:
      break;
  }
  return QScrollArea::eventFilter(watched, event);
}

bool FormWindow::CanTakeFocus(const QWidget* widget) const {
  return widget->isVisibleTo(client_) && widget->isEnabled() &&
         (widget->focusPolicy() & Qt::TabFocus) != 0;
}

void FormWindow::FocusFirstTabStop() {
  QWidget* first = FirstTabStop(std::span<QWidget* const>(tabStops_),
                                [this](const QWidget* w) { return CanTakeFocus(w); });
  if (first != nullptr) {
    first->setFocus(Qt::ActiveWindowFocusReason);
  }
}

bool FormWindow::focusNextPrevChild(bool next) {
  QWidget* candidate = NextTabStop(std::span<QWidget* const>(tabStops_), focusWidget(), next,
                                   [this](const QWidget* w) { return CanTakeFocus(w); });
  if (candidate == nullptr) {
    return false;
  }
  candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  ensureWidgetVisible(candidate);
  return true;
}

void FormWindow::FitFrameToDesignedSize() {
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) {
    return;
  }
  frameFitted_ = true;
  const QSize client(designedFrameGeometry_.width() - frame.left() - frame.right(),
                     designedFrameGeometry_.height() - frame.top() - frame.bottom());
  if (size() != client) {
    resize(client);
  }
  if (frameGeometry().topLeft() != designedFrameGeometry_.topLeft()) {
    move(designedFrameGeometry_.topLeft());
  }
}

bool FormWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      if (!activatedOnce_) {
        activatedOnce_ = true;
        FocusFirstTabStop();
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
      if (!frameFitted_) {
        FitFrameToDesignedSize();
      }
      break;
    default:
      break;
  }
  return QScrollArea::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  QScrollArea::closeEvent(event);
  if (!event->isAccepted()) {
    return;
  }
  // Qt hides the window once this returns.
  WaitForPendingFrame(*this);
  if (OnClosed) {
    OnClosed();
  }
}
