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

  // Labels and static texts take no focus; their tab order only holds a place.
  template <class Control>
  static constexpr bool IsTabStop =
      std::is_same_v<Control, TEdit> || std::is_base_of_v<TButton, Control>;

  void BuildWindow(const WindowSettings& settings);
  // A row's settings scaled to the screen, and whether screen readers announce the control.
  ControlSettings Prepared(const ControlSettings& designed,
                           std::span<const Announcement> announcements) const;
  void Adopt(std::unique_ptr<TControl> control, int tabOrder);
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

  std::size_t index = 0;
  for (const ControlDescription<Form>& row : description.Controls) {
    std::visit(
        [&](auto slot) {
          using Control = typename SlotTarget<decltype(slot)>::Type;
          ControlSettings settings = Prepared(row.Settings, description.Announcements);
          settings.Narrow = narrow[index];
          std::unique_ptr<Control> control;
          if constexpr (std::is_same_v<Control, TBitBtn>) {
            control = std::make_unique<Control>(*peer_, settings, row.Kind);
          } else {
            control = std::make_unique<Control>(*peer_, settings);
          }
          Control* created = control.get();
          self.*slot = created;
          Adopt(std::move(control), IsTabStop<Control> ? row.TabOrder : NoTabStop);

          const FormHandler<Form> handler = row.Event;
          if (handler == nullptr) {
            return;
          }
          // Bound once the control holds its designed text, which so raises no change event.
          // The description cannot give an event to a label or a static text.
          TNotifyEvent event = [&self, handler](TObject* sender) { (self.*handler)(sender); };
          if constexpr (std::is_same_v<Control, TEdit>) {
            created->OnChange = std::move(event);
          } else if constexpr (std::is_base_of_v<TButton, Control>) {
            created->OnClick = std::move(event);
          }
        },
        row.Slot);
    ++index;
  }
  FinishLoading(description.Announcements);

  if (description.OnCreate != nullptr) {
    DispatchEvent(self, "OnCreate", [&self, onCreate = description.OnCreate](TObject* sender) {
      (self.*onCreate)(sender);
    });
  }
}
