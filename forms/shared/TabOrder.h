#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

// The tab stop that Tab (forward) or Shift+Tab (backward) moves the focus to from current,
// skipping those that cannot take it and wrapping at either end. From outside the tab stops,
// Tab goes to the first and Shift+Tab to the last that can. Null when none can.
template <class Control, class CanTakeFocus>
Control* NextTabStop(std::span<Control* const> tabStops, const Control* current, bool forward,
                     CanTakeFocus canTakeFocus) {
  const auto count = static_cast<std::ptrdiff_t>(tabStops.size());
  const auto found = std::find(tabStops.begin(), tabStops.end(), current);
  std::ptrdiff_t index =
      found == tabStops.end() ? (forward ? -1 : count) : found - tabStops.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    index = ((forward ? index + 1 : index - 1) % count + count) % count;
    Control* candidate = tabStops[static_cast<std::size_t>(index)];
    if (canTakeFocus(candidate)) {
      return candidate;
    }
  }
  return nullptr;
}

// The first tab stop that can take the focus, as on the form's first activation.
template <class Control, class CanTakeFocus>
Control* FirstTabStop(std::span<Control* const> tabStops, CanTakeFocus canTakeFocus) {
  return NextTabStop(tabStops, static_cast<const Control*>(nullptr), true, canTakeFocus);
}
