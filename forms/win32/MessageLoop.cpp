/*
 * Pumps the thread's messages until GetMessageW returns 0 for WM_QUIT or -1 for an error.
 */
#include "MessageLoop.h"

#include "Peers.h"

void RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    DeliverMessage(message);
  }
}

void DeliverMessage(const MSG& message) {
  FormPeer* form = FormPeer::FromWindow(message.hwnd);
  if (form != nullptr && form->HandleKey(message)) {
    return;
  }
  // Keys the form used up never get here, so they produce no WM_CHAR.
  TranslateMessage(&message);
  DispatchMessageW(&message);
}
