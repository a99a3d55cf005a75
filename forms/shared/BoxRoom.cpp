/*
 * Both functions only choose the width limit; RoomWithin applies the shared height limit and
 * subtracts the surroundings.
 */
#include "BoxRoom.h"

#include <algorithm>

namespace {

BoxTextRoom RoomWithin(int widestBox, int workAreaHeight, BoxExtent surroundings) {
  // Negative when the surroundings exceed the box; FittedBoxText then still uses one pixel and one
  // line.
  return {widestBox - surroundings.Width, workAreaHeight * 3 / 4 - surroundings.Height};
}

}  // namespace

BoxTextRoom BoxTextRoomOf(BoxExtent workArea, int widestBox, BoxExtent surroundings) {
  return RoomWithin(std::min(workArea.Width / 2, widestBox), workArea.Height, surroundings);
}

BoxTextRoom WholeWidthBoxTextRoomOf(BoxExtent workArea, int widestBox, BoxExtent surroundings) {
  return RoomWithin(std::min(workArea.Width, widestBox), workArea.Height, surroundings);
}
