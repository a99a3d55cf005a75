#!/usr/bin/env bash
# Lighthouse's performance, accessibility and best-practice scores of the page served from its
# folder on 127.0.0.1, in Debian's headless Chromium, with Lighthouse's mobile settings (a
# slow 4G network and a slower CPU, simulated) and with its desktop ones.
#   lighthouse.sh SITE_FOLDER LIGHTHOUSE_NODE_MODULES REPORT_FOLDER
set -euo pipefail
site=$1
modules=$2
reports=$3
here=$(dirname "$0")

# shellcheck source=../../scripts/site-server.sh
source "$here/../../scripts/site-server.sh"
start_site_server "$site"
mkdir -p "$reports"

for settings in mobile desktop; do
  preset=()
  [ "$settings" = desktop ] && preset=(--preset=desktop)
  CHROME_PATH=/usr/bin/chromium "$modules/.bin/lighthouse" "$site_address" --quiet "${preset[@]}" \
    --chrome-flags="--headless=new --no-sandbox --disable-gpu" \
    --only-categories=performance,accessibility,best-practices \
    --output=json --output-path="$reports/lighthouse-$settings.json"
  node "$here/lighthouse-summary.cjs" "$reports/lighthouse-$settings.json" "$settings"
done
