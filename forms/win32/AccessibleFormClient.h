#pragma once

#include "AccessibleObject.h"

class AccessibleElement;

// A form's client area as screen readers see it: its children are the controls in the order
// they were placed, each windowed one as its window's object and each one the form draws
// itself as a simple element of the form, numbered from 1 in the same order.
class AccessibleFormClient final : public AccessibleObject {
 public:
  explicit AccessibleFormClient(HWND form);

  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;

 private:
  // The control a child id stands for, if any.
  const AccessibleElement* ChildAt(const VARIANT& child) const;
  // A child as readers expect it: a windowed control's object, or the element's id.
  HRESULT ChildVariant(long index, VARIANT* answer) const;

  HWND form_;
};
