#!/usr/bin/env bash
# The manual pages, English and German, render without a warning (as lintian reads
# them) and describe the same options, --lang and the language among them; the
# desktop entry and the AppStream metainfo are valid, English with German beside it.
# Ends with 77 (skipped) when a validator is missing and everything else passed.
#   test_packaging.sh PACKAGING_FOLDER
folder="$(realpath "$1")"
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../gui/script_support.sh"
: >"$work/err"

check() {
    local name="$1"
    shift
    if "$@" 2>"$work/err"; then echo "ok ($name)"; else fail "$name" "$*"; fi
}

# The options a page names, as its source writes them (\-\-lang).
options_of() {
    grep -oE '\\-\\-[a-z]([a-z]|\\-)*' "$1" | sort -u
}

for page in vic-code.1 vic-code-cli.1; do
    for language in en de; do
        path="$folder/$page"
        [ "$language" = de ] && path="$folder/de/$page"
        LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$path" \
            >/dev/null 2>"$work/err"
        if [ $? -ne 0 ] || [ -s "$work/err" ]; then
            fail "$language/$page renders" "man warns"
        else
            echo "ok ($language/$page renders)"
        fi
        for wanted in '\-\-lang' 'LANGUAGE' 'LC_MESSAGES'; do
            grep -qF -- "$wanted" "$path" || fail "$language/$page" "does not name $wanted"
        done
    done
    if [ "$(options_of "$folder/$page")" != "$(options_of "$folder/de/$page")" ]; then
        fail "$page in both languages" \
            "the options differ: $(diff <(options_of "$folder/$page") <(options_of "$folder/de/$page") | tr '\n' ' ')"
    fi
done

desktop="$folder/vic-code.desktop"
for key in GenericName Comment Keywords; do
    grep -q "^$key=" "$desktop" && grep -q "^$key\[de\]=" "$desktop" ||
        fail "desktop entry" "$key lacks its default or its German [de]"
done
grep -q '^Comment=Teaching program for the VIC cipher' "$desktop" ||
    fail "desktop entry" "the default comment is not the English one"
metainfo="$folder/org.example.viccode.metainfo.xml"
grep -q '<summary xml:lang="de">' "$metainfo" && grep -q '<p xml:lang="de">' "$metainfo" ||
    fail "metainfo" "lacks its German summary or description"

missing=()
if command -v desktop-file-validate >/dev/null; then
    check "desktop-file-validate" desktop-file-validate "$desktop"
else
    missing+=(desktop-file-validate)
fi
if command -v appstreamcli >/dev/null; then
    check "appstreamcli validate" appstreamcli validate --no-net --pedantic "$metainfo"
else
    missing+=(appstreamcli)
fi

((failures > 0)) && exit 1
if ((${#missing[@]})); then
    echo "skipped: ${missing[*]} missing (scripts/setup installs them)"
    exit 77
fi
exit 0
