/*
 * Maps the shared accessibility description to MSAA constants, adjusting the state bits passed in
 * rather than building them anew.
 */
#include "MsaaRoles.h"

LONG MsaaRole(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::StaticText:
      return ROLE_SYSTEM_STATICTEXT;
    case AccessibleRole::EditableText:
      return ROLE_SYSTEM_TEXT;
    case AccessibleRole::PushButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::Alert:
      return ROLE_SYSTEM_ALERT;
  }
  return ROLE_SYSTEM_CLIENT;
}

LONG MsaaState(const AccessibleTraits& traits, LONG windowState) {
  LONG state = windowState;
  // Both bits go together, so that nothing is reported as focused that cannot take the focus.
  if (!traits.Focusable) {
    state &= ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
  }
  if (traits.ReadOnly) {
    state |= STATE_SYSTEM_READONLY;
  }
  return state;
}
