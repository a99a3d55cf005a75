#include "TForm.h"

#include <algorithm>

#include "shared/Scaling.h"

ControlSettings TForm::Scaled(const ControlSettings& designed) const {
  return ScaledSettings(designed, scale_);
}

void TForm::Adopt(std::unique_ptr<TControl> control, int tabOrder) {
  Place(*control);
  if (tabOrder != NoTabStop) {
    tabOrders_.emplace_back(tabOrder, control.get());
  }
  controls_.push_back(std::move(control));
}

void TForm::FinishLoading() {
  std::stable_sort(tabOrders_.begin(), tabOrders_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TControl*> tabStops;
  for (const auto& [order, control] : tabOrders_) {
    tabStops.push_back(control);
  }
  UseTabStops(std::move(tabStops));
}
