/*
 * Registers window classes under the executable's module and supplies its icon in the system's big
 * and small sizes.
 */
#include "WindowClass.h"

namespace {

HICON LoadMainIcon(int width, int height) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, width,
                                       height, LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace

bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure, bool withMainIcon) {
  // Fields left unset stay zero; with no background brush, default processing erases nothing.
  WNDCLASSEXW type{};
  type.cbSize = sizeof(type);
  type.lpfnWndProc = procedure;
  type.hInstance = GetModuleHandleW(nullptr);
  if (withMainIcon) {
    type.hIcon = MainIcon(ICON_BIG);
    type.hIconSm = MainIcon(ICON_SMALL);
  }
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.lpszClassName = name;
  return RegisterClassExW(&type) != 0;
}

HICON MainIcon(WPARAM size) {
  // The first call loads both sizes, and a failed load stays null. The handles are shared, so
  // callers must not destroy them.
  static const HICON big = LoadMainIcon(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  static const HICON small =
      LoadMainIcon(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
  return size == ICON_BIG ? big : small;
}
