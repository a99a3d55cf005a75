# shellcheck shell=bash disable=SC2034 # status is read by the test that sources this
# The checks of a desktop test, sourced by each: a failed check says why and the test goes on,
# so that one run reports every failure; the test ends with `exit $status`.
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
