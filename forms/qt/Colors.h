#pragma once

#include <QColor>

#include "TColor.h"

// The concrete colour of each named colour, system colours after a classic light scheme.
QColor ToQColor(TColor color);
