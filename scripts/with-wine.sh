#!/usr/bin/env bash
# Runs a Windows program (or a script that starts one with wine) under Wine, in a private
# prefix of its own, then stops that prefix's wineserver so that nothing lingers.
#   scripts/with-wine.sh PREFIX [--timeout SECONDS] [--console] -- PROGRAM.exe|COMMAND [ARGS...]
#   scripts/with-wine.sh PREFIX --console-server start|stop
# PREFIX is set up once (wineboot) and shared read-mostly: every run works in a copy of its
# registry with its own wineserver, so runs in parallel neither meet nor corrupt it. A run is
# ended after SECONDS (300). The exit status is the command's.
# --console, for programs that open no window and change nothing in the prefix: the run uses
# PREFIX itself and its one wineserver, which starts once for many such runs instead of once
# for each. --console-server start and stop hold that server from before the first such run to
# after the last (a CTest fixture): left to itself, Wine closes a server's socket as soon as its
# last client has gone and ends the server a moment later, and a client that comes before that
# end, which on a busy machine can take seconds, cannot connect and fails. A --console run
# while no server is held fails at once, rather than now and then.
set -euo pipefail

base=$(realpath -m "$1")
shift
seconds=300
console=no
console_server=
while [ $# -gt 0 ]; do
  case "$1" in
    --timeout) seconds=$2; shift 2 ;;
    --console) console=yes; shift ;;
    --console-server) console=yes; console_server=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done

export WINEDEBUG=-all
export WINEARCH=win64
# No Mono or Gecko (the programs need neither, and nothing may be downloaded), and no
# launchers written into the desktop's menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Set up the shared prefix once, whoever comes first.
mkdir -p "$(dirname "$base")"
(
  flock 9
  if [ ! -e "$base/.biocompat-ready" ]; then
    rm -rf "$base"
    echo "== Setting up the Wine prefix $base" >&2
    # Wine draws the window frames itself, as Windows does, rather than the window manager:
    # so a window's outer place and size, and what its frame looks like, are the program's.
    if ! WINEPREFIX=$base timeout 180 wineboot -i >"$base.log" 2>&1 ||
       ! WINEPREFIX=$base timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated \
         /d N /f >>"$base.log" 2>&1 ||
       ! WINEPREFIX=$base timeout 60 wineserver -w; then
      echo "setting up the Wine prefix failed:" >&2
      cat "$base.log" >&2
      exit 1
    fi
    # Debian's Wine does not look in the folder where fonts-wine puts Wine's own fonts (MS Sans
    # Serif, Tahoma for the boxes, Marlett for the caption buttons): the Windows font folder has
    # them, as on Windows.
    if ! cp /usr/share/wine/fonts/* "$base/drive_c/windows/Fonts/"; then
      echo "Wine's own fonts are missing: install fonts-wine" >&2
      exit 1
    fi
    touch "$base/.biocompat-ready"
  fi
) 9>"$base.lock"

held=$base/.console-server-held
case "$console_server" in
  start)
    export WINEPREFIX=$base
    # A server still holding the prefix after a run that was cut short serves as well (2).
    status=0
    # The server keeps its standard error, which would hold CTest's pipe open; a run cut short
    # before the stop leaves it idle for at most half an hour.
    wineserver --persistent=1800 </dev/null >/dev/null 2>&1 || status=$?
    if [ $status -ne 0 ] && [ $status -ne 2 ]; then
      echo "the console programs' wineserver did not start (status $status)" >&2
      exit 1
    fi
    # The prefix's own processes (services, devices) start with its first program and live as
    # long as the server: started here, they hold no test's output open.
    LC_ALL=ru_RU.UTF-8 wine cmd.exe /c exit </dev/null >/dev/null 2>&1
    touch "$held"
    echo "== The console programs' wineserver is held for $base"
    exit 0 ;;
  stop)
    export WINEPREFIX=$base
    rm -f "$held"
    if ! wineserver -k 2>/dev/null; then
      echo "the console programs' wineserver had ended before the run did" >&2
      exit 1
    fi
    wineserver -w
    echo "== The console programs' wineserver has ended"
    exit 0 ;;
  '') ;;
  *) echo "--console-server takes start or stop, not '$console_server'" >&2; exit 2 ;;
esac
if [ $console = yes ] && [ ! -e "$held" ]; then
  echo "no wineserver is held for the console programs: run them through CTest, whose" \
       "fixture wine_console_server holds it (FIXTURES_REQUIRED), or with --console-server" \
       "start before and stop after" >&2
  exit 1
fi

run=$(mktemp -d "$base.run.XXXXXX")
if [ $console = yes ]; then
  trap 'rm -rf "$run"' EXIT
  export WINEPREFIX=$base
else
  # This run's prefix: its own registry, the shared drive C:.
  # shellcheck disable=SC2317 # runs from the EXIT trap
  cleanup() {
    WINEPREFIX=$run wineserver -k 2>/dev/null || true
    rm -rf "$run"
  }
  trap cleanup EXIT
  cp -a "$base/dosdevices" "$base"/*.reg "$base/.update-timestamp" "$run/"
  ln -s "$base/drive_c" "$run/drive_c"
  export WINEPREFIX=$run
fi
# Windows as the program's Russian users have it: the Cyrillic code page, in which Windows'
# own fonts show Cyrillic. Wine takes it from LC_ALL; the shell and the other tools here keep
# their locale (this machine has no Russian one for them).
mkdir "$run/bin"
printf '#!/bin/sh\nexec env LC_ALL=ru_RU.UTF-8 %s "$@"\n' "$(command -v wine)" >"$run/bin/wine"
chmod +x "$run/bin/wine"
export PATH="$run/bin:$PATH"

program=$1
shift
set +e
case "${program,,}" in
  *.exe) timeout --kill-after=5 "$seconds" wine "$program" "$@" ;;
  *) timeout --kill-after=5 "$seconds" "$program" "$@" ;;
esac
status=$?
set -e
exit $status
