#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TBitBtn.h"
#include "TControl.h"

enum class ControlKind {
  Label = 0,  // static texts too
  Edit = 1,
  Button = 2,
  BitBtn = 3,
};

struct Bounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// A control's element in the page, known to the page by its number. Its place is in CSS
// pixels of the form's client area, one for each designed pixel.
class ControlPeer {
 public:
  ControlPeer(FormPeer& form, ControlKind kind, const ControlSettings& settings, int padding = 0,
              TBitBtnKind glyphKind = bkCustom);
  ~ControlPeer();
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  // The control of a number that the page reports; null once it is gone.
  static ControlPeer* FromId(int id);

  int Id() const { return id_; }
  ControlKind Kind() const { return kind_; }
  FormPeer& Form() const { return form_; }
  const Bounds& Place() const { return bounds_; }
  void SetBounds(const Bounds& bounds);
  bool Shown() const { return shown_; }
  // Shows or hides the element; a control that screen readers announce is read out as it
  // comes on screen.
  void SetShown(bool shown);
  void AnnounceWhenShown(const ControlPeer* heading);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Shown, enabled and of a kind that takes the focus.
  bool CanTakeFocus() const;
  // Entering an edit field from the keyboard selects its text.
  void Focus(bool fromKeyboard);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  // The CSS font that the element's text is drawn in.
  const std::string& Font() const { return font_; }
  int Padding() const { return padding_; }

  // An edit field's text, as the page holds it.
  std::string Text() const;
  void SetText(std::string_view text);

  // A click of a button, or an input into an edit field.
  std::function<void()> OnCommand;

 private:
  void ShowGlyph(TBitBtnKind glyphKind);

  FormPeer& form_;
  int id_;
  ControlKind kind_;
  Bounds bounds_;
  int padding_;
  std::string caption_;
  std::string font_;
  bool shown_ = true;
  bool enabled_ = true;
  bool announced_ = false;
  const ControlPeer* heading_ = nullptr;
};

// The form's frame in the page: a title bar with the caption and a close box over the client
// area that holds the controls; the form's own keyboard handling for Tab and Shift+Tab.
class FormPeer {
 public:
  FormPeer(std::string_view caption, int width, int height, TColor color);
  ~FormPeer();
  FormPeer(const FormPeer&) = delete;
  FormPeer& operator=(const FormPeer&) = delete;

  // The one in the page; null when there is none.
  static FormPeer* Current();

  void SetTabStops(std::vector<ControlPeer*> tabStops);
  // The first tab stop that can take the focus gets it, as on the form's first activation.
  void FocusFirstTabStop();
  // Moves the focus to the next or previous tab stop; false when none can take it.
  bool Tab(bool forward);
  // Closing the form, by its close box or by the program.
  void Close();

  std::function<void()> OnClosed;

 private:
  ControlPeer* Focused() const;

  std::vector<ControlPeer*> tabStops_;
  bool closed_ = false;
};

// How a designed font is drawn in the page: the served sans-serif face at its pixel height.
std::string CssFont(const TFont& font);
// A named colour as CSS.
std::string CssColour(TColor color);

// The page itself stands for the program, with its title and icon: nothing of its own.
class ApplicationPeer {};
