#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "EventDispatch.h"
#include "FormDescription.h"
#include "TObject.h"

class FormWindow;
class QWidget;

// A top-level window built from its form description. Controls sit at fixed client-area
// positions; scroll bars appear when the client area is smaller than the controls.
class TForm : public TObject {
 public:
  ~TForm() override;

  // Closes the window; closing the main form ends the application.
  void Close();

  QWidget* Window() const;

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

  void CreateWindow(const WindowSettings& settings);
  ControlSettings Scaled(const ControlSettings& designed) const;
  QWidget* Client() const;
  void Adopt(std::unique_ptr<TControl> control, int tabOrder);
  void FinishLoading();

  double scale_ = 1.0;
  std::unique_ptr<FormWindow> window_;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::vector<std::pair<int, QWidget*>> tabOrders_;
};

template <class Form>
void TForm::Load(Form& self, const FormDescription<Form>& description) {
  CreateWindow({description.Caption, description.Left, description.Top, description.Width,
                description.Height, description.Color, description.Font,
                description.PixelsPerInch});

  for (const ControlDescription<Form>& row : description.Controls) {
    std::visit(
        [&](auto slot) {
          using Control = typename SlotTarget<decltype(slot)>::Type;
          std::unique_ptr<Control> control;
          if constexpr (std::is_same_v<Control, TBitBtn>) {
            control = std::make_unique<Control>(Client(), Scaled(row.Settings), row.Kind);
          } else {
            control = std::make_unique<Control>(Client(), Scaled(row.Settings));
          }
          Control* created = control.get();
          self.*slot = created;
          Adopt(std::move(control), row.TabOrder);

          const FormHandler<Form> handler = row.Event;
          if (handler == nullptr) {
            return;
          }
          // Bound once the control holds its designed text, which so raises no change event.
          // Labels and static texts raise no events.
          TNotifyEvent event = [&self, handler](TObject* sender) { (self.*handler)(sender); };
          if constexpr (std::is_same_v<Control, TEdit>) {
            created->OnChange = std::move(event);
          } else if constexpr (std::is_base_of_v<TButton, Control>) {
            created->OnClick = std::move(event);
          }
        },
        row.Slot);
  }
  FinishLoading();

  if (description.OnCreate != nullptr) {
    DispatchEvent(self, "OnCreate",
                  [&self, onCreate = description.OnCreate] { (self.*onCreate)(&self); });
  }
}
