# shellcheck shell=bash
# start_site_server FOLDER [--gzip]: serves the page's folder on a free port of 127.0.0.1 in the
# background, sets site_address to its address and ends the server when the shell exits.
start_site_server() {
  local address_file
  address_file=$(mktemp)
  python3 "$(dirname "${BASH_SOURCE[0]}")/serve-site.py" "$1" 0 "${@:2}" > "$address_file" &
  site_server=$!
  trap 'kill "$site_server" 2> /dev/null' EXIT
  for _ in $(seq 50); do
    [ -s "$address_file" ] && break
    sleep 0.1
  done
  site_address=$(head -n 1 "$address_file")
  rm -f "$address_file"
  [ -n "$site_address" ] || { echo "the page's server did not start" >&2; return 1; }
}
