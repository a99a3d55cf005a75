# Picks the size x size picture out of a window's _NET_WM_ICON, as printed by
# `xprop -notype 32c _NET_WM_ICON`, and writes it in ImageMagick's text format for `compare`.
# Exits with 1 if the window carries no picture of that size.
#   awk -v size=32 -f net-wm-icon-to-txt.awk
{
  sub(/^[^=]*= /, "")
  count = split($0, value, ", ")
  # Each picture is its width, its height, then one ARGB word per pixel, row by row.
  for (i = 1; i + 1 <= count; i += 2 + value[i] * value[i + 1]) {
    if (value[i] != size || value[i + 1] != size) {
      continue
    }
    printf "# ImageMagick pixel enumeration: %d,%d,255,srgba\n", size, size
    for (pixel = 0; pixel < size * size; pixel++) {
      argb = value[i + 2 + pixel]
      printf "%d,%d: (%d,%d,%d,%d)\n", pixel % size, int(pixel / size),
             int(argb / 65536) % 256, int(argb / 256) % 256, argb % 256, int(argb / 16777216)
    }
    found = 1
    exit
  }
}
END { exit !found }
