#pragma once

#include "TFont.h"

// The pixel size that a designed font is drawn at: a character height as it is; a cell height
// (a line's full height) as the character height whose line is that tall, from the height of a
// line of the face per pixel of its size, as the back end measures it. A font without a
// height takes the toolkit's usual 16 pixels.
int CharacterPixels(const TFont& font, double lineHeightPerPixel);

// The size at which a back end measures a face's lines for CharacterPixels.
inline constexpr int LineHeightProbePixels = 100;
