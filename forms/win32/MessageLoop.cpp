#include "MessageLoop.h"

#include "Peers.h"

namespace {

void Deliver(const MSG& message) {
  FormPeer* form = FormPeer::FromWindow(message.hwnd);
  if (form != nullptr && form->HandleKey(message)) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

void RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    Deliver(message);
  }
}

void ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for the loop that runs the application.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Deliver(message);
  }
}
