#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Glyphs.h"
#include "TControl.h"
#include "TForm.h"
#include "WindowPeer.h"
#include "Windows.h"

enum class ControlKind {
  Label,  // drawn by the layer; static texts too
  Edit,
  Button,
  BitBtn,  // drawn by the layer
};

// A control's native window on its form, and what the layer draws it with. Its place is kept
// in the client area's unscrolled coordinates.
class ControlPeer {
 public:
  ControlPeer(FormPeer& form, ControlKind kind, const ControlSettings& settings, int padding = 0,
              TBitBtnKind glyphKind = bkCustom);
  ~ControlPeer();
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  // The control whose window this is; null for any other window.
  static ControlPeer* FromHandle(HWND window);

  HWND Handle() const { return handle_; }
  ControlKind Kind() const { return kind_; }
  FormPeer& Form() const { return form_; }
  const RECT& Bounds() const { return bounds_; }
  void SetBounds(int left, int top, int width, int height);
  bool Shown() const;
  // Shows or hides the window; a control that screen readers announce raises an alert as it
  // comes on screen.
  void SetShown(bool shown);
  void AnnounceWhenShown() { announced_ = true; }
  // Shown, enabled and of a kind that takes the focus.
  bool CanTakeFocus() const;

  // Shared with the form's other controls of the same font.
  HFONT Font() const { return font_; }
  int Padding() const { return padding_; }
  const std::wstring& Caption() const { return caption_; }
  void SetCaption(std::wstring caption);

  // A click of a button, or a change of an edit field's text as the system reports it.
  std::function<void()> OnCommand;

  // The colours that the form gives the native control.
  COLORREF TextColour() const { return textColour_; }
  COLORREF BackgroundColour() const { return backgroundColour_; }
  HBRUSH BackgroundBrush() const { return background_; }

  void Paint(HDC context) const;
  void DrawButton(const DRAWITEMSTRUCT& item) const;

 private:
  FormPeer& form_;
  ControlKind kind_;
  RECT bounds_;
  int padding_;
  std::wstring caption_;
  HFONT font_;
  COLORREF textColour_;
  COLORREF backgroundColour_;
  HBRUSH background_;
  std::unique_ptr<StockGlyphs> glyphs_;
  HWND handle_ = nullptr;
  bool announced_ = false;
};

// A form's top-level window. It holds the controls at their client-area places, scrolls when
// the client area is smaller than they cover, and runs the form's own keyboard handling.
class FormPeer {
 public:
  FormPeer(const std::wstring& caption, RECT outer, COLORREF background, double scale,
           BYTE charset);
  ~FormPeer();
  FormPeer(const FormPeer&) = delete;
  FormPeer& operator=(const FormPeer&) = delete;

  // The form that a window belongs to, itself or one of its controls; null for any other window.
  static FormPeer* FromWindow(HWND window);

  HWND Handle() const { return handle_; }
  // How much larger the layout is on this screen than designed.
  double Scale() const { return scale_; }
  POINT ScrollPosition() const { return scroll_; }
  // The character set of every font on the form.
  BYTE Charset() const { return charset_; }
  // The form's GDI font for a designed one, made once for all its controls that use it, and
  // deleted with the form.
  HFONT FontFor(const TFont& font);

  void Adopt(ControlPeer& control);
  void Forget(ControlPeer& control);
  // Ends loading: until then placing and showing controls leaves the scroll bars alone, so
  // that they are set once, here, rather than for every control.
  void FinishLoading();
  void SetTabStops(std::vector<ControlPeer*> tabStops);
  // A control was moved, resized, shown or hidden.
  void ControlsChanged();

  // Shows the window as the system asked the program to start.
  void ShowAtStart();
  // Tab, Shift+Tab, Enter and Escape, before the control with the focus sees them; true when
  // the key is used up.
  bool HandleKey(const MSG& message);

  std::function<void()> OnClosed;

 private:
  friend LRESULT CALLBACK PeerWindowProcedure<FormPeer>(HWND, UINT, WPARAM, LPARAM);
  void TieTo(HWND window);
  LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);

  // Keys
  ControlPeer* Focused() const;
  void Focus(ControlPeer& control);

  // Activation: where the focus goes as the window becomes active or takes the focus.
  void Activated(WPARAM wParam);
  void FocusTaken();
  void FocusFirstTabStop();
  void RestoreFocus();

  // Scrolling
  void EnsureVisible(const ControlPeer& control);
  void UpdateScrollBars();
  void Scroll(int bar, WORD request);
  void ScrollTo(int x, int y);
  void ScrollByWheel(int delta);

  bool IsMainForm() const;
  void Minimize();

  HWND handle_ = nullptr;
  HBRUSH background_;
  double scale_;
  BYTE charset_;
  POINT scroll_{0, 0};
  bool loading_ = true;
  bool updatingScrollBars_ = false;
  bool activatedOnce_ = false;
  HWND lastFocus_ = nullptr;
  std::vector<ControlPeer*> controls_;
  std::vector<ControlPeer*> tabStops_;
  // What makes two designed fonts one GDI font: the colour is the control's to draw with.
  struct SharedFont {
    std::string Name;
    int Height;
    bool Underline;
    HFONT Handle;
  };
  std::vector<SharedFont> fonts_;
};

// The hidden application window: it owns the forms and stands for the program on the taskbar
// with the application title and icon.
class ApplicationPeer {
 public:
  explicit ApplicationPeer(const std::wstring& title);
  ~ApplicationPeer();
  ApplicationPeer(const ApplicationPeer&) = delete;
  ApplicationPeer& operator=(const ApplicationPeer&) = delete;

  // The one of the running application; null before Initialize and after Finalize.
  static ApplicationPeer* Current();

  HWND Window() const { return window_; }
  HICON Icon() const { return icon_; }
  HICON SmallIcon() const { return smallIcon_; }

  // Shows the taskbar button, as the main form comes on screen.
  void ShowOnTaskbar();
  // The main form hides and the taskbar button shows the program minimized.
  void Minimize();

 private:
  friend LRESULT CALLBACK PeerWindowProcedure<ApplicationPeer>(HWND, UINT, WPARAM, LPARAM);
  void TieTo(HWND window);
  LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
  void RestoreMainForm();

  HICON icon_;
  HICON smallIcon_;
  HWND window_ = nullptr;
};

inline HWND HandleOf(const TControl& control) {
  return control.Peer().Handle();
}

inline HWND HandleOf(const TForm& form) {
  return form.Peer().Handle();
}
