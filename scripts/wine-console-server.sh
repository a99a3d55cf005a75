#!/usr/bin/env bash
# Starts or stops the one wineserver that the console programs' runs share (with-wine.sh
# --console), so that it lives for a whole test run: left to itself, Wine closes the server's
# socket as soon as the last client has gone and ends the server a moment later, and a client
# that comes before that end, which on a busy machine can take seconds, cannot connect and fails.
#   scripts/with-wine.sh PREFIX --console -- scripts/wine-console-server.sh start|stop
set -euo pipefail

case "${1-}" in
  start)
    # A server left by an interrupted run would hold the prefix with its own lifetime.
    wineserver -k 2>/dev/null || true
    wineserver -w
    # The server keeps its standard error, which would hold CTest's pipe open; a run cut short
    # before the stop leaves it idle for at most half an hour.
    wineserver --persistent=1800 </dev/null >/dev/null 2>&1
    # The prefix's own processes (services, devices) start with the first program and live as
    # long as the server: started here, they hold no test's output open.
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1
    echo "== The console programs' wineserver runs for $WINEPREFIX"
    ;;
  stop)
    if ! wineserver -k 2>/dev/null; then
      echo "the console programs' wineserver had ended before the run did" >&2
      exit 1
    fi
    wineserver -w
    echo "== The console programs' wineserver has ended"
    ;;
  *)
    echo "usage: $0 start|stop (under scripts/with-wine.sh PREFIX --console --)" >&2
    exit 2
    ;;
esac
