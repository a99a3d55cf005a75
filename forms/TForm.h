#pragma once

#include <functional>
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

  std::vector<std::function<void()>> bindings;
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
          TNotifyEvent event = [&self, handler](TObject* sender) { (self.*handler)(sender); };
          // Labels and static texts raise no events.
          if constexpr (std::is_same_v<Control, TEdit>) {
            bindings.push_back([created, event] { created->OnChange = event; });
          } else if constexpr (std::is_base_of_v<TButton, Control>) {
            bindings.push_back([created, event] { created->OnClick = event; });
          }
        },
        row.Slot);
  }
  // Bound only now, so that the designed texts raise no change events.
  for (const std::function<void()>& bind : bindings) {
    bind();
  }
  FinishLoading();

  if (description.OnCreate != nullptr) {
    DispatchEvent(self, "OnCreate",
                  [&self, onCreate = description.OnCreate] { (self.*onCreate)(&self); });
  }
}
