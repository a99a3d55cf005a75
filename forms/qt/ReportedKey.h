#pragma once

#include <QKeyEvent>

#include "shared/KeyEvent.h"

// A key as Qt delivers it, as the layer wants to be told of it. Qt gives Shift+Tab as a key of
// its own, Backtab; both Enter keys are Enter.
KeyEvent ReportedKey(const QKeyEvent& key);
