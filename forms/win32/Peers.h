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
#include "shared/AccessibleDescription.h"
#include "shared/HighContrast.h"

enum class ControlKind {
  Label,       // drawn by the form, with no window of its own
  StaticText,  // drawn by the layer in a window of its own
  Edit,
  Button,
  BitBtn,  // drawn by the layer
};

// A control's native window on its form (none for a label, which the form draws), and what the
// layer draws it with. Its place is kept in the client area's unscrolled coordinates.
class ControlPeer {
 public:
  ControlPeer(FormPeer& form, ControlKind kind, const ControlSettings& settings, int padding = 0,
              TBitBtnKind glyphKind = bkCustom);
  ~ControlPeer();
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  // The control whose window this is; null for any other window.
  static ControlPeer* FromHandle(HWND window);

  // Null for a control that the form draws. Asking for it makes the form's control windows if
  // they are not made yet.
  HWND Handle() const;
  // A label: it has no window, and the form draws it.
  bool DrawnByForm() const { return kind_ == ControlKind::Label; }
  // Makes the control's window, if it has none yet, as loading and OnCreate left the control.
  void CreateWindowNow();
  ControlKind Kind() const { return kind_; }
  FormPeer& Form() const { return form_; }
  const RECT& Bounds() const { return bounds_; }
  void SetBounds(int left, int top, int width, int height);
  bool Shown() const;
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // Shows or hides the window; a control that screen readers announce raises an alert as it
  // comes on screen.
  void SetShown(bool shown);
  // Read out by screen readers as it comes on screen, after its heading if it has one.
  void AnnounceWhenShown(const ControlPeer* heading) {
    announced_ = true;
    heading_ = heading;
  }
  bool Announced() const { return announced_; }
  // What screen readers are told of it.
  AccessibleTraits Traits() const;
  std::wstring AccessibleName() const;
  void SetAccessibleName(std::wstring name) { accessibleName_ = std::move(name); }
  // Shown, enabled and of a kind that takes the focus.
  bool CanTakeFocus() const;

  // Shared with the form's other controls of the same font.
  HFONT Font() const { return font_; }
  int Padding() const { return padding_; }
  const std::wstring& Caption() const { return caption_; }
  void SetCaption(std::wstring caption);
  // An edit field's text, from its window once it has one.
  std::string Text() const;

  // A click of a button, or a change of an edit field's text as the system reports it.
  std::function<void()> OnCommand;

  // The colours of the user's scheme changed, or the high-contrast mode was turned on or off.
  void FollowColourScheme();

  // The colours that the form gives the native control.
  COLORREF TextColour() const { return textColour_; }
  COLORREF BackgroundColour() const { return backgroundColour_; }
  HBRUSH BackgroundBrush() const { return background_; }

  // Draws a label or a static text into its box on the context.
  void Paint(HDC context, const RECT& box) const;
  // The box where the form shows it now, in the form's client coordinates.
  RECT BoxOnForm() const;
  void DrawButton(const DRAWITEMSTRUCT& item) const;

 private:
  void TakeColours();

  FormPeer& form_;
  ControlKind kind_;
  RECT bounds_;
  int padding_;
  std::wstring caption_;
  HFONT font_;
  TextColours designedColours_;
  COLORREF textColour_ = 0;
  COLORREF backgroundColour_ = 0;
  HBRUSH background_ = nullptr;
  std::unique_ptr<StockGlyphs> glyphs_;
  HWND handle_ = nullptr;
  // What the window's own state holds once a windowed control has its window.
  bool shown_ = true;
  bool enabled_ = true;
  bool announced_ = false;
  const ControlPeer* heading_ = nullptr;
  std::wstring accessibleName_;
};

// A form's top-level window. It holds the controls at their client-area places, scrolls when
// the client area is smaller than they cover, and runs the form's own keyboard handling.
class FormPeer {
 public:
  FormPeer(const std::wstring& caption, RECT outer, TColor background, double scale, BYTE charset);
  ~FormPeer();
  FormPeer(const FormPeer&) = delete;
  FormPeer& operator=(const FormPeer&) = delete;

  // The form that a window belongs to, itself or one of its controls; null for any other window.
  static FormPeer* FromWindow(HWND window);

  // Null for a control that the form draws.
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
  // Makes the windows of the controls, once: as the form first shows, or when one is asked for.
  void CreateControlWindows();
  // In the order they were placed, which is the order screen readers list them in.
  const std::vector<ControlPeer*>& Controls() const { return controls_; }
  void Forget(ControlPeer& control);
  // Ends loading: until then placing and showing controls leaves the scroll bars alone, so
  // that they are set once, here, rather than for every control.
  void FinishLoading();
  void SetTabStops(std::vector<ControlPeer*> tabStops);
  // A control was moved, resized, shown or hidden.
  void ControlsChanged();
  // The colours of the user's scheme changed, or the high-contrast mode was turned on or off:
  // the form and its controls take them and are drawn again.
  void FollowColourScheme();
  // Has the area of the client drawn again, and only that.
  void InvalidateArea(const RECT& area) const;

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
  // The background, then the controls that have no window of their own, where they meet the
  // area.
  void PaintClient(HDC context, const RECT& area) const;
  void Scroll(int bar, WORD request);
  void ScrollTo(int x, int y);
  void ScrollByWheel(int delta);

  bool IsMainForm() const;
  void Minimize();

  HWND handle_ = nullptr;
  TColor designedBackground_;
  HBRUSH background_;
  double scale_;
  BYTE charset_;
  POINT scroll_{0, 0};
  bool loading_ = true;
  bool updatingScrollBars_ = false;
  bool activatedOnce_ = false;
  bool controlWindowsMade_ = false;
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

  // Shows the taskbar button, as the main form comes on screen.
  void ShowOnTaskbar();
  // The main form hides and the taskbar button shows the program minimized.
  void Minimize();

 private:
  friend LRESULT CALLBACK PeerWindowProcedure<ApplicationPeer>(HWND, UINT, WPARAM, LPARAM);
  void TieTo(HWND window);
  LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
  void RestoreMainForm();

  HWND window_ = nullptr;
};

inline HWND HandleOf(const TControl& control) {
  return control.Peer().Handle();
}

inline HWND HandleOf(const TForm& form) {
  return form.Peer().Handle();
}
