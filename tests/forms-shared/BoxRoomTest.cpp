#include "shared/BoxRoom.h"

#include <gtest/gtest.h>

namespace {

TEST(BoxRoom, TheBoxKeepsToHalfTheWidthTheToolkitsWidestAndThreeQuartersOfTheHeight) {
  struct Case {
    const char* Name;
    BoxExtent WorkArea;
    int WidestBox;
    BoxExtent Surroundings;
    int Width;
    int Height;
  };
  for (const Case& c : {
           // A large screen: the toolkit's widest box decides.
           Case{"large screen", {1920, 1040}, 500, {100, 80}, 400, 700},
           // A small one: half its width does.
           Case{"small screen", {800, 600}, 500, {100, 80}, 300, 370},
           // A toolkit that widens the box around its text as it needs: only the text counts.
           Case{"text limit", {1920, 1040}, 264, {0, 90}, 264, 690},
           Case{"text limit, small screen", {400, 300}, 264, {0, 90}, 200, 135},
           // Odd sizes are rounded down, so that the box is never a pixel too large.
           Case{"odd sizes", {1001, 1001}, 600, {1, 1}, 499, 749},
       }) {
    const BoxTextRoom room = BoxTextRoomOf(c.WorkArea, c.WidestBox, c.Surroundings);
    EXPECT_EQ(room.Width, c.Width) << c.Name;
    EXPECT_EQ(room.Height, c.Height) << c.Name;
  }
}

}  // namespace
