#include "WindowClass.h"

bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon, HICON smallIcon) {
  WNDCLASSEXW type{};
  type.cbSize = sizeof(type);
  type.lpfnWndProc = procedure;
  type.hInstance = GetModuleHandleW(nullptr);
  type.hIcon = icon;
  type.hIconSm = smallIcon;
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.lpszClassName = name;
  return RegisterClassExW(&type) != 0;
}
