# shellcheck shell=bash
# Functions about mount points: source this file.

# mounts_under DIR: prints, one a line and in the order they were mounted, the mount points at
# DIR or below it, as this process's mount namespace sees them.
mounts_under() {
  local dir
  dir=$(realpath -m "$1")
  # The kernel writes blanks, tabs, line feeds and backslashes in paths as octal escapes.
  awk -v dir="$dir" '
    function unescape(text,    result, i) {
      result = ""
      while ((i = match(text, /\\[0-7][0-7][0-7]/)) > 0) {
        result = result substr(text, 1, i - 1) \
                 sprintf("%c", (substr(text, i + 1, 1) * 64) + (substr(text, i + 2, 1) * 8) + substr(text, i + 3, 1))
        text = substr(text, i + 4)
      }
      return result text
    }
    {
      point = unescape($5)
      if (point == dir || index(point, dir "/") == 1) print point
    }' /proc/self/mountinfo
}

# remove_tree DIR: removes DIR, unless something is still mounted at or under it; then it
# names the mount points and fails, so that a bound /dev or /sys is never emptied.
remove_tree() {
  local dir=$1 mounts
  [ -e "$dir" ] || return 0
  mounts=$(mounts_under "$dir")
  if [ -n "$mounts" ]; then
    echo "== Not removing $dir: still mounted under it:" >&2
    mounts_under "$dir" | sed 's/^/   /' >&2
    return 1
  fi
  rm -rf --one-file-system "$dir"
}
