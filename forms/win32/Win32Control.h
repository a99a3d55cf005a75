#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AccessibleElement.h"
#include "Glyphs.h"
#include "Windows.h"
#include "shared/ControlPeer.h"
#include "shared/HighContrast.h"

class Win32Form;

// A control's native window on its form (none for a label, which the form draws), and what the
// layer draws it with. Its place is kept in the client area's unscrolled coordinates. Its
// window is made by the form, in one step for all its controls (CreateWindowNow).
class Win32Control final : public ControlPeer, public AccessibleElement {
 public:
  Win32Control(Win32Form& form, const ControlLook& look, ControlEvents& events);
  ~Win32Control() override;

  // The control whose window this is; null for any other window.
  static Win32Control* FromHandle(HWND window);

  // Null for a control that the form draws, and until the form makes its controls' windows.
  HWND Handle() const { return handle_; }
  // Makes the control's window, if it has none yet, as loading and OnCreate left the control.
  void CreateWindowNow();
  ControlKind Kind() const { return kind_; }
  Win32Form& Form() const { return form_; }
  const RECT& Bounds() const { return bounds_; }

  // Test seam: what the back end's tests check the drawing against. The font is shared with
  // the form's other controls of the same font.
  HFONT Font() const { return font_; }
  int Padding() const { return padding_; }

  // What the system reports of the control's window.
  void ReportClicked() { events_.Clicked(); }
  void ReportTextEdited();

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

  // What screen readers are told of it.
  std::wstring AccessibleName() const override;
  AccessibleTraits Traits() const override { return traits_; }
  bool Shown() const override { return shown_; }
  bool DrawnByForm() const override { return kind_ == ControlKind::Label; }
  HWND Window() const override { return handle_; }
  RECT ScreenBox() const override;

 private:
  // The contract: what the layer asks it to show.
  void SetBounds(const ::Bounds& bounds) override;
  void SetShown(bool shown) override;
  void SetEnabled(bool enabled) override;
  void SetText(std::string_view text) override;
  std::string Text() const override;
  TextSize MeasureText(std::string_view text) const override;
  void Focus(bool selectAll) override;
  void ShowPressed(bool pressed) override;
  void Announce(std::string_view announcement) override;
  void Unannounce() override;

  void TakeColours();

  Win32Form& form_;
  ControlEvents& events_;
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
  // What the window is made with, and then holds too.
  bool shown_ = true;
  bool enabled_ = true;
  // The system reports the program's own settings of a field's text as edits; these are not.
  bool settingText_ = false;
  AccessibleTraits traits_;
  std::wstring accessibleName_;
  // A name given apart from the caption stays; one taken from it follows it.
  bool nameFollowsCaption_;
  // Of an announced control: what was announced as it came on screen, and nothing once it has
  // gone; unset until either happens.
  std::optional<std::wstring> announcement_;
};
