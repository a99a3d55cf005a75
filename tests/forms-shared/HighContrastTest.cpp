/*
 * Checks which text and background colours are shown for a designed pair, with high contrast off
 * and on. With the mode off the designed pair comes back as it was; with it on, a pair holding a
 * fixed colour is replaced.
 */
#include <gtest/gtest.h>

#include "shared/HighContrast.h"

namespace {

// One fixed colour replaces the whole pair: clRed on clBtnFace becomes clWindowText on clWindow,
// although clBtnFace alone could stay, as it does under clBtnText.
struct ColoursCase {
  TextColours Designed;
  bool HighContrast;
  TextColours Shown;
};

// The program's own pairs: the heading, the result area, the legend, the fields.
const ColoursCase ColoursCases[] = {
    {{clWindowText, clSilver}, false, {clWindowText, clSilver}},
    {{clRed, clSilver}, false, {clRed, clSilver}},
    {{clWindowText, clSilver}, true, {clWindowText, clWindow}},
    {{clRed, clSilver}, true, {clWindowText, clWindow}},
    {{clRed, clBtnFace}, true, {clWindowText, clWindow}},
    {{clWindowText, clInfoBk}, true, {clWindowText, clInfoBk}},
    {{clBtnText, clBtnFace}, true, {clBtnText, clBtnFace}},
    {{clWindowText, clWindow}, true, {clWindowText, clWindow}},
};

TEST(HighContrast, FixedColoursGiveWayToTheSchemesOnlyInTheMode) {
  for (const ColoursCase& c : ColoursCases) {
    const TextColours shown = ShownColours(c.Designed, c.HighContrast);
    EXPECT_EQ(shown.Text, c.Shown.Text)
        << c.Designed.Text << " on " << c.Designed.Background << ", mode " << c.HighContrast;
    EXPECT_EQ(shown.Background, c.Shown.Background)
        << c.Designed.Text << " on " << c.Designed.Background << ", mode " << c.HighContrast;
  }
}

}  // namespace
