#pragma once

#include <QRect>
#include <QScrollArea>

class FormEvents;
class QKeyEvent;
struct KeyEvent;

// The top-level window of a form: a scroll area whose client widget holds the controls at
// fixed positions. The designed geometry is the outer one, frame and title bar included. It
// reports the keys, the activation and the closing to the layer, which decides what they do.
class FormWindow : public QScrollArea {
 public:
  FormWindow(QRect designedFrameGeometry, FormEvents& events);

  QWidget* Client() const { return client_; }
  // Keeps the client area covering the shown controls, so that a smaller window scrolls, and
  // reports the keys that reach the control.
  void TrackControl(QWidget* control);
  // Gives a control the focus as the layer asked: scrolled into view when a key moved it there.
  void FocusControl(QWidget* control);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool ReportKey(QKeyEvent* key);
  bool Report(const KeyEvent& key);
  void FitFrameToDesignedSize();
  void CoverShownControls();

  QRect designedFrameGeometry_;
  FormEvents& events_;
  QWidget* client_;
  bool frameFitted_ = false;
  // Why the focus moves if the layer moves it now: Tab while it is told of one, else the
  // window's activation.
  Qt::FocusReason focusReason_ = Qt::ActiveWindowFocusReason;
};
