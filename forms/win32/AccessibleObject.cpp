/*
 * Wraps the system's standard accessible object for a window, so that a derived class needs to
 * override just the answers that differ. StandardClientObject fetches the standard object, the
 * constructor takes it over, and Answer hands the wrapper to the reader that sent WM_GETOBJECT.
 * From then on COM reference counting decides how long it lives. Questions that no derived class
 * answers are forwarded to the standard object, or fail with an error code when there is none.
 */
#include "AccessibleObject.h"

#include <string>

// Takes over the caller's reference without adding one; the destructor gives it back. Null is
// allowed and makes the forwarding methods fail with E_FAIL.
AccessibleObject::AccessibleObject(IAccessible* standard) : standard_(standard) {}

AccessibleObject::~AccessibleObject() {
  if (standard_ != nullptr) {
    standard_->Release();
  }
}

// The result is what the window procedure must return for WM_GETOBJECT; 0 means that no object is
// offered.
LRESULT AccessibleObject::Answer(WPARAM wParam) {
  const LRESULT answer = Oleacc().LresultFromObject != nullptr
                             ? Oleacc().LresultFromObject(__uuidof(IAccessible), wParam, this)
                             : 0;
  // LresultFromObject holds a reference of its own for the reader, so the creator's is given up
  // here. This may delete the object: nothing may use it after Answer, and it must have been
  // created with new.
  Release();
  return answer;
}

// The reference returned is the caller's. A missing function or a failed call gives null, which
// the constructor accepts.
IAccessible* StandardClientObject(HWND window) {
  void* standard = nullptr;
  if (Oleacc().CreateStdAccessibleObject == nullptr ||
      FAILED(Oleacc().CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                &standard))) {
    return nullptr;
  }
  return static_cast<IAccessible*>(standard);
}

// The string is newly allocated and the reader's to free, as COM has it for a BSTR handed out.
HRESULT AccessibleObject::Text(const std::wstring& text, BSTR* answer) {
  if (answer == nullptr) {
    return E_INVALIDARG;
  }
  *answer = AllocatedString(text);
  return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleObject::Number(LONG number, VARIANT* answer) {
  if (answer == nullptr) {
    return E_INVALIDARG;
  }
  // The type goes with the value: a reader looks at vt before it reads lVal.
  answer->vt = VT_I4;
  answer->lVal = number;
  return S_OK;
}

HRESULT AccessibleObject::QueryInterface(REFIID riid, void** object) {
  if (object == nullptr) {
    return E_POINTER;
  }
  // Not IEnumVARIANT: readers then count the children through this object's own answers.
  if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    // The pointer handed out carries its own reference, which the reader gives back through
    // Release.
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// Interlocked, as is Release, so that counting stays right when calls come from several threads.
ULONG AccessibleObject::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG AccessibleObject::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) {
    delete this;
  }
  // Returned from the local copy, since references_ is gone once the object has deleted itself.
  return static_cast<ULONG>(left);
}

// No type information is offered, and the three methods after this one are not implemented:
// readers call the IAccessible methods directly, not by name through IDispatch.
HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) {
    return E_INVALIDARG;
  }
  *count = 0;
  return S_OK;
}
HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) {
  return E_NOTIMPL;
}
HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}
HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
  return E_NOTIMPL;
}

// Everything else as the standard object answers it. The standard object knows no children of
// a derived object's own: for those, what a derived object does not answer is not there.
#define BIOCOMPAT_FORWARD(call) return standard_ != nullptr ? standard_->call : E_FAIL
// The child is checked first, so a child id gives DISP_E_MEMBERNOTFOUND even without a standard
// object. With CHILDID_SELF the call goes on to the standard object, or gives E_FAIL without one.
// The macro holds the return, so it has to be the last statement of its method.
#define BIOCOMPAT_FORWARD_FOR(child, call) \
  return !IsSelf(child) ? DISP_E_MEMBERNOTFOUND : standard_ != nullptr ? standard_->call : E_FAIL

// No child id comes with this question, so it is forwarded without a check, as are the child
// count, focus, selection and hit test.
HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
  BIOCOMPAT_FORWARD(get_accParent(parent));
}
HRESULT AccessibleObject::get_accChildCount(long* count) {
  BIOCOMPAT_FORWARD(get_accChildCount(count));
}
HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
  BIOCOMPAT_FORWARD_FOR(child, get_accChild(child, object));
}
HRESULT AccessibleObject::get_accName(VARIANT child, BSTR* name) {
  BIOCOMPAT_FORWARD_FOR(child, get_accName(child, name));
}
HRESULT AccessibleObject::get_accValue(VARIANT child, BSTR* value) {
  BIOCOMPAT_FORWARD_FOR(child, get_accValue(child, value));
}
HRESULT AccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
  BIOCOMPAT_FORWARD_FOR(child, get_accDescription(child, description));
}
HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
  BIOCOMPAT_FORWARD_FOR(child, get_accRole(child, role));
}
HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT* state) {
  BIOCOMPAT_FORWARD_FOR(child, get_accState(child, state));
}
HRESULT AccessibleObject::get_accHelp(VARIANT child, BSTR* help) {
  BIOCOMPAT_FORWARD_FOR(child, get_accHelp(child, help));
}
HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
  BIOCOMPAT_FORWARD_FOR(child, get_accHelpTopic(file, child, topic));
}
HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  BIOCOMPAT_FORWARD_FOR(child, get_accKeyboardShortcut(child, shortcut));
}
HRESULT AccessibleObject::get_accFocus(VARIANT* child) {
  BIOCOMPAT_FORWARD(get_accFocus(child));
}
HRESULT AccessibleObject::get_accSelection(VARIANT* children) {
  BIOCOMPAT_FORWARD(get_accSelection(children));
}
HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  BIOCOMPAT_FORWARD_FOR(child, get_accDefaultAction(child, action));
}
HRESULT AccessibleObject::accSelect(long flags, VARIANT child) {
  BIOCOMPAT_FORWARD_FOR(child, accSelect(flags, child));
}
HRESULT AccessibleObject::accLocation(long* left, long* top, long* width, long* height,
                                      VARIANT child) {
  BIOCOMPAT_FORWARD_FOR(child, accLocation(left, top, width, height, child));
}
// Here the starting point plays the part of the child: navigation from a child is for the derived
// class to answer.
HRESULT AccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end) {
  BIOCOMPAT_FORWARD_FOR(start, accNavigate(direction, start, end));
}
// A derived class that tests its own children first can fall back on this for points outside them.
HRESULT AccessibleObject::accHitTest(long x, long y, VARIANT* child) {
  BIOCOMPAT_FORWARD(accHitTest(x, y, child));
}
HRESULT AccessibleObject::accDoDefaultAction(VARIANT child) {
  BIOCOMPAT_FORWARD_FOR(child, accDoDefaultAction(child));
}
// Setting a name or value follows the same rule as reading one: for the object itself it goes to
// the standard object, for a child it is refused.
HRESULT AccessibleObject::put_accName(VARIANT child, BSTR name) {
  BIOCOMPAT_FORWARD_FOR(child, put_accName(child, name));
}
HRESULT AccessibleObject::put_accValue(VARIANT child, BSTR value) {
  BIOCOMPAT_FORWARD_FOR(child, put_accValue(child, value));
}

#undef BIOCOMPAT_FORWARD
#undef BIOCOMPAT_FORWARD_FOR
