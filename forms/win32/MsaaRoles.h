#pragma once

#include "Oleacc.h"
#include "shared/AccessibleDescription.h"

// The description's roles and states in MSAA's terms.
LONG MsaaRole(AccessibleRole role);
// The states the system gives a control's window, with those of its kind: a label is read-only
// and never focusable, whatever its window class would suggest.
LONG MsaaState(const AccessibleTraits& traits, LONG windowState);
