/*
 * Translates a Qt key event into the layer's own, keeping apart only the keys that KeyOf names; a
 * letter, for example, arrives as Other with its modifiers.
 */
#include "ReportedKey.h"

namespace {

KeyEvent::Key KeyOf(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return KeyEvent::Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyEvent::Key::Enter;
    case Qt::Key_Space:
      return KeyEvent::Key::Space;
    case Qt::Key_Escape:
      return KeyEvent::Key::Escape;
    default:
      return KeyEvent::Key::Other;
  }
}

}  // namespace

KeyEvent ReportedKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  KeyEvent reported;
  reported.Pressed = KeyOf(key.key());
  // Any event type but KeyPress counts as the key going up.
  reported.Down = key.type() == QEvent::KeyPress;
  reported.AutoRepeat = key.isAutoRepeat();
  // Backtab implies Shift even if the modifier is not set, so Shift+Tab always becomes Tab with
  // Shift true.
  reported.Shift = (modifiers & Qt::ShiftModifier) != 0 || key.key() == Qt::Key_Backtab;
  reported.Control = (modifiers & Qt::ControlModifier) != 0;
  reported.Alt = (modifiers & Qt::AltModifier) != 0;
  reported.Meta = (modifiers & Qt::MetaModifier) != 0;
  return reported;
}
