#!/usr/bin/env bash
# Installs Debian's nodejs and npm only where the node or npm command is missing: a machine
# with a Node.js of its own (whose npm comes with it) would have it removed by Debian's npm.
set -euo pipefail

packages=()
command -v node > /dev/null || packages+=(nodejs)
command -v npm > /dev/null || packages+=(npm)
if [ ${#packages[@]} -gt 0 ]; then
  "$(dirname "$0")/ensure-packages.sh" "${packages[@]}"
fi
