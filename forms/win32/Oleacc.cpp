/*
 * Looks up the accessibility and COM functions by name at run time, once, and keeps them in a
 * table that callers reach through Oleacc(). The libraries are not released here, so the pointers
 * stay valid.
 */
#include "Oleacc.h"

#include <string>

namespace {

// A module that failed to load leaves the entry at its null default, and a missing export sets it
// to null, so callers test each entry before use.
template <class Function>
void Load(Function& entry, HMODULE module, const char* name) {
  if (module != nullptr) {
    // The system's own signature, as declared by its header.
    entry = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  }
}

OleaccEntryPoints Loaded() {
  OleaccEntryPoints entries;
  HMODULE ole32 = LoadLibraryW(L"ole32.dll");
  Load(entries.CoInitializeEx, ole32, "CoInitializeEx");
  // Marshalling the answers to another process needs COM on this thread.
  if (entries.CoInitializeEx != nullptr) {
    entries.CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  }
  HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
  Load(entries.CreateStdAccessibleObject, oleacc, "CreateStdAccessibleObject");
  Load(entries.LresultFromObject, oleacc, "LresultFromObject");
  Load(entries.AccessibleObjectFromWindow, oleacc, "AccessibleObjectFromWindow");
  Load(entries.SysAllocString, LoadLibraryW(L"oleaut32.dll"), "SysAllocString");
  return entries;
}

}  // namespace

const OleaccEntryPoints& Oleacc() {
  // Initialised on the first call only, which also sets up COM on the calling thread.
  static const OleaccEntryPoints entries = Loaded();
  return entries;
}

BSTR AllocatedString(const std::wstring& text) {
  // Copies up to the first null character.
  return Oleacc().SysAllocString != nullptr ? Oleacc().SysAllocString(text.c_str()) : nullptr;
}
