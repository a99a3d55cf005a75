#pragma once

// A key as a back end reports it to the layer, which decides what it does.
struct KeyEvent {
  enum class Key { Tab, Enter, Space, Escape, Other };

  Key Pressed = Key::Other;
  // False for the key's release.
  bool Down = true;
  // One of the system's repeats while the key is held.
  bool AutoRepeat = false;
  bool Shift = false;
  bool Control = false;
  bool Alt = false;
  bool Meta = false;
};
