# shellcheck shell=bash disable=SC2034
# Functions for the tests of the setup program and the zip under Wine: source this file.
# Each test gets a Wine prefix of its own, made afresh, so that no test sees another's leftovers.

here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../scripts/program-window.sh
source "$here/../../scripts/program-window.sh"
shortcut_name='Совместимость'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
uninstall_key_32='HKLM\Software\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall'

# new_wine_prefix DIR: makes a fresh 64-bit Wine prefix in DIR and stops its wineserver when the
# test ends. No Mono or Gecko set-up, and no menu entries for the desktop of the user running
# the tests.
new_wine_prefix() {
  export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
  # Wine names Unix files in the locale's character set, and the shortcut's name is Cyrillic.
  export LC_ALL=C.UTF-8
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  trap 'wineserver -k 2>/dev/null || true' EXIT
  timeout 180 wineboot -i >/dev/null 2>&1
  # As in the other Windows tests: Wine draws the frames as Windows does, and has its own fonts
  # where Windows keeps them.
  timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
  timeout 60 wineserver -w
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  program_files="$WINEPREFIX/drive_c/Program Files"
  start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
}

# remove_wine_prefix: removes the prefix once the test has passed; a failed test keeps it to
# look into.
remove_wine_prefix() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}

# fail MESSAGE: reports a failed check and ends the test.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_until SECONDS WHAT CHECK...: runs CHECK every 0.2 s until it holds, for what a test's next
# step needs to have come first (a page drawn, a click taken). If it does not hold within
# SECONDS, fails naming WHAT, and keeps what the screen showed beside the Wine prefix.
wait_until() {
  local seconds=$1 what=$2 deadline=$((SECONDS + $1))
  shift 2
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      import -window root "$WINEPREFIX-screen.png" 2>/dev/null || true
      fail "no $what within $seconds s (the screen then: $WINEPREFIX-screen.png)"
    fi
    sleep 0.2
  done
}

# window_shows WINDOW GEOMETRY COLOUR MIN [MAX]: whether MIN to MAX pixels (by default, MIN or
# more) of the region GEOMETRY (WxH+X+Y from the window's top left corner) of the X window
# WINDOW are COLOUR (#RRGGBB) now.
window_shows() {
  local count
  count=$(import -window "$1" png:- 2>/dev/null |
    convert png:- -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
      -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null) || return 1
  [ -n "$count" ] && [ "$count" -ge "$4" ] && [ "$count" -le "${5:-$count}" ]
}

# window_unchanged WINDOW: whether the X window WINDOW (or root, the screen) shows the same as at
# the last call.
window_unchanged() {
  local picture
  picture=$(import -window "$1" rgb:- 2>/dev/null | md5sum) || return 1
  [ "$picture" = "${last_window_picture:-}" ] && return 0
  last_window_picture=$picture
  return 1
}

# wait_for_wine: waits until every Windows process of the prefix has ended, such as the
# uninstaller, which copies itself to the temporary folder and returns at once.
wait_for_wine() {
  timeout 60 wineserver -w || fail "Windows processes still running after 60 s"
}

# install SETUP [/D=FOLDER]: runs the setup program silently and waits for it.
install() {
  timeout 60 wine "$1" /S "${@:2}" || fail "the setup program ended with status $?"
  wait_for_wine
}

# uninstall: runs the uninstall entry's silent command, as a software manager does, and waits
# for the uninstaller's copy that does the work.
uninstall() {
  local command uninstaller arguments
  command=$(entry_value QuietUninstallString)
  [[ $command =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "unexpected uninstall command: $command"
  uninstaller=${BASH_REMATCH[1]}
  read -ra arguments <<<"${BASH_REMATCH[2]}"
  timeout 60 wine "$uninstaller" "${arguments[@]}" || fail "the uninstaller ended with $?"
  wait_for_wine
}

# uninstall_leaving_nothing: uninstalls, then fails if a file of the program's is left on
# drive C: or a registry line names it.
uninstall_leaving_nothing() {
  local left
  uninstall
  left=$(program_files_named)
  [ -z "$left" ] || fail "left after uninstalling:
$left"
  left=$(registry_naming_program)
  [ -z "$left" ] || fail "the registry still names the program after uninstalling:
$left"
}

# uninstall_entries: the uninstall entries of both registry views, as UTF-8 .reg text.
uninstall_entries() {
  local key
  for key in "$uninstall_key" "$uninstall_key_32"; do
    if wine reg export "$key" 'C:\entries.reg' /y >/dev/null 2>&1; then
      iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/entries.reg" | tr -d '\r'
    fi
    rm -f "$WINEPREFIX/drive_c/entries.reg"
  done
}

# program_entry: the values of the program's uninstall entry, one "name"=value a line.
program_entry() {
  uninstall_entries | awk '/^\[/ { inside = ($0 ~ /\\Uninstall\\biocompat\]$/) } inside && /^"/'
}

# entry_value NAME: the string value NAME of the program's uninstall entry.
entry_value() {
  program_entry | sed -n "s/^\"$1\"=\"\\(.*\\)\"\$/\\1/p" | sed 's/\\"/"/g; s/\\\\/\\/g'
}

# registry_naming_program: the lines of the prefix's registry files that name the program, in
# Latin or in Cyrillic (which Wine writes as \x escapes), once wait_for_wine has had them
# written.
registry_naming_program() {
  local escaped_name
  escaped_name=$(printf '%s' "$shortcut_name" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx2 |
    tr -s ' \n' '\n' | sed -n 's/^0*\(.\)/\\x\1/p' | tr -d '\n')
  grep -i -F -e biocompat -e "$escaped_name" "$WINEPREFIX"/*.reg || true
}

# program_files_named: what the prefix's drive holds under the program's names.
program_files_named() {
  find "$WINEPREFIX/drive_c" \( -iname '*biocompat*' -o -iname "*$shortcut_name*" \) -print |
    sort
}

# start_program WINDOWS_PATH: starts the program under Wine and waits for its main window, in
# place of program-window.sh's, in the code page of the program's users. Sets program_pid and
# program_window.
start_program() {
  # Windows as the program's Russian users have it: the Cyrillic code page, in which Windows'
  # own fonts show Cyrillic. Wine takes it from LC_ALL.
  LC_ALL=ru_RU.UTF-8 wine "$1" &
  program_pid=$!
  program_window=$(main_window_within 30) || true
  if [ -z "$program_window" ]; then
    kill "$program_pid" 2>/dev/null || true
    fail "no main window of $1 within 30 s"
  fi
}

# close_program: closes the program's window as its close box does and checks that the program
# ends by itself with status 0.
close_program() {
  wmctrl -i -c "$program_window"
  local status=0
  timeout 15 tail --pid="$program_pid" -f /dev/null || fail "still running 15 s after closing"
  wait "$program_pid" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
