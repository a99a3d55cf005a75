/*
 * Looks the colour up with SchemeColor and repacks its components as an opaque QColor.
 */
#include "Colors.h"

#include "shared/SchemeColors.h"

QColor ToQColor(TColor color) {
  const RgbColor rgb = SchemeColor(color);
  return QColor(rgb.Red, rgb.Green, rgb.Blue);
}
