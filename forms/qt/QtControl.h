#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "shared/ControlPeer.h"

class QtForm;
class QWidget;

// A control's side in Qt: the widget that draws it, which it owns, and what the widget reports
// to the layer: a button's clicks, a field's edits.
class QtControl : public ControlPeer {
 public:
  QtControl(QtForm& form, const ControlLook& look, ControlEvents& events);
  ~QtControl() override;

  QWidget* Widget() const { return widget_; }

 private:
  void SetBounds(const Bounds& bounds) override;
  void SetShown(bool shown) override;
  void SetEnabled(bool enabled) override;
  void SetText(std::string_view text) override;
  std::string Text() const override;
  TextSize MeasureText(std::string_view text) const override;
  void Focus(bool selectAll) override;
  void ShowPressed(bool pressed) override;
  void Announce(std::string_view announcement) override;
  void Unannounce() override;

  void ChangeAnnouncement(const QString& announcement);

  QtForm& form_;
  QWidget* widget_;
  // While the layer sets a field's text, which the field must not report as an edit.
  bool settingText_ = false;
};
