#!/usr/bin/env bash
# The catalogues are complete: the template holds every text marked in the sources,
# and every catalogue translates each of them, none untranslated, none fuzzy, every
# placeholder kept.
#   test_catalogues.sh TRANSLATIONS_FOLDER CMAKE XGETTEXT SOURCE_FOLDER VERSION
set -uo pipefail
folder="$1" cmake="$2" xgettext="$3" root="$4" version="$5"
# The tools' own reports in their original words, which the checks read.
export LC_ALL=C
unset LANGUAGE
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}
# The messages of a catalogue as the tools print it, without its header.
without_header() {
    sed '1,/^$/d'
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
current="$work/current.pot"
"$cmake" -DXGETTEXT="$xgettext" -DROOT="$root" -DVERSION="$version" -DOUTPUT="$current" \
    -P "$folder/extract.cmake" || fail "the marked texts cannot be extracted"

# Run "cmake --build build --target update-translations" when this fails.
changed=$(msgcomm --unique --no-location "$folder/vic-code.pot" "$current" | without_header)
[ -z "$changed" ] || fail "vic-code.pot is not the sources' template; new or gone:"$'\n'"$changed"

for catalogue in "$folder"/*.po; do
    name=$(basename "$catalogue")
    msgfmt --check --output-file=/dev/null "$catalogue" || fail "$name does not compile cleanly"
    # The catalogue over the sources' texts: what it lacks shows as untranslated.
    msgmerge --quiet --no-fuzzy-matching --output-file="$work/merged.po" "$catalogue" "$current"
    statistics=$(msgfmt --statistics --output-file=/dev/null "$work/merged.po" 2>&1)
    [[ "$statistics" =~ ^[0-9]+\ translated\ messages?\.$ ]] ||
        fail "$name: $statistics"$'\n'"$(msgattrib --untranslated --no-obsolete "$work/merged.po" |
            without_header)"$'\n'"$(msgattrib --only-fuzzy --no-obsolete "$work/merged.po" |
            without_header)"
done

exit $((failures > 0))
