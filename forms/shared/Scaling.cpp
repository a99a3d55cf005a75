/*
 * Turns a designed layout into one for the current screen: the ratio of two measured text heights
 * becomes the factor that a control's edges and font are multiplied by.
 */
#include "Scaling.h"

#include <cmath>

#include "BackEnd.h"

int Rounded(double value) {
  return static_cast<int>(std::lround(value));
}

double TextHeightScale(const TFont& designedFont, int designedPixelsPerInch, double screenDpi,
                       const BackEnd& backEnd, std::string_view caption) {
  TFont screenFont = designedFont;
  if (Rounded(screenDpi) != designedPixelsPerInch) {
    screenFont.Height = Rounded(designedFont.Height * screenDpi / designedPixelsPerInch);
  }
  return static_cast<double>(backEnd.TextHeight(screenFont, caption)) /
         backEnd.TextHeight(designedFont, caption);
}

ControlSettings ScaledSettings(const ControlSettings& designed, double scale) {
  if (scale == 1.0) {
    return designed;
  }
  ControlSettings scaled = designed;
  scaled.Left = Rounded(designed.Left * scale);
  scaled.Top = Rounded(designed.Top * scale);
  // The width is the distance between rounded edges, so touching controls still touch: left 3 and
  // width 5 at scale 1.5 give edges 5 and 12, width 7 rather than 8.
  scaled.Width = Rounded((designed.Left + designed.Width) * scale) - scaled.Left;
  scaled.Height = Rounded((designed.Top + designed.Height) * scale) - scaled.Top;
  scaled.Font.Height = Rounded(designed.Font.Height * scale);
  return scaled;
}
