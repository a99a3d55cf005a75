#pragma once

#include "AccessibleObject.h"

// A control's window as screen readers see it: the system's standard object, with the role,
// name and states that the form's description gives the control.
class AccessibleControl final : public AccessibleObject {
 public:
  explicit AccessibleControl(HWND window);

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;

 private:
  HWND window_;
};

// Makes the control's window answer screen readers with an AccessibleControl.
void AnswerScreenReaders(HWND window);
