#include "FormWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWindow>

#include "ReportedKey.h"
#include "qt/PendingFrame.h"
#include "shared/FormPeer.h"

FormWindow::FormWindow(QRect designedFrameGeometry, FormEvents& events)
    : designedFrameGeometry_(designedFrameGeometry), events_(events), client_(new QWidget) {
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

void FormWindow::TrackControl(QWidget* control) {
  control->installEventFilter(this);
  CoverShownControls();
}

void FormWindow::FocusControl(QWidget* control) {
  control->setFocus(focusReason_);
  if (focusReason_ != Qt::ActiveWindowFocusReason) {
    ensureWidgetVisible(control);
  }
}

void FormWindow::CoverShownControls() {
  QRect covered;
  for (const QObject* child : client_->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    // Asks about visibility relative to the client, so controls count even before the window
    // itself is shown.
    if (widget != nullptr && widget->isVisibleTo(client_)) {
      covered |= widget->geometry();
    }
  }
  // QRect's right() is the last pixel inside: a control at 10 with width 100 gives 109, hence a
  // minimum of 110. With no shown control it is -1, and the minimum becomes 0.
  client_->setMinimumSize(covered.right() + 1, covered.bottom() + 1);
}

// X11 tells of a held key by pairs of a release and a press, both marked as repeats: the key
// is still down, and only the press is the repeat that the layer knows. The release goes to
// the control, which takes no repeated release for anything.
bool FormWindow::ReportKey(QKeyEvent* key) {
  if (key->type() == QEvent::KeyRelease && key->isAutoRepeat()) {
    return false;
  }
  if (!Report(ReportedKey(*key))) {
    return false;
  }
  key->accept();
  return true;
}

bool FormWindow::Report(const KeyEvent& key) {
  const Qt::FocusReason previous = focusReason_;
  if (key.Pressed == KeyEvent::Key::Tab && key.Down) {
    focusReason_ = key.Shift ? Qt::BacktabFocusReason : Qt::TabFocusReason;
  }
  const bool usedUp = events_.KeyReported(key);
  focusReason_ = previous;
  return usedUp;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (ReportKey(static_cast<QKeyEvent*>(event))) {
        return true;
      }
      break;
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

// Qt moves the focus on by itself when the control that has it is hidden or disabled, and on
// a Tab that the layer left to it: the layer decides, as for a Tab with the modifiers held now.
bool FormWindow::focusNextPrevChild(bool next) {
  const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
  KeyEvent tab;
  tab.Pressed = KeyEvent::Key::Tab;
  tab.Shift = !next;
  tab.Control = (held & Qt::ControlModifier) != 0;
  tab.Alt = (held & Qt::AltModifier) != 0;
  tab.Meta = (held & Qt::MetaModifier) != 0;
  return Report(tab);
}

void FormWindow::FitFrameToDesignedSize() {
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  // Empty margins mean that the frame is not known yet; the flag stays unset and a later move,
  // resize or show tries again.
  if (frame.isNull()) {
    return;
  }
  // Set before resizing and moving, because both can send events that lead back here.
  frameFitted_ = true;
  // A designed 400 by 300 with margins of 4 at the left, right and bottom and 28 at the top leaves
  // a client of 392 by 268.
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
      events_.Activated();
      break;
    case QEvent::WindowDeactivate:
      events_.Deactivated();
      break;
    // A key comes to the window itself only while none of its controls has the focus; a
    // control's keys were reported as they reached it, also those it passes on.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (!client_->isAncestorOf(QApplication::focusWidget()) &&
          ReportKey(static_cast<QKeyEvent*>(event))) {
        return true;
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
  if (event->isAccepted()) {
    // Qt hides the window once this returns.
    WaitForPendingFrame(*this);
    events_.Closed();
  }
}
