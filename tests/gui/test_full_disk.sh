#!/usr/bin/env bash
# A full disk: a small tmpfs mounted in a mount namespace of its own, where the
# main window saves an exercise and a sheet (full_disk_save) and vic-code --pdf
# writes a sheet over files that exist. Every save fails with the German reason,
# --pdf with status 1 and one line, and every old file stays as it was; so does
# --pdf on a read-only file system. Where this
# process may not mount (not root, no namespaces), the test is skipped.
#   test_full_disk.sh VIC_CODE FULL_DISK_SAVE EXAMPLES_FOLDER
set -uo pipefail
skipped=77
if [ "${1:-}" != --inside ]; then
    if ! unshare -m true 2>/dev/null; then
        echo "SKIPPED: this process may not create a mount namespace to mount a small file system in"
        exit $skipped
    fi
    exec unshare -m bash "$(realpath "${BASH_SOURCE[0]}")" --inside \
        "$(realpath "$1")" "$(realpath "$2")" "$(realpath "$3")"
fi
program="$2"
window_test="$3"
examples="$4"
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/script_support.sh"
disk="$work/disk"
mkdir "$disk"
if ! mount -t tmpfs -o size=512k tmpfs "$disk" 2>"$work/err"; then
    echo "SKIPPED: a small file system cannot be mounted here: $(cat "$work/err")"
    exit $skipped
fi
trap 'umount "$disk"; rm -rf "$work"' EXIT

VIC_FULL_DISK_FOLDER="$disk" "$window_test" || fail "the main window on a full disk" "see above"

printf 'old sheet' >"$disk/blatt.pdf"
head -c 1M /dev/zero >"$disk/filler" 2>/dev/null
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 120 "$program" \
    --pdf "$disk/blatt.pdf" "$examples/kurze-nachricht.vic" >"$work/out" 2>"$work/err"
status=$?
said="$(grep -v '^QStandardPaths:' "$work/err")"
if [ $status -ne 1 ]; then
    fail "--pdf on a full disk" "exit status $status, expected 1"
elif [ "$(printf '%s\n' "$said" | wc -l)" -ne 1 ] ||
    ! grep -qF "Auf dem Datenträger ist kein Platz mehr frei." <<<"$said"; then
    fail "--pdf on a full disk" "said: $said"
elif [ "$(cat "$disk/blatt.pdf")" != "old sheet" ]; then
    fail "--pdf on a full disk" "the old file was changed"
else
    echo "ok (--pdf on a full disk)"
fi
# A read-only file system: the system's reason, in German.
readonly_disk="$work/readonly"
mkdir "$readonly_disk"
if mount -t tmpfs -o size=64k,ro tmpfs "$readonly_disk" 2>/dev/null; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 120 "$program" \
        --pdf "$readonly_disk/blatt.pdf" "$examples/kurze-nachricht.vic" >"$work/out" 2>"$work/err"
    status=$?
    if [ $status -ne 1 ] || ! grep -qF "Das Dateisystem ist schreibgeschützt." "$work/err"; then
        fail "--pdf on a read-only file system" "exit status $status"
    else
        echo "ok (--pdf on a read-only file system)"
    fi
    umount "$readonly_disk"
fi
exit $((failures > 0))
