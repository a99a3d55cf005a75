#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "EventDispatch.h"
#include "FormDescription.h"
#include "TObject.h"
#include "shared/FormPeer.h"
#include "shared/NarrowArrangement.h"

// A top-level window built from its form description. Controls sit at fixed client-area
// positions; scroll bars appear when the client area is smaller than the controls. The form
// decides what the keys do and where the focus goes; its back end only reports them.
class TForm : public TObject, private FormEvents {
 public:
  ~TForm() override;

  // Closes the window; closing the main form ends the application.
  void Close();

  // The control with the keyboard focus; null when none of the form's has it.
  TControl* ActiveControl() const;

  // The back end's native window.
  FormPeer& Peer() const { return *peer_; }

 protected:
  TForm();

  // Builds the window and its controls, binds the events, then runs OnCreate. Called once from
  // the derived form's constructor.
  template <class Form>
  void Load(Form& self, const FormDescription<Form>& description);

 private:
  struct WindowSettings {
    std::string_view Caption;
    int Left;
    int Top;
    int Width;
    int Height;
    TColor Color;
    TFont Font;
    int PixelsPerInch;
  };

  template <class Member>
  struct SlotTarget;
  template <class Control, class Form>
  struct SlotTarget<Control * Form::*> {
    using Type = Control;
  };

  template <class Control>
  static constexpr ControlKind KindOf() {
    if constexpr (std::is_same_v<Control, TStaticText>) {
      return ControlKind::StaticText;
    } else if constexpr (std::is_base_of_v<TLabel, Control>) {
      return ControlKind::Label;
    } else if constexpr (std::is_same_v<Control, TEdit>) {
      return ControlKind::Edit;
    } else if constexpr (std::is_same_v<Control, TBitBtn>) {
      return ControlKind::BitBtn;
    } else {
      return ControlKind::Button;
    }
  }

  // A form's handler as an event; empty without one.
  template <class Form>
  static TNotifyEvent Bound(Form& self, FormHandler<Form> handler) {
    if (handler == nullptr) {
      return {};
    }
    return [&self, handler](TObject* sender) { (self.*handler)(sender); };
  }

  void BuildWindow(const WindowSettings& settings);
  // A row's settings scaled to the screen, and whether screen readers announce the control.
  ControlSettings Prepared(const ControlSettings& designed,
                           std::span<const Announcement> announcements) const;
  // Makes a control of its kind, gives an edit field its OnChange or a button its OnClick,
  // and gives it its place in the form's tab order unless it is a label or a static text.
  TControl& AddControl(ControlKind kind, const ControlSettings& settings, int tabOrder,
                       TBitBtnKind glyph, TNotifyEvent event);
  void FinishLoading(std::span<const Announcement> announcements);
  TControl* ControlNamed(std::string_view name) const;
  TControl* ControlOf(const ControlPeer* peer) const;

  // What the back end reports.
  bool KeyReported(const KeyEvent& key) override;
  void Activated() override;
  void Deactivated() override;
  void Closed() override;

  // Keys and focus
  bool ClickKey(const KeyEvent& key);
  void ReleaseHeldButton();
  void MoveFocus(bool forward);
  void FocusFirstTabStop();
  void Focus(TControl& control, bool fromKeyboard);

  double scale_ = 1.0;
  std::unique_ptr<FormPeer> peer_;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::vector<std::pair<int, TControl*>> tabOrders_;
  std::vector<TControl*> tabStops_;
  bool activatedOnce_ = false;
  bool closed_ = false;
  // Freeing the controls: a toolkit may still report the focus going elsewhere meanwhile.
  bool freeing_ = false;
  TControl* lastFocus_ = nullptr;
  // The button that a key clicked and that looks pressed while the key is held.
  TButton* heldButton_ = nullptr;
  KeyEvent::Key heldKey_ = KeyEvent::Key::Other;
};

template <class Form>
void TForm::Load(Form& self, const FormDescription<Form>& description) {
  BuildWindow({description.Caption, description.Left, description.Top, description.Width,
               description.Height, description.Color, description.Font, description.PixelsPerInch});

  std::vector<DesignedControl> designed;
  for (const ControlDescription<Form>& row : description.Controls) {
    const ControlKind kind = std::visit(
        [](auto slot) { return KindOf<typename SlotTarget<decltype(slot)>::Type>(); }, row.Slot);
    designed.push_back(
        {kind, {row.Settings.Left, row.Settings.Top, row.Settings.Width, row.Settings.Height}});
  }
  const std::vector<NarrowPlace> narrow = NarrowArrangement(designed);

  for (std::size_t index = 0; index < description.Controls.size(); ++index) {
    const ControlDescription<Form>& row = description.Controls[index];
    ControlSettings settings = Prepared(row.Settings, description.Announcements);
    settings.Narrow = narrow[index];
    TControl& control =
        AddControl(designed[index].Kind, settings, row.TabOrder, row.Kind, Bound(self, row.Event));
    std::visit(
        [&](auto slot) {
          self.*slot = static_cast<typename SlotTarget<decltype(slot)>::Type*>(&control);
        },
        row.Slot);
  }
  FinishLoading(description.Announcements);

  if (description.OnCreate != nullptr) {
    DispatchEvent(self, "OnCreate", Bound(self, description.OnCreate));
  }
}
