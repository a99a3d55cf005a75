#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/BackEnd.h"

// A back end without a window system, for the behaviour tests of every build: it keeps what
// the layer asks it to show, measures text by a fixed rule, and lets a test act as the user
// would through a toolkit: keys, clicks, typing, activation, the close box.

class NullForm;

class NullControl : public ControlPeer {
 public:
  NullControl(NullForm& form, const ControlLook& look, ControlEvents& events);
  ~NullControl() override;

  // As made.
  ControlKind Kind;
  std::string Name;
  TFont Font;
  TColor TextColor;
  TColor Color;
  int Padding;
  TBitBtnKind Glyph;
  AccessibleTraits Traits;
  std::string AccessibleName;
  // As the layer last set it.
  Bounds Place;
  bool Shown = true;
  bool Enabled = true;
  std::string Content;
  bool Pressed = false;
  bool SelectedAll = false;
  // What a screen reader was told, in order: each announcement, and "" for each withdrawal.
  std::vector<std::string> Announcements;

  // The user's side.
  void Click() { events_.Clicked(); }
  // Types over the whole text.
  void Type(std::string_view text);

  // A line of text is half the font's height wide for each character, and its height high.
  static TextSize Measure(const TFont& font, std::string_view text);

 private:
  void SetBounds(const Bounds& bounds) override { Place = bounds; }
  void SetShown(bool shown) override { Shown = shown; }
  void SetEnabled(bool enabled) override { Enabled = enabled; }
  void SetText(std::string_view text) override;
  std::string Text() const override { return Content; }
  TextSize MeasureText(std::string_view text) const override { return Measure(Font, text); }
  void Focus(bool selectAll) override;
  void ShowPressed(bool pressed) override { Pressed = pressed; }
  void Announce(std::string_view announcement) override;
  void Unannounce() override;

  NullForm& form_;
  ControlEvents& events_;
};

class NullBackEnd;

class NullForm : public FormPeer {
 public:
  NullForm(NullBackEnd& backEnd, const FormLook& look, FormEvents& events);
  ~NullForm() override;

  std::string Caption;
  Bounds Outer;
  double Scale;
  bool Loaded = false;
  int Closings = 0;
  std::vector<NullControl*> Controls;
  NullControl* FocusedControl = nullptr;

  NullControl& Named(std::string_view name) const;

  // The user's side. Key returns whether the layer used the key up.
  bool Key(const KeyEvent& key) { return events_.KeyReported(key); }
  void Activate() { events_.Activated(); }
  // Another window takes the activation, and with it the keyboard.
  void Deactivate();
  void CloseBox() { Close(); }

 private:
  std::unique_ptr<ControlPeer> CreateControl(const ControlLook& look,
                                             ControlEvents& events) override;
  void FinishLoading() override { Loaded = true; }
  ControlPeer* Focused() const override { return FocusedControl; }
  void Close() override;

  NullBackEnd& backEnd_;
  FormEvents& events_;
};

class NullBackEnd : public BackEnd {
 public:
  double DotsPerInch = 96;
  std::string Path = "/usr/bin/biocompat";
  // The forms made so far, the last one last; they stay the layer's to free.
  std::vector<NullForm*> Forms;
  int Terminations = 0;
  int Runs = 0;

  NullForm& LastForm() const { return *Forms.back(); }

 private:
  friend class NullForm;

  std::string ExecutablePath() const override { return Path; }
  std::unique_ptr<ApplicationPeer> StartApplication(std::string_view title,
                                                    const ApplicationResources& resources) override;
  double ScreenDotsPerInch() const override { return DotsPerInch; }
  int TextHeight(const TFont& font, std::string_view caption) const override;
  std::unique_ptr<FormPeer> CreateForm(const FormLook& look, FormEvents& events) override;
};
