#pragma once

#include <string>

#include "shared/ControlPeer.h"

// A control's element in the page, known to the page by its number. Its place is in CSS
// pixels of the form's client area, one for each designed pixel.
class WebControl : public ControlPeer {
 public:
  // scale: the form's layout scale, by which a bitmap button's glyph grows too.
  WebControl(const ControlLook& look, double scale, ControlEvents& events);
  ~WebControl() override;

  // The control of a number that the page reports; null once it is gone.
  static WebControl* FromId(int id);

  ControlEvents& Events() const { return events_; }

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

  void ShowGlyph(TBitBtnKind glyph);
  void PlaceFace();

  int id_;
  ControlKind kind_;
  std::string font_;
  double scale_;
  Bounds place_;
  std::string caption_;
  bool hasGlyph_ = false;
  bool pressed_ = false;
  ControlEvents& events_;
};
