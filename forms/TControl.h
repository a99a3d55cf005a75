#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "TColor.h"
#include "TFont.h"
#include "TObject.h"

// The back end's native side of a control, and of the form that the controls are placed on.
class ControlPeer;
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
};

// A control placed on a form's client area. The form owns it and its native control.
class TControl : public TObject {
 public:
  ~TControl() override;

  const std::string& Name() const { return name_; }

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  bool Visible() const;
  void Show();
  void Hide();

  bool Enabled() const;
  void SetEnabled(bool enabled);

  ControlPeer& Peer() const { return *peer_; }

 protected:
  TControl(std::unique_ptr<ControlPeer> peer, const ControlSettings& settings);

 private:
  std::unique_ptr<ControlPeer> peer_;
  std::string name_;
};
