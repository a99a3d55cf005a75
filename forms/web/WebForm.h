#pragma once

#include "shared/FormPeer.h"

// The form's frame in the page: a title bar with the caption and a close box over the client
// area that holds the controls. The page reports the keys pressed in it, its close box, and
// the clicks and inputs of its controls.
class WebForm : public FormPeer {
 public:
  WebForm(const FormLook& look, FormEvents& events);
  ~WebForm() override;

  // The one in the page; null when there is none.
  static WebForm* Current();

  FormEvents& Events() const { return events_; }
  // Shows the frame, which the page then activates.
  void Show();

 private:
  std::unique_ptr<ControlPeer> CreateControl(const ControlLook& look,
                                             ControlEvents& events) override;
  void FinishLoading() override {}
  ControlPeer* Focused() const override;
  void Close() override;

  double scale_;
  FormEvents& events_;
};
