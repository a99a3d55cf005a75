#include "WebForm.h"

#include <string>

#include "Page.h"
#include "Style.h"
#include "WebControl.h"

namespace {

WebForm* current = nullptr;

// What screen readers call the frame's close box, as the desktops' title bars name theirs.
constexpr char CloseBoxName[] = "Закрыть";

}  // namespace

WebForm::WebForm(const FormLook& look, FormEvents& events) : scale_(look.Scale), events_(events) {
  biocompat_page_form(std::string(look.Caption).c_str(), CloseBoxName, look.Outer.Width,
                      look.Outer.Height, CssColour(look.Color).c_str());
  current = this;
}

WebForm::~WebForm() {
  if (current == this) {
    current = nullptr;
  }
  biocompat_page_remove_form();
}

WebForm* WebForm::Current() {
  return current;
}

void WebForm::Show() {
  biocompat_page_show_form();
  events_.Activated();
}

std::unique_ptr<ControlPeer> WebForm::CreateControl(const ControlLook& look,
                                                    ControlEvents& events) {
  return std::make_unique<WebControl>(look, scale_, events);
}

ControlPeer* WebForm::Focused() const {
  return WebControl::FromId(biocompat_page_focused());
}

void WebForm::Close() {
  events_.Closed();
}
