#!/usr/bin/env bash
# Lighthouse's performance, accessibility and best-practice scores of the page served from its
# folder on 127.0.0.1, in Debian's headless Chromium: served gzipped, as static hosts do, and
# uncompressed; with Lighthouse's mobile settings (a slow 4G network and a slower CPU,
# simulated) RUNS times, since the scores move from run to run, and once with its desktop ones.
#   lighthouse.sh SITE_FOLDER LIGHTHOUSE_NODE_MODULES REPORT_FOLDER [RUNS]
set -euo pipefail
site=$1
modules=$2
reports=$3
runs=${4:-3}
here=$(dirname "$0")

# shellcheck source=../../scripts/site-server.sh
source "$here/../../scripts/site-server.sh"
mkdir -p "$reports"

audit() {
  local name=$1
  shift
  CHROME_PATH=/usr/bin/chromium "$modules/.bin/lighthouse" "$site_address" --quiet "$@" \
    --chrome-flags="--headless=new --no-sandbox --disable-gpu" \
    --only-categories=performance,accessibility,best-practices \
    --output=json --output-path="$reports/lighthouse-$name.json"
  node "$here/lighthouse-summary.cjs" "$reports/lighthouse-$name.json" "$name"
}

for served in gzip plain; do
  options=()
  [ "$served" = gzip ] && options=(--gzip)
  start_site_server "$site" "${options[@]}"
  for run in $(seq "$runs"); do
    audit "$served-mobile-$run"
  done
  audit "$served-desktop" --preset=desktop
  kill "$site_server"
done
