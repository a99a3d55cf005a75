#!/usr/bin/env bash
# Runs a command in a private desktop session for screen readers: its own D-Bus session bus,
# the AT-SPI accessibility bus on it, and a private Xvfb screen with openbox. Accessibility is on
# when the command starts, or with --off, off, as on a desktop without a screen reader; the
# command may turn it on itself. Settings live in memory and in a scratch home, so nothing of
# the user's is read or changed. The exit status is the command's.
#   a11y-session.sh [--off] -- command [arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

enable=true
while [ $# -gt 0 ]; do
  case "$1" in
    --off) enable=false; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done

if [ -z "${A11Y_SESSION_INNER:-}" ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  mkdir -m 700 "$scratch/runtime"
  export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config" \
    XDG_CACHE_HOME="$scratch/cache" XDG_DATA_HOME="$scratch/data" GSETTINGS_BACKEND=memory
  # No outside accessibility bus or screen may leak in.
  unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
  set +e
  options=()
  [ "$enable" = true ] || options=(--off)
  A11Y_SESSION_INNER=1 dbus-run-session -- "$0" "${options[@]}" -- "$@" 2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' \
      -e 'Successfully activated' -e 'SpiRegistry daemon is running' >&2)
  status=$?
  set -e
  exit $status
fi

if [ -z "${DISPLAY:-}" ]; then
  # Inside the session bus: start the accessibility bus, set whether it is on, then the screen.
  # The bus starts without the screen, so that nothing finds it there but on the session bus.
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null
  "$here/a11y-enable.sh" "$enable"
  exec "$here/../../scripts/with-xvfb.sh" -- "$0" -- "$@"
fi

# On the screen: the registry, which hands keys to screen readers, needs the display.
a11y_bus=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.a11y.Bus.GetAddress | sed -e "s/^('//" -e "s/',)\$//")
/usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
for _ in $(seq 100); do
  gdbus call --address "$a11y_bus" --dest org.freedesktop.DBus --object-path / \
    --method org.freedesktop.DBus.NameHasOwner org.a11y.atspi.Registry 2>/dev/null |
    grep -q true && break
  sleep 0.05
done
exec "$@"
