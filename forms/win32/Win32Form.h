#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AccessibleElement.h"
#include "WindowPeer.h"
#include "Windows.h"
#include "shared/FormPeer.h"

class Win32Control;

// A form's top-level window. It holds the controls at their client-area places, scrolls when
// the client area is smaller than they cover, and reports the keys, the activation and the
// closing of its window to the layer, which decides what they do.
class Win32Form final : public FormPeer, public AccessibleElements {
 public:
  Win32Form(const FormLook& look, FormEvents& events);
  ~Win32Form() override;

  // The form that a window belongs to, itself or one of its controls; null for any other window.
  static Win32Form* FromWindow(HWND window);
  // The application's main form, if this back end made it.
  static Win32Form* Main();

  HWND Handle() const { return handle_; }
  // How much larger the layout is on this screen than designed.
  double Scale() const { return scale_; }
  POINT ScrollPosition() const { return scroll_; }
  // The form's GDI font for a designed one, made once for all its controls that use it, and
  // deleted with the form.
  HFONT FontFor(const TFont& font);

  // Makes the windows of the controls, once: as the form first shows, or when one is given the
  // focus before.
  void CreateControlWindows();
  void Forget(Win32Control& control);
  // A control was moved, resized, shown or hidden.
  void ControlsChanged();
  // A control took the focus.
  void FocusMoved(const Win32Control& control);
  // The number screen readers know a control by among the form's children.
  LONG ChildIdOf(const Win32Control& control) const;
  // Has the area of the client drawn again, and only that.
  void InvalidateArea(const RECT& area) const;

  // Shows the window as the system asked the program to start.
  void ShowAtStart();
  // Tab, Enter, the space bar and Escape go to the layer before the control with the focus
  // sees them; true when the layer used the key up.
  bool ForwardKey(const MSG& message);

 private:
  friend LRESULT CALLBACK PeerWindowProcedure<Win32Form>(HWND, UINT, WPARAM, LPARAM);

  // The contract.
  std::unique_ptr<ControlPeer> CreateControl(const ControlLook& look,
                                             ControlEvents& events) override;
  // Until loading ends, placing and showing controls leaves the scroll bars alone, so that
  // they are set once, here, rather than for every control.
  void FinishLoading() override;
  ControlPeer* Focused() const override;
  void Close() override;

  // What screen readers ask.
  std::size_t ElementCount() const override { return controls_.size(); }
  const AccessibleElement* ElementAt(std::size_t index) const override;
  long FocusedChild() const override;

  void TieTo(HWND window);
  LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
  void Command(HWND control, WORD code);

  // Scrolling
  void EnsureVisible(const Win32Control& control);
  void UpdateScrollBars();
  // The background, then the controls that have no window of their own, where they meet the
  // area.
  void PaintClient(HDC context, const RECT& area) const;
  void Scroll(int bar, WORD request);
  void ScrollTo(int x, int y);
  void ScrollByWheel(int delta);

  // The colours of the user's scheme changed, or the high-contrast mode was turned on or off:
  // the form and its controls take them and are drawn again.
  void FollowColourScheme();
  bool IsMainForm() const;
  void Minimize();

  FormEvents& events_;
  HWND handle_ = nullptr;
  TColor designedBackground_;
  HBRUSH background_;
  double scale_;
  // The character set of every font on the form, the one its caption needs.
  BYTE charset_;
  POINT scroll_{0, 0};
  bool loading_ = true;
  bool updatingScrollBars_ = false;
  bool controlWindowsMade_ = false;
  // While a key goes to the layer: a control it gives the focus to is scrolled into view.
  bool forwardingKey_ = false;
  // In the order they were placed, which is the order screen readers list them in.
  std::vector<Win32Control*> controls_;
  // What makes two designed fonts one GDI font: the colour is the control's to draw with.
  struct SharedFont {
    std::string Name;
    int Height;
    bool Underline;
    HFONT Handle;
  };
  std::vector<SharedFont> fonts_;
};
