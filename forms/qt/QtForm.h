#pragma once

#include <memory>
#include <vector>

#include "FormWindow.h"
#include "shared/FormPeer.h"

class QtControl;

// A form's side in Qt: its window, which it owns, and the controls made on it.
class QtForm : public FormPeer {
 public:
  QtForm(const FormLook& look, FormEvents& events);
  ~QtForm() override;

  FormWindow& Window() const { return *window_; }
  // How much larger the layout is on this screen than designed.
  double Scale() const { return scale_; }
  // A control of the form is gone.
  void Forget(const QtControl& control);

 private:
  std::unique_ptr<ControlPeer> CreateControl(const ControlLook& look,
                                             ControlEvents& events) override;
  void FinishLoading() override {}
  ControlPeer* Focused() const override;
  void Close() override;

  std::unique_ptr<FormWindow> window_;
  double scale_;
  std::vector<QtControl*> controls_;
};
