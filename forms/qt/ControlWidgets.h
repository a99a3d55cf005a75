#pragma once

#include "shared/ControlPeer.h"

class QWidget;

// The widget that draws a control of the look's kind on the client widget, as the look says:
// placed, in its font and colours, with its text and the accessible traits it is given. scale:
// the form's layout's to the screen.
QWidget* NewControlWidget(const ControlLook& look, QWidget* client, double scale);
