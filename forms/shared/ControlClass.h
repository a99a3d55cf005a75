#pragma once

#include "TButton.h"
#include "TLabel.h"

// A control as the class of its kind, or null if it is of another kind. Each class gives its
// controls their kind, so the kind tells the class without dynamic_cast: the page's program is
// built without run-time type information, which is 1 KB of its download.
inline TButton* AsButton(TControl* control) {
  const bool button = control != nullptr && (control->Kind() == ControlKind::Button ||
                                             control->Kind() == ControlKind::BitBtn);
  return button ? static_cast<TButton*>(control) : nullptr;
}

inline TLabel* AsLabel(TControl* control) {
  const bool label = control != nullptr && (control->Kind() == ControlKind::Label ||
                                            control->Kind() == ControlKind::StaticText);
  return label ? static_cast<TLabel*>(control) : nullptr;
}
