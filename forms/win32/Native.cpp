#include <optional>
#include <string>

#include "MessageBoxText.h"
#include "Text.h"
#include "UnseenDirectionControls.h"
#include "Win32Form.h"
#include "shared/BoxText.h"
#include "shared/Native.h"
#include "shared/TextDirection.h"

std::string_view NativeDirectorySeparators() {
  return "\\/";
}

std::string NativeLowerCase(std::string_view text) {
  std::wstring wide = Widen(text);
  CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return Narrow(wide);
}

BoxClosing NativeBoxClosing() {
  return BoxClosing::OnReturn;
}

void ShowNativeMessageBox(const MessageBoxRequest& request) {
  // Owned by the main form while it is on screen, so that it takes no input meanwhile and is
  // active again afterwards; otherwise the box holds up every window of the program.
  const Win32Form* main = Win32Form::Main();
  HWND owner =
      main != nullptr && IsWindowVisible(main->Handle()) != FALSE ? main->Handle() : nullptr;
  UINT style = MB_OK | (owner == nullptr ? MB_TASKMODAL : 0);
  if (request.Icon == MessageBoxIcon::Stop) {
    style |= MB_ICONSTOP;
  }
  const BoxText text = BoxTextOf(request);
  std::optional<UnseenDirectionControls> unseen;
  if (HoldsDirectionControl(text.Before + text.Middle + text.After)) {
    unseen.emplace();
  }
  HWND active = GetActiveWindow();
  MessageBoxW(owner, FittedMessageBoxText(text, owner).c_str(), Widen(request.Caption).c_str(),
              style);
  // The system gives the activation back to the owner, but a window manager may take it
  // elsewhere first (under Wine): ask for it again.
  if (active != nullptr && IsWindowVisible(active) != FALSE) {
    SetForegroundWindow(active);
  }
}
