#include "AccessibleControl.h"

#include <new>

#include "AccessibleElement.h"
#include "MsaaRoles.h"

AccessibleControl::AccessibleControl(HWND window)
    : AccessibleObject(StandardClientObject(window)), window_(window) {}

HRESULT AccessibleControl::get_accName(VARIANT child, BSTR* name) {
  const AccessibleElement* peer = AccessibleElementOf(window_);
  if (!IsSelf(child) || peer == nullptr) {
    return AccessibleObject::get_accName(child, name);
  }
  return Text(peer->AccessibleName(), name);
}

HRESULT AccessibleControl::get_accRole(VARIANT child, VARIANT* role) {
  const AccessibleElement* peer = AccessibleElementOf(window_);
  if (!IsSelf(child) || peer == nullptr) {
    return AccessibleObject::get_accRole(child, role);
  }
  return Number(MsaaRole(peer->Traits().Role), role);
}

HRESULT AccessibleControl::get_accState(VARIANT child, VARIANT* state) {
  const AccessibleElement* peer = AccessibleElementOf(window_);
  const HRESULT standard = AccessibleObject::get_accState(child, state);
  if (!IsSelf(child) || peer == nullptr || FAILED(standard) || state->vt != VT_I4) {
    return standard;
  }
  state->lVal = MsaaState(peer->Traits(), state->lVal);
  return S_OK;
}

namespace {

LRESULT CALLBACK AnsweringProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT &&
      AccessibleElementOf(window) != nullptr) {
    // A reader's question may come in the middle of any message; nothing here may throw.
    if (auto* object = new (std::nothrow) AccessibleControl(window)) {
      return object->Answer(wParam);
    }
  }
  // Everything else as the window's class answers it. Not the common controls' subclassing:
  // under Wine it looks up a window property, a call to the server, for every message.
  const auto classProcedure = reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC));
  return CallWindowProcW(classProcedure, window, message, wParam, lParam);
}

}  // namespace

void AnswerScreenReaders(HWND window) {
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AnsweringProcedure));
}
