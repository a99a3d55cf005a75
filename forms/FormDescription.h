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

template <class Form>
struct ControlDescription {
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
