#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "TBitBtn.h"
#include "TButton.h"
#include "TColor.h"
#include "TControl.h"
#include "TEdit.h"
#include "TFont.h"
#include "TLabel.h"
#include "TStaticText.h"

// A form and its controls as data, the way the designer saved them: designed for a screen of
// PixelsPerInch, positions in client-area pixels, created in the order of Controls.

template <class Form>
using ControlSlot = std::variant<TLabel * Form::*, TStaticText * Form::*, TEdit * Form::*,
                                 TButton * Form::*, TBitBtn * Form::*>;

template <class Form>
using FormHandler = void (Form::*)(TObject* sender);

inline constexpr int NoTabStop = -1;

// A setting that a control of its kind would ignore without a word.
enum class IgnoredSetting {
  None,
  EventOnALabel,             // labels and static texts raise no events
  AutoSizeOnAButton,         // a button keeps its designed size
  TabOrderOnALabel,          // a label takes no focus
  GlyphKindOnAPlainControl,  // only a bitmap button has a kind
};

template <class Form>
constexpr IgnoredSetting IgnoredSettingOf(const ControlSlot<Form>& slot,
                                          const ControlSettings& settings, int tabOrder,
                                          FormHandler<Form> event, TBitBtnKind kind) {
  const bool label = std::holds_alternative<TLabel * Form::*>(slot);
  const bool staticText = std::holds_alternative<TStaticText * Form::*>(slot);
  const bool bitBtn = std::holds_alternative<TBitBtn * Form::*>(slot);
  const bool button = bitBtn || std::holds_alternative<TButton * Form::*>(slot);
  if ((label || staticText) && event != nullptr) {
    return IgnoredSetting::EventOnALabel;
  }
  if (button && settings.AutoSize) {
    return IgnoredSetting::AutoSizeOnAButton;
  }
  if (label && tabOrder != NoTabStop) {
    return IgnoredSetting::TabOrderOnALabel;
  }
  if (!bitBtn && kind != bkCustom) {
    return IgnoredSetting::GlyphKindOnAPlainControl;
  }
  return IgnoredSetting::None;
}

// Not constexpr: a description row that reaches one of them does not compile, and the
// compiler's message names the setting.
void RefusedEventOnALabel();
void RefusedAutoSizeOnAButton();
void RefusedTabOrderOnALabel();
void RefusedGlyphKindOnAPlainControl();

template <class Form>
struct ControlDescription {
  // Built at compile time only, so that a setting that would do nothing is refused there.
  consteval ControlDescription(ControlSlot<Form> slot, ControlSettings settings, int tabOrder,
                               FormHandler<Form> event, TBitBtnKind kind)
      : Slot(slot), Settings(settings), TabOrder(tabOrder), Event(event), Kind(kind) {
    switch (IgnoredSettingOf(slot, settings, tabOrder, event, kind)) {
      case IgnoredSetting::None:
        break;
      case IgnoredSetting::EventOnALabel:
        RefusedEventOnALabel();
        break;
      case IgnoredSetting::AutoSizeOnAButton:
        RefusedAutoSizeOnAButton();
        break;
      case IgnoredSetting::TabOrderOnALabel:
        RefusedTabOrderOnALabel();
        break;
      case IgnoredSetting::GlyphKindOnAPlainControl:
        RefusedGlyphKindOnAPlainControl();
        break;
    }
  }

  ControlSlot<Form> Slot;  // the form's member that receives the control; gives its class
  ControlSettings Settings;
  int TabOrder;
  FormHandler<Form> Event;  // OnClick of a button, OnChange of an edit field
  TBitBtnKind Kind;
};

template <class Form>
struct FormDescription {
  std::string_view Caption;
  int Left;
  int Top;
  int Width;  // outer size, frame and title bar included
  int Height;
  TColor Color;
  TFont Font;  // the reference for scaling to the screen's text height
  int PixelsPerInch;
  FormHandler<Form> OnCreate;
  std::span<const ControlDescription<Form>> Controls;
};
