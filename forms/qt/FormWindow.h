#pragma once

#include <QRect>
#include <QScrollArea>
#include <functional>
#include <vector>

// The top-level window of a form: a scroll area whose client widget holds the controls at
// fixed positions. The designed geometry is the outer one, frame and title bar included.
class FormWindow : public QScrollArea {
 public:
  explicit FormWindow(QRect designedFrameGeometry);

  QWidget* Client() const { return client_; }
  // The controls that Tab visits, in tab order.
  void SetTabStops(std::vector<QWidget*> tabStops);
  // Keeps the client area covering the shown controls, so that a smaller window scrolls.
  void TrackControl(QWidget* control);

  std::function<void()> OnClosed;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool CanTakeFocus(const QWidget* widget) const;
  void FocusFirstTabStop();
  void FitFrameToDesignedSize();
  void CoverShownControls();

  QRect designedFrameGeometry_;
  QWidget* client_;
  std::vector<QWidget*> tabStops_;
  bool activatedOnce_ = false;
  bool frameFitted_ = false;
};
