#!/usr/bin/env bash
# The command line without a display: --help and --version print and end, a wrong
# command line is one line on stderr with status 1, and --pdf writes the task and
# the solution sheet of an exercise file, or names the file and its fault.
#   test_command_line.sh PROGRAM EXAMPLES_FOLDER
program="$(realpath "$1")"
examples="$(realpath "$2")"
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/script_support.sh"

# name, expected status, a text stdout (0) or the last line of stderr (1) must hold, the arguments
check() {
    local name="$1" status="$2" wanted="$3"
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 120 "$program" "$@" \
        >"$work/out" 2>"$work/err" </dev/null
    local got=$?
    local where="$work/out"
    [ "$status" -ne 0 ] && where="$work/err"
    if [ "$got" -ne "$status" ]; then
        fail "$name" "exit status $got, expected $status"
    elif [ -n "$wanted" ] && ! grep -qF -- "$wanted" "$where"; then
        fail "$name" "does not say \"$wanted\": $(head -c 300 "$where")"
    else
        echo "ok ($name)"
    fi
}

check "--help" 0 "--pdf <AUSGABE>" --help
check "--version" 0 "vic-code 1.0.0" --version
check "an unknown option" 1 "vic-code: Unbekannte Option 'bunt'." --bunt
check "--solution without --pdf" 1 "vic-code: --solution gilt nur mit --pdf." --solution
check "--pdf without a file" 1 "vic-code: --pdf braucht eine Übungsdatei" --pdf out.pdf

for sheet in task solution; do
    flag=()
    [ "$sheet" = solution ] && flag=(--solution)
    check "--pdf $sheet sheet" 0 "" --pdf "$sheet.pdf" "${flag[@]}" "$examples/kurze-nachricht.vic"
    if [ "$(head -c 4 "$sheet.pdf" 2>/dev/null)" != "%PDF" ]; then
        echo "FAIL (--pdf $sheet sheet): $sheet.pdf is no PDF file"
        failures=$((failures + 1))
    fi
done

check "--pdf of a missing file" 1 "Die Datei „fehlt.vic“ kann nicht geöffnet werden" \
    --pdf out.pdf fehlt.vic
sed 's/"day": 14/"day": 32/' "$examples/kurze-nachricht.vic" >falsch.vic
check "--pdf of a file with a wrong value" 1 'Die Datei „falsch.vic“ kann nicht geöffnet werden: Das Feld "key.date.day" hat den Wert 32' \
    --pdf out.pdf falsch.vic
sed 's/"randomNumber": "31121"/"randomNumber": "311"/' "$examples/kurze-nachricht.vic" >kurz.vic
check "--pdf of a run the engine refuses" 1 "Aus der Datei „kurz.vic“ entsteht kein Aufgabenblatt" \
    --pdf out.pdf kurz.vic
check "--pdf into a folder that does not exist" 1 \
    "in „nirgends/out.pdf“: Die Datei oder ein Ordner auf ihrem Pfad ist nicht vorhanden." \
    --pdf nirgends/out.pdf "$examples/kurze-nachricht.vic"

# Files made to break a reader: each is refused in one line, none crashes or hangs.
example="$(cat "$examples/kurze-nachricht.vic")"
printf '%s' "${example/\"version\": 1/\"version\": 1, \"note\": 1e400}" >number.vic
printf '%s' "${example/\"version\": 1/\"version\": 1, \"note\": $(printf '9%.0s' {1..400})}" >digits.vic
printf '%s' "${example/\"version\": 1/\"version\": 1, \"note\": $(printf '[%.0s' {1..47000})$(printf ']%.0s' {1..47000})}" >deep.vic
{ printf '%s' "$example"; printf '\0{}'; } >nul.vic
{ printf '\xEF\xBB\xBF\xEF\xBB\xBF'; printf '%s' "$example"; } >bom.vic
mkfifo pipe.vic
check "--pdf of a number out of range" 1 'Das Feld "note" enthält die Zahl 1e400' --pdf out.pdf number.vic
check "--pdf of a 400-digit integer" 1 'Das Feld "note" enthält die Zahl 9999' --pdf out.pdf digits.vic
check "--pdf of deep nesting" 1 'Das Feld "note" ist tiefer verschachtelt' --pdf out.pdf deep.vic
check "--pdf of a NUL" 1 "Die Datei enthält ein Nullzeichen" --pdf out.pdf nul.vic
check "--pdf of two byte order marks" 1 "zwei Byte-Order-Marks" --pdf out.pdf bom.vic
check "--pdf of a pipe" 1 "Der Pfad nennt eine Pipe (FIFO), keine gewöhnliche Datei." --pdf out.pdf pipe.vic
check "--pdf of a device" 1 "Der Pfad nennt ein Gerät, keine gewöhnliche Datei." --pdf out.pdf /dev/zero
if [ -e out.pdf ]; then
    echo "FAIL (refused sheets): out.pdf was written"
    failures=$((failures + 1))
fi

exit $((failures > 0))
