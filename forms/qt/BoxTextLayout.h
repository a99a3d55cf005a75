#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include "shared/BoxText.h"

// The box's text broken into lines for a text area of at most the given size: lines break at
// word boundaries, and inside a word too long for a line. If the whole does not fit, the
// middle part is shortened in its middle with an ellipsis, keeping its start and its end; the
// parts around it are never cut. Line breaks are line separators (U+2028), which do not end
// the paragraph, so the direction isolates hold across lines.
QString FittedBoxText(const BoxText& text, const QFont& font, QSize room);
