/*
 * Stands in for a toolkit: it records in public fields what the layer asks for, and passes what a
 * test does as the user to the layer's event interfaces. The back end makes forms and a form makes
 * controls; the caller owns each one, while a plain pointer to it goes into its maker's list. The
 * destructors take that pointer out again, so a control must be freed before its form, and a form
 * before its back end.
 */
#include "NullBackEnd.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "shared/TextCharacters.h"

namespace {

class NullApplication : public ApplicationPeer {
 public:
  explicit NullApplication(NullBackEnd& backEnd) : backEnd_(backEnd) {}

 private:
  // Returns at once, as there is no loop to wait in; a test raises the events itself.
  void Run(FormPeer&) override { ++backEnd_.Runs; }
  void Terminate() override { ++backEnd_.Terminations; }

  NullBackEnd& backEnd_;
};

}  // namespace

NullControl::NullControl(NullForm& form, const ControlLook& look, ControlEvents& events)
    : Kind(look.Kind),
      Name(look.Name),
      Font(look.Font),
      TextColor(look.TextColor),
      Color(look.Color),
      Padding(look.Padding),
      Glyph(look.Glyph),
      Traits(look.Traits),
      AccessibleName(look.AccessibleName),
      Place(look.Place),
      Content(look.Text),
      form_(form),
      events_(events) {}

NullControl::~NullControl() {
  std::erase(form_.Controls, this);
  // Focused would otherwise hand out a pointer to a freed control.
  if (form_.FocusedControl == this) {
    form_.FocusedControl = nullptr;
  }
}

void NullControl::Type(std::string_view text) {
  // Set before the report, so that a handler asking for Text gets the new content.
  Content = text;
  SelectedAll = false;
  events_.TextEdited();
}

TextSize NullControl::Measure(const TFont& font, std::string_view text) {
  const int height = std::abs(font.Height);
  // There is one boundary more than characters. Three characters at a font height of -13 measure 3
  // * 13 / 2 = 19 wide and 13 high.
  const auto characters = static_cast<int>(CharacterBoundaries(text).size()) - 1;
  return {characters * height / 2, height};
}

// Unlike Type, this raises no TextEdited.
void NullControl::SetText(std::string_view text) {
  Content = text;
  SelectedAll = false;
}

void NullControl::Focus(bool selectAll) {
  form_.FocusedControl = this;
  SelectedAll = selectAll;
}

void NullControl::Announce(std::string_view announcement) {
  Announcements.emplace_back(announcement);
}

void NullControl::Unannounce() {
  Announcements.emplace_back();
}

NullForm::NullForm(NullBackEnd& backEnd, const FormLook& look, FormEvents& events)
    : Caption(look.Caption),
      Outer(look.Outer),
      Scale(look.Scale),
      backEnd_(backEnd),
      events_(events) {}

NullForm::~NullForm() {
  std::erase(backEnd_.Forms, this);
}

NullControl& NullForm::Named(std::string_view name) const {
  const auto found = std::find_if(Controls.begin(), Controls.end(),
                                  [name](const NullControl* c) { return c->Name == name; });
  if (found == Controls.end()) {
    throw std::invalid_argument("no control named " + std::string(name));
  }
  return **found;
}

void NullForm::Deactivate() {
  // Reported while FocusedControl is still set, so the layer can still ask which control had the
  // focus.
  events_.Deactivated();
  FocusedControl = nullptr;
}

std::unique_ptr<ControlPeer> NullForm::CreateControl(const ControlLook& look,
                                                     ControlEvents& events) {
  auto control = std::make_unique<NullControl>(*this, look, events);
  Controls.push_back(control.get());
  return control;
}

// CloseBox ends here too, so the user's closing is counted and reported just like the layer's.
void NullForm::Close() {
  ++Closings;
  events_.Closed();
}

std::unique_ptr<ApplicationPeer> NullBackEnd::StartApplication(std::string_view,
                                                               const ApplicationResources&) {
  return std::make_unique<NullApplication>(*this);
}

int NullBackEnd::TextHeight(const TFont& font, std::string_view) const {
  return NullControl::Measure(font, "").Height;
}

std::unique_ptr<FormPeer> NullBackEnd::CreateForm(const FormLook& look, FormEvents& events) {
  auto form = std::make_unique<NullForm>(*this, look, events);
  Forms.push_back(form.get());
  return form;
}
