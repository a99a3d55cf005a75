#pragma once

#include <string>
#include <string_view>

#include "TBitBtnKind.h"
#include "TColor.h"
#include "TFont.h"
#include "shared/AccessibleDescription.h"

// The contract between the window layer and a back end, for one control. The layer decides
// (sizes, focus, keys, what screen readers say); the back end draws the control, measures its
// text and reports what the user did (ControlEvents).

enum class ControlKind {
  Label,       // text only, no room around it
  StaticText,  // text with room of its colour around it
  Edit,
  Button,
  BitBtn,  // a button with a stock glyph left of its caption
};

// A rectangle in the form's client area, in the screen's pixels.
struct Bounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const Bounds&) const = default;
};

struct TextSize {
  int Width = 0;
  int Height = 0;
};

// Everything a back end needs to make a control, already scaled to the screen.
struct ControlLook {
  ControlKind Kind = ControlKind::Label;
  std::string_view Name;
  Bounds Place;
  // A label's or a button's caption, a field's text.
  std::string_view Text;
  TFont Font;
  // The colour to draw the text in, which is not always the font's.
  TColor TextColor = clWindowText;
  TColor Color = clWindow;
  // Room of the background colour around the text on each side.
  int Padding = 0;
  TBitBtnKind Glyph = bkCustom;
  AccessibleTraits Traits{AccessibleRole::StaticText, false, true};
  std::string AccessibleName;
};

// A back end's control. The layer calls these only to change what the back end shows; it keeps
// the state itself, so a back end never needs to read anything back but a field's text.
class ControlPeer {
 public:
  ControlPeer() = default;
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;
  virtual ~ControlPeer() = default;

  virtual void SetBounds(const Bounds& bounds) = 0;
  virtual void SetShown(bool shown) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // A label's or a button's caption, a field's text; a field reports no edit for it.
  virtual void SetText(std::string_view text) = 0;
  // A field's text as the user left it.
  virtual std::string Text() const = 0;
  // The size of the text in one line, in the control's font.
  virtual TextSize MeasureText(std::string_view text) const = 0;
  // Takes the keyboard focus; selectAll selects a field's whole text.
  virtual void Focus(bool selectAll) = 0;
  // A button looks pressed while the key that clicked it is held.
  virtual void ShowPressed(bool pressed) = 0;
  // An announced control came on screen: screen readers say the announcement, once.
  virtual void Announce(std::string_view announcement) = 0;
  // It left the screen: nothing of it may be read out any more as if it were new.
  virtual void Unannounce() = 0;
};

// What a back end reports of a control to the layer.
class ControlEvents {
 public:
  // A pointer click of a button, or the toolkit's own activation by an assistive technology.
  virtual void Clicked() = 0;
  // A field's text may have changed, by the user or by the toolkit.
  virtual void TextEdited() = 0;

 protected:
  ~ControlEvents() = default;
};
