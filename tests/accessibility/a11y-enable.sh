#!/usr/bin/env bash
# Turns the session's accessibility on or off, as a desktop's setting or a screen reader does.
#   a11y-enable.sh true|false
set -euo pipefail
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled "<$1>" >/dev/null
