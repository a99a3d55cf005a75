/*
 * Owns a form's controls and connects them once they are loaded. Adopt places a control and notes
 * its tab order; FinishLoading turns the notes into tab stops, so it has to follow the last Adopt.
 */
#include "TForm.h"

#include <algorithm>

#include "TApplication.h"
#include "shared/Scaling.h"

void TForm::WindowClosed() {
  if (Application->MainForm() == this) {
    Application->Terminate();
  }
}

ControlSettings TForm::Scaled(const ControlSettings& designed) const {
  return ScaledSettings(designed, scale_);
}

void TForm::Adopt(std::unique_ptr<TControl> control, int tabOrder) {
  Place(*control);
  if (tabOrder != NoTabStop) {
    // The noted pointer stays valid when controls_ grows, since only the unique_ptr moves, not the
    // control.
    tabOrders_.emplace_back(tabOrder, control.get());
  }
  controls_.push_back(std::move(control));
}

void TForm::FinishLoading() {
  // Stable, so controls with equal tab orders keep the order in which they were adopted.
  std::stable_sort(tabOrders_.begin(), tabOrders_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TControl*> tabStops;
  for (const auto& [order, control] : tabOrders_) {
    tabStops.push_back(control);
  }
  UseTabStops(std::move(tabStops));
}

TControl* TForm::ControlNamed(std::string_view name) const {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [name](const auto& control) { return control->Name() == name; });
  return found != controls_.end() ? found->get() : nullptr;
}

void TForm::UseAnnouncements(std::span<const Announcement> announcements) {
  for (const Announcement& announcement : announcements) {
    if (TControl* control = ControlNamed(announcement.Control)) {
      // An unknown heading name passes null here, while an unknown control name skips the
      // announcement.
      AnnounceWhenShown(*control, ControlNamed(announcement.Heading));
    }
  }
}
