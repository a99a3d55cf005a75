#include <optional>

#include "Win32Form.h"

// The keys the layer decides about go to it before the control with the focus sees them.

namespace {

std::optional<KeyEvent::Key> LayersKey(WPARAM key) {
  switch (key) {
    case VK_TAB:
      return KeyEvent::Key::Tab;
    case VK_RETURN:
      return KeyEvent::Key::Enter;
    case VK_SPACE:
      return KeyEvent::Key::Space;
    case VK_ESCAPE:
      return KeyEvent::Key::Escape;
    default:
      return std::nullopt;
  }
}

bool Held(int key) {
  return GetKeyState(key) < 0;
}

}  // namespace

bool Win32Form::ForwardKey(const MSG& message) {
  // A key pressed with Alt belongs to the system (Alt+Space opens the window menu); its
  // release still goes to the layer, which may hold a button down until then.
  const bool down = message.message == WM_KEYDOWN;
  if (!down && message.message != WM_KEYUP && message.message != WM_SYSKEYUP) {
    return false;
  }
  const std::optional<KeyEvent::Key> key = LayersKey(message.wParam);
  if (!key) {
    return false;
  }
  KeyEvent event;
  event.Pressed = *key;
  event.Down = down;
  // Bit 30: the key was down already, one of the system's repeats.
  event.AutoRepeat = down && (message.lParam & (1 << 30)) != 0;
  event.Shift = Held(VK_SHIFT);
  event.Control = Held(VK_CONTROL);
  event.Alt = Held(VK_MENU);
  event.Meta = Held(VK_LWIN) || Held(VK_RWIN);
  forwardingKey_ = true;
  const bool used = events_.KeyReported(event);
  forwardingKey_ = false;
  return used;
}
