#!/usr/bin/env bash
# Serves the page's folder on 127.0.0.1 and prints its address; without a display, as on a
# server, it takes a screenshot of the page in headless Chromium instead and says where it is.
# web-run.sh SITE_FOLDER SCREENSHOT
set -euo pipefail
site=$1
screenshot=$2
here=$(dirname "$0")

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "== Serving $site; open the address below in a browser, Ctrl+C ends"
  exec python3 "$here/serve-site.py" "$site" "${WEB_PORT:-8000}"
fi

# shellcheck source=site-server.sh
source "$here/site-server.sh"
start_site_server "$site"
echo "== No display: the page at $site_address in headless Chromium"
mkdir -p "$(dirname "$screenshot")"
# The page's own state says when it is ready; a fixed budget of virtual time stands in for it.
chromium --headless=new --no-sandbox --disable-gpu --hide-scrollbars --window-size=861,396 \
  --virtual-time-budget=10000 --screenshot="$(realpath -m "$screenshot")" "$site_address" 2> /dev/null
echo "== Screenshot: $screenshot"
