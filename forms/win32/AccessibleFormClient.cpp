#include "AccessibleFormClient.h"

#include "AccessibleElement.h"
#include "MsaaRoles.h"

namespace {

VARIANT Self() {
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// The object of a control's window, through its own answer to WM_GETOBJECT.
IAccessible* WindowObject(const AccessibleElement& control) {
  void* object = nullptr;
  if (control.Window() == nullptr || Oleacc().AccessibleObjectFromWindow == nullptr ||
      FAILED(Oleacc().AccessibleObjectFromWindow(control.Window(), OBJID_CLIENT,
                                                 __uuidof(IAccessible), &object))) {
    return nullptr;
  }
  return static_cast<IAccessible*>(object);
}

// Asks a windowed control's own object about itself.
template <class Question>
HRESULT AskWindowObject(const AccessibleElement& control, Question question) {
  IAccessible* object = WindowObject(control);
  if (object == nullptr) {
    return E_FAIL;
  }
  const HRESULT answer = question(*object, Self());
  object->Release();
  return answer;
}

}  // namespace

AccessibleFormClient::AccessibleFormClient(HWND form)
    : AccessibleObject(StandardClientObject(form)), form_(form) {}

const AccessibleElement* AccessibleFormClient::ChildAt(const VARIANT& child) const {
  const AccessibleElements* form = AccessibleElementsOf(form_);
  if (form == nullptr || child.vt != VT_I4 || child.lVal < 1) {
    return nullptr;
  }
  return form->ElementAt(static_cast<std::size_t>(child.lVal - 1));
}

HRESULT AccessibleFormClient::ChildVariant(long index, VARIANT* answer) const {
  VARIANT child;
  child.vt = VT_I4;
  child.lVal = index;
  const AccessibleElement* control = ChildAt(child);
  if (control == nullptr) {
    answer->vt = VT_EMPTY;
    return S_FALSE;
  }
  if (control->DrawnByForm()) {
    return Number(index, answer);
  }
  IAccessible* object = WindowObject(*control);
  if (object == nullptr) {
    answer->vt = VT_EMPTY;
    return S_FALSE;
  }
  answer->vt = VT_DISPATCH;
  answer->pdispVal = object;
  return S_OK;
}

HRESULT AccessibleFormClient::get_accChildCount(long* count) {
  const AccessibleElements* form = AccessibleElementsOf(form_);
  if (count == nullptr) {
    return E_INVALIDARG;
  }
  *count = form != nullptr ? static_cast<long>(form->ElementCount()) : 0;
  return S_OK;
}

HRESULT AccessibleFormClient::get_accChild(VARIANT child, IDispatch** object) {
  if (object == nullptr) {
    return E_INVALIDARG;
  }
  *object = nullptr;
  const AccessibleElement* control = ChildAt(child);
  if (control == nullptr) {
    return E_INVALIDARG;
  }
  if (control->DrawnByForm()) {
    return S_FALSE;  // a simple element: asked through this object with its id
  }
  *object = WindowObject(*control);
  return *object != nullptr ? S_OK : S_FALSE;
}

HRESULT AccessibleFormClient::get_accName(VARIANT child, BSTR* name) {
  const AccessibleElement* control = ChildAt(child);
  if (control == nullptr) {
    return AccessibleObject::get_accName(child, name);
  }
  return Text(control->AccessibleName(), name);
}

HRESULT AccessibleFormClient::get_accValue(VARIANT child, BSTR* value) {
  const AccessibleElement* control = ChildAt(child);
  if (control == nullptr) {
    return AccessibleObject::get_accValue(child, value);
  }
  if (!control->DrawnByForm()) {
    return AskWindowObject(*control, [value](IAccessible& object, VARIANT self) {
      return object.get_accValue(self, value);
    });
  }
  *value = nullptr;
  return S_FALSE;  // a label has no value besides its name
}

HRESULT AccessibleFormClient::get_accRole(VARIANT child, VARIANT* role) {
  const AccessibleElement* control = ChildAt(child);
  if (control == nullptr) {
    return AccessibleObject::get_accRole(child, role);
  }
  return Number(MsaaRole(control->Traits().Role), role);
}

HRESULT AccessibleFormClient::get_accState(VARIANT child, VARIANT* state) {
  const AccessibleElement* control = ChildAt(child);
  if (control == nullptr) {
    return AccessibleObject::get_accState(child, state);
  }
  if (!control->DrawnByForm()) {
    return AskWindowObject(*control, [state](IAccessible& object, VARIANT self) {
      return object.get_accState(self, state);
    });
  }
  return Number(MsaaState(control->Traits(), control->Shown() ? 0 : STATE_SYSTEM_INVISIBLE), state);
}

HRESULT AccessibleFormClient::get_accFocus(VARIANT* child) {
  const AccessibleElements* form = AccessibleElementsOf(form_);
  const long focused = form != nullptr ? form->FocusedChild() : 0;
  if (child == nullptr || focused == 0) {
    return AccessibleObject::get_accFocus(child);
  }
  return ChildVariant(focused, child);
}

HRESULT AccessibleFormClient::accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) {
  const AccessibleElement* control = ChildAt(child);
  if (control == nullptr) {
    return AccessibleObject::accLocation(left, top, width, height, child);
  }
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
    return E_INVALIDARG;
  }
  const RECT box = control->ScreenBox();
  *left = box.left;
  *top = box.top;
  *width = box.right - box.left;
  *height = box.bottom - box.top;
  return S_OK;
}

HRESULT AccessibleFormClient::accNavigate(long direction, VARIANT start, VARIANT* end) {
  const AccessibleElements* form = AccessibleElementsOf(form_);
  if (end == nullptr || form == nullptr) {
    return E_INVALIDARG;
  }
  const long count = static_cast<long>(form->ElementCount());
  long target = 0;
  if (IsSelf(start) && direction == NAVDIR_FIRSTCHILD) {
    target = 1;
  } else if (IsSelf(start) && direction == NAVDIR_LASTCHILD) {
    target = count;
  } else if (ChildAt(start) != nullptr && direction == NAVDIR_NEXT) {
    target = start.lVal + 1;
  } else if (ChildAt(start) != nullptr && direction == NAVDIR_PREVIOUS) {
    target = start.lVal - 1;
  } else if (IsSelf(start)) {
    return AccessibleObject::accNavigate(direction, start, end);
  } else {
    end->vt = VT_EMPTY;
    return S_FALSE;
  }
  return ChildVariant(target, end);
}

HRESULT AccessibleFormClient::accHitTest(long x, long y, VARIANT* child) {
  const AccessibleElements* form = AccessibleElementsOf(form_);
  if (child == nullptr || form == nullptr) {
    return E_INVALIDARG;
  }
  // A later control lies above an earlier one.
  for (std::size_t index = form->ElementCount(); index > 0; --index) {
    const AccessibleElement& control = *form->ElementAt(index - 1);
    const RECT box = control.ScreenBox();
    if (control.Shown() && PtInRect(&box, POINT{x, y}) != FALSE) {
      return ChildVariant(static_cast<long>(index), child);
    }
  }
  return AccessibleObject::accHitTest(x, y, child);
}
