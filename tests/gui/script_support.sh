# Sourced by the test scripts once they have resolved their arguments' paths: runs
# the rest in a fresh work folder, removed at the end, and counts the failures.
#   fail NAME REASON   reports a failure with the stderr of the last command, $work/err
set -uo pipefail
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
failures=0

fail() {
    echo "FAIL ($1): $2"
    sed 's/^/    stderr: /' "$work/err"
    failures=$((failures + 1))
}
