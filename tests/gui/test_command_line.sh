#!/usr/bin/env bash
# The command line without a display: --help and --version print and end, a wrong
# command line is one line on stderr with status 1, --pdf writes the task and the
# solution sheet of an exercise file, or names the file and its fault, and
# --class-set writes a class set into a folder; in English too.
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
check "--pdf of a file with a wrong value" 1 'Die Datei „falsch.vic“ kann nicht geöffnet werden: Das Feld "Tag des Datums" hat den Wert 32' \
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

# ---- In English: the sheets, the refusals and the class set with --lang or LANGUAGE

check "--lang en --help" 0 "--pdf <OUTPUT>" --lang en --help
# The environment's language, where no setting is kept.
in_english() { LANGUAGE=en LANG=C.UTF-8 XDG_CONFIG_HOME="$work/settings" "$@"; }
in_english check "--help in LANGUAGE=en" 0 "--pdf <OUTPUT>" --help
check "--lang en, an unknown option" 1 "vic-code: Unknown option 'bunt'. \"vic-code --help\" lists the ways to call it." \
    --bunt --lang en
check "--lang en --solution without --pdf" 1 "vic-code: --solution applies only with --pdf." --lang en --solution
check "--lang of an unknown language" 1 'vic-code: --lang erwartet de oder en, angegeben ist "fr".' --lang fr
check "--lang en, a run the engine refuses" 1 \
    "No task sheet can be made from the file “kurz.vic” in “out.pdf”: The random number must consist of five digits; it is \"311\"." \
    --lang en --pdf out.pdf kurz.vic

# The text of a PDF file in a file of its own, read whole before grep stops.
text_of() { pdftotext "$1" "$1.txt" 2>/dev/null; }
check "--lang en --pdf task sheet" 0 "" --lang en --pdf en-task.pdf "$examples/kurze-nachricht.vic"
in_english check "--pdf solution sheet in LANGUAGE=en" 0 "" --pdf en-solution.pdf --solution \
    "$examples/kurze-nachricht.vic"
for wanted in "Task sheet – Encryption" "Key material" "Blank positions" "Rest alphabet" \
    "Key derivation" "K: block from H" "Straddling checkerboard" \
    "First table: columnar transposition" "Second table: disrupted transposition" \
    "Message to send" "Rules sheet: the rules of the task sheet" "AT/NEUN/AM/GATE/ZWO." \
    "Page 1 of 4"; do
    text_of en-task.pdf
    grep -qF -- "$wanted" en-task.pdf.txt || { echo "FAIL (English task sheet): no \"$wanted\""; failures=$((failures + 1)); }
done
# The exercise's own title and task stay as the file has them.
for unwanted in "Schlüsselableitung" "Merkblatt" "Seite 1"; do
    ! grep -qF -- "$unwanted" en-task.pdf.txt || { echo "FAIL (English task sheet): \"$unwanted\""; failures=$((failures + 1)); }
done
text_of en-solution.pdf
grep -qF "Solution sheet – Encryption" en-solution.pdf.txt ||
    { echo "FAIL (English solution sheet): no title"; failures=$((failures + 1)); }
# Every line of digits in groups of five, the message among them, as on the German sheet.
groups_of() { text_of "$1" && grep -E '^[0-9]{5}( [0-9]{1,5})+$' "$1.txt"; }
if [ -z "$(groups_of solution.pdf)" ] || [ "$(groups_of en-solution.pdf)" != "$(groups_of solution.pdf)" ]; then
    echo "FAIL (English solution sheet): its digits differ from the German sheet's"
    failures=$((failures + 1))
fi

check "--lang en --class-set" 0 "Class set for 2 students with seed 42 written to “en-satz”" \
    --lang en --class-set en-satz --count 2 --seed 42 "$examples/kurze-nachricht.vic"
for file in Aufgaben.pdf Loesungen.pdf Uebersicht.pdf Student_1.vic Student_2.vic; do
    [ -s "en-satz/$file" ] || { echo "FAIL (English class set): en-satz/$file missing"; failures=$((failures + 1)); }
done
text_of en-satz/Uebersicht.pdf
grep -qF "2 students – Encryption – class set with seed 42" en-satz/Uebersicht.pdf.txt ||
    { echo "FAIL (English class set): the overview's heading"; failures=$((failures + 1)); }
check "--lang en --class-set of one" 0 "Class set for 1 student with seed 42" \
    --lang en --class-set en-eins --count 1 --seed 42 "$examples/kurze-nachricht.vic"

# ---- --no-rules and --class-set

pages() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }
check "--pdf --no-rules" 0 "" --pdf ohne.pdf --no-rules "$examples/kurze-nachricht.vic"
if [ "$(pages ohne.pdf)" != "$(( $(pages task.pdf) - 1 ))" ]; then
    echo "FAIL (--pdf --no-rules): $(pages ohne.pdf) pages, the Merkblatt not left out"
    failures=$((failures + 1))
fi

check "--class-set of five" 0 "Klassensatz für 5 Schüler mit Startwert 42" \
    --class-set satz --count 5 --seed 42 --vary keyword,phrase,text,blanks \
    "$examples/kurze-nachricht.vic"
check "--class-set again from the same seed" 0 "" \
    --class-set wieder --count 5 --seed 42 --vary keyword,phrase,text,blanks \
    "$examples/kurze-nachricht.vic"
for file in Aufgaben.pdf Loesungen.pdf Uebersicht.pdf Schueler_1.vic Schueler_5.vic; do
    [ -s "satz/$file" ] || { echo "FAIL (--class-set): satz/$file missing"; failures=$((failures + 1)); }
done
if ! diff -r satz wieder --exclude='*.pdf' >/dev/null; then
    echo "FAIL (--class-set from the same seed): the exercise files differ"
    failures=$((failures + 1))
fi
if [ "$(pages satz/Aufgaben.pdf)" -le "$(pages satz/Loesungen.pdf)" ]; then
    echo "FAIL (--class-set): the task sheets lack their Merkblatt"
    failures=$((failures + 1))
fi

printf 'Jürgen Groß\nAyşe/Nur\n\nJürgen Groß\n' >namen.txt
mkdir listen && printf 'schreibtisch\nROSE\n' >listen/keywords.txt
check "--class-set with names, own lists and a decoding task" 0 "Klassensatz für 3 Schüler" \
    --class-set namen --names namen.txt --kind decrypt --vary keyword --lists listen --no-rules \
    "$examples/kurze-nachricht.vic"
if [ "$(cd namen && LC_ALL=C ls *.vic | tr '\n' ' ')" != "Ay_e_Nur.vic Juergen_Gross-2.vic Juergen_Gross.vic " ]; then
    echo "FAIL (--class-set with names): $(cd namen && ls | tr '\n' ' ')"
    failures=$((failures + 1))
fi
if ! grep -q '"keyword": "SCHREIBTISCH"' namen/Ay_e_Nur.vic || ! grep -q '"receivedMessage"' namen/Ay_e_Nur.vic \
    || grep -q '"plainText"' namen/Ay_e_Nur.vic; then
    echo "FAIL (--class-set with own lists): $(cat namen/Ay_e_Nur.vic)"
    failures=$((failures + 1))
fi

check "--class-set without students" 1 "vic-code: --class-set braucht entweder --count oder --names." \
    --class-set x "$examples/kurze-nachricht.vic"
check "--class-set with count and names" 1 "braucht entweder --count oder --names" \
    --class-set x --count 3 --names namen.txt "$examples/kurze-nachricht.vic"
check "--class-set without a file" 1 "--class-set braucht eine Übungsdatei" --class-set x --count 3
check "--count of 0" 1 "--count nimmt eine Zahl von 1 bis 200, nicht „0“." \
    --class-set x --count 0 "$examples/kurze-nachricht.vic"
check "--kind unknown" 1 "--kind nimmt encrypt oder decrypt, nicht „beides“." \
    --class-set x --count 3 --kind beides "$examples/kurze-nachricht.vic"
check "--vary unknown" 1 "--vary nimmt eine Liste aus keyword, phrase, text und blanks" \
    --class-set x --count 3 --vary keyword,date "$examples/kurze-nachricht.vic"
check "--seed no number" 1 "--seed nimmt eine ganze Zahl aus Ziffern, nicht „-1“." \
    --class-set x --count 3 --seed=-1 "$examples/kurze-nachricht.vic"
check "--count without --class-set" 1 "vic-code: --count gilt nur mit --class-set." \
    --count 3 "$examples/kurze-nachricht.vic"
check "--no-rules alone" 1 "vic-code: --no-rules gilt nur mit --pdf oder --class-set." \
    --no-rules "$examples/kurze-nachricht.vic"
check "--pdf with --class-set" 1 "--pdf und --class-set schließen einander aus." \
    --pdf a.pdf --class-set x --count 3 "$examples/kurze-nachricht.vic"
check "--class-set of a names file that is missing" 1 "Die Datei „fehlt.txt“ kann nicht gelesen werden" \
    --class-set x --names fehlt.txt "$examples/kurze-nachricht.vic"
check "--lists of a folder without lists" 1 "enthält keine der Listen keywords.txt" \
    --class-set x --count 3 --lists namen "$examples/kurze-nachricht.vic"
mkdir leer && printf 'ROSE\n' >leer/keywords.txt
check "--lists without a usable keyword" 1 "Die Liste „keywords.txt“ enthält keinen brauchbaren Eintrag." \
    --class-set x --count 3 --lists leer "$examples/kurze-nachricht.vic"
sed 's/"agentNumber": 17/"agentNumber": 60/' "$examples/kurze-nachricht.vic" >weit.vic
check "--class-set the engine refuses" 1 "Aus der Datei „weit.vic“ entsteht kein Klassensatz: Für „Schüler 1“" \
    --class-set x --count 3 weit.vic
if [ -e x ]; then
    echo "FAIL (refused class sets): the folder x was made"
    failures=$((failures + 1))
fi

exit $((failures > 0))
