#include "MessageLoop.h"

#include "Win32Form.h"

void RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    DeliverMessage(message);
  }
}

void DeliverMessage(const MSG& message) {
  Win32Form* form = Win32Form::FromWindow(message.hwnd);
  if (form != nullptr && form->ForwardKey(message)) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}
