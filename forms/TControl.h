#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "TColor.h"
#include "TFont.h"
#include "TObject.h"
#include "shared/ControlPeer.h"

class FormPeer;

// What a control is given when its form is loaded, already scaled to the screen.
struct ControlSettings {
  std::string_view Name;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::string_view Caption;
  TFont Font;
  TColor Color = clWindow;
  bool AutoSize = false;
  std::string_view AccessibleName;
  // Read out by screen readers each time it is shown; the form sets it from its announcements.
  bool Announced = false;
};

// A control placed on a form's client area. The form owns it, and it owns the back end's side.
class TControl : public TObject, private ControlEvents {
 public:
  ~TControl() override;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }

  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width; }
  int Height() const { return bounds_.Height; }

  bool Visible() const { return shown_; }
  void Show();
  void Hide();

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Shown, enabled and of a kind that takes the focus.
  bool CanFocus() const;

  ControlPeer& Peer() const { return *peer_; }

 protected:
  struct Look {
    ControlKind Kind;
    TColor TextColor;
    int Padding = 0;
    TBitBtnKind Glyph = bkCustom;
  };
  TControl(FormPeer& form, const ControlSettings& settings, const Look& look);

  void SetBounds(const Bounds& bounds);
  // Each kind's answer to what the user did; most kinds ignore it.
  void Clicked() override {}
  void TextEdited() override {}
  // The control came on screen or left it.
  virtual void ShownChanged() {}

 private:
  std::string name_;
  ControlKind kind_;
  Bounds bounds_;
  bool shown_ = true;
  bool enabled_ = true;
  std::unique_ptr<ControlPeer> peer_;
};
