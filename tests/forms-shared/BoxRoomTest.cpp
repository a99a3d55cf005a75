#include "shared/BoxRoom.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* Name;
  BoxExtent WorkArea;
  int WidestBox;
  BoxExtent Surroundings;
  int Width;
  int Height;
};

TEST(BoxRoom, TheBoxKeepsToHalfTheWidthTheToolkitsWidestAndThreeQuartersOfTheHeight) {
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

TEST(BoxRoom, ABoxThatMayTakeTheWholeWidthKeepsToItsWidestAndThreeQuartersOfTheHeight) {
  for (const Case& c : {
           // A desktop browser's viewport: the widest box decides, not half the width.
           Case{"large viewport", {1280, 1024}, 642, {78, 96}, 564, 672},
           // A phone's: the widest box, which keeps a margin from the edges, is most of it.
           Case{"phone", {360, 640}, 330, {78, 122}, 252, 358},
           // A widest box that would reach past the work area: the work area's width decides.
           Case{"no margin", {300, 400}, 640, {34, 96}, 266, 204},
           Case{"odd height", {1280, 1001}, 642, {34, 1}, 608, 749},
       }) {
    const BoxTextRoom room = WholeWidthBoxTextRoomOf(c.WorkArea, c.WidestBox, c.Surroundings);
    EXPECT_EQ(room.Width, c.Width) << c.Name;
    EXPECT_EQ(room.Height, c.Height) << c.Name;
  }
}

}  // namespace
