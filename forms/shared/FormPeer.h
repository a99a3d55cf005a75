#pragma once

#include <memory>
#include <string_view>

#include "TColor.h"
#include "TFont.h"
#include "shared/ControlPeer.h"
#include "shared/KeyEvent.h"

// The contract between the window layer and a back end, for a form's window.

struct FormLook {
  std::string_view Caption;
  // The designed outer rectangle, frame and title bar included.
  Bounds Outer;
  TColor Color = clBtnFace;
  // The form's font, scaled to the screen.
  TFont Font;
  // How much larger the layout is on this screen than designed.
  double Scale = 1.0;
};

// What a back end reports of a form's window to the layer.
class FormEvents {
 public:
  // Every key pressed or released while the form's window has the keyboard, before its
  // controls see it. True when the layer used it up, and the toolkit must do nothing with it.
  virtual bool KeyReported(const KeyEvent& key) = 0;
  // The window became the active one, or was itself given the focus.
  virtual void Activated() = 0;
  // Another window became the active one.
  virtual void Deactivated() = 0;
  // The window was closed: by the user, the system or Close.
  virtual void Closed() = 0;

 protected:
  ~FormEvents() = default;
};

class FormPeer {
 public:
  FormPeer() = default;
  FormPeer(const FormPeer&) = delete;
  FormPeer& operator=(const FormPeer&) = delete;
  virtual ~FormPeer() = default;

  // A control on the form. The back end reports nothing to events while it makes it.
  virtual std::unique_ptr<ControlPeer> CreateControl(const ControlLook& look,
                                                     ControlEvents& events) = 0;
  // Every control is made: what a back end sets once for them all (scroll bars, say) is set.
  virtual void FinishLoading() = 0;
  // The control of this form that has the keyboard focus; null when none has.
  virtual ControlPeer* Focused() const = 0;
  // Closes the window as its close box does; the back end reports Closed.
  virtual void Close() = 0;
};
