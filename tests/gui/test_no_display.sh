#!/usr/bin/env bash
# Started where no graphical display can be reached, the program and scripts/run end
# with one line on stderr that names the cause and what to do, status 1, and no
# abort or core dump; the line is German, or English with --lang en or an English
# environment. scripts/run says it before it builds anything.
#   test_no_display.sh PROGRAM RUN_SCRIPT
program="$(realpath "$1")"
run_script="$(realpath "$2")"
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/script_support.sh"

# What the line advises, in the language of the run.
german_advice='Starten Sie das Programm auf einem Desktop, oder zeichnen Sie seine Fenster mit "bash scripts/screenshots" als Bilder.'
english_advice='Start the program on a desktop, or draw its windows as pictures with "bash scripts/screenshots".'
advice="$german_advice"

# name, a text the line must hold, the command
expect_one_line() {
    local name="$1" wanted="$2"
    shift 2
    timeout 120 "$@" >"$work/out" 2>"$work/err" </dev/null
    local status=$?
    local lines
    lines=$(wc -l <"$work/err")
    if [ "$status" -ne 1 ]; then
        fail "$name" "exit status $status, expected 1"
    elif [ -s "$work/out" ]; then
        fail "$name" "wrote to stdout: $(head -c 200 "$work/out")"
    elif [ "$lines" -ne 1 ]; then
        fail "$name" "$lines lines on stderr, expected one"
    elif ! grep -qF "vic-code: $wanted" "$work/err"; then
        fail "$name" "the line does not name the cause \"$wanted\""
    elif ! grep -qF "$advice" "$work/err"; then
        fail "$name" "the line does not say what to do"
    elif compgen -G "$work/core*" >/dev/null; then
        fail "$name" "left a core dump"
    else
        echo "ok ($name)"
    fi
}

# A display number with no X server behind it.
free_display=""
for number in 99 98 97 96 95; do
    if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ]; then
        free_display=":$number"
        break
    fi
done

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
expect_one_line "no display named" "Keine grafische Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt." \
    env -u DISPLAY "$program"
expect_one_line "scripts/run, no display named" "Keine grafische Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt." \
    env -u DISPLAY bash "$run_script"
if [ -n "$free_display" ]; then
    expect_one_line "X server not reachable" "Die grafische Anzeige \"$free_display\" ist nicht erreichbar." \
        env DISPLAY="$free_display" "$program"
else
    echo "skipped (X server not reachable): every display number tried is in use"
fi

advice="$english_advice"
expect_one_line "no display named, --lang en" "No graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set." \
    env -u DISPLAY "$program" --lang en
expect_one_line "no display named, English environment" "No graphical display:" \
    env -u DISPLAY LANGUAGE=en LANG=C.UTF-8 XDG_CONFIG_HOME="$work/settings" "$program"
if [ -n "$free_display" ]; then
    expect_one_line "X server not reachable, --lang en" "The graphical display \"$free_display\" cannot be reached." \
        env DISPLAY="$free_display" "$program" --lang en
fi

exit $((failures > 0))
