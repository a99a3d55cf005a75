#pragma once

class QWidget;

// Waits, for at most a second, until the compositor has answered the window's last frame, so
// that the window can be hidden. Qt 6.4's Wayland client frees that answer on its own thread
// as it arrives; a window hidden at that moment has it freed a second time, from the main
// thread, and libwayland-client ends the program with an assertion. Elsewhere, and for a
// window not shown, it returns at once.
void WaitForPendingFrame(QWidget& window);
