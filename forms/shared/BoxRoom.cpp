#include "BoxRoom.h"

#include <algorithm>

BoxTextRoom BoxTextRoomOf(BoxExtent workArea, int widestBox, BoxExtent surroundings) {
  return {std::min(workArea.Width / 2, widestBox) - surroundings.Width,
          workArea.Height * 3 / 4 - surroundings.Height};
}
