#include <cstdlib>
#include <string>

#include "Page.h"
#include "shared/BoxText.h"
#include "shared/Native.h"

std::string_view NativeDirectorySeparators() {
  return "/";
}

std::string NativeLowerCase(std::string_view text) {
  char* lower = biocompat_page_lower_case(std::string(text).c_str());
  std::string result(lower);
  std::free(lower);
  return result;
}

// The box is modal in the page and this returns at once: nothing in a handler follows a box,
// and keys typed meanwhile reach the box, then the form, in order.
void ShowNativeMessageBox(const MessageBoxRequest& request) {
  const BoxText text = BoxTextOf(request);
  const std::string whole = text.Before + text.Middle + text.After;
  biocompat_page_box(request.Caption.c_str(), whole.c_str(),
                     request.Icon == MessageBoxIcon::Stop ? 1 : 0);
}
