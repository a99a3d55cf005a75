# shellcheck shell=bash
# What the result area of a screenshot shows, told by its silver boxes at three points of the
# client area, 6 pixels below their common top edge (272): just inside the harmony heading's
# left edge (128), where the no-harmony message (from 136) does not reach; inside both of
# them; and inside the result line (from 536), which the no-harmony message covers too.
#   result_area SCREENSHOT: prints empty, harmony, no-harmony, or what it found.
result_area() {
  local silver=192,192,192 heading_only both line
  heading_only=$(pixel "$1" 131 278)
  both=$(pixel "$1" 300 278)
  line=$(pixel "$1" 545 278)
  if [ "$heading_only" = $silver ] && [ "$both" = $silver ] && [ "$line" = $silver ]; then
    echo harmony
  elif [ "$heading_only" != $silver ] && [ "$both" = $silver ] && [ "$line" = $silver ]; then
    echo no-harmony
  elif [ "$heading_only" != $silver ] && [ "$both" != $silver ] && [ "$line" != $silver ]; then
    echo empty
  else
    echo "something else (colours $heading_only, $both, $line)"
  fi
}
