#!/usr/bin/env bash
# The real program in a shell pipeline: a text from standard input to the message
# and back, the exit status of a usage error, a refusal when standard output
# cannot be written, and the language the environment asks for.
#   test_program.sh PROGRAM
set -uo pipefail
program="$1"
failures=0
key=(--keyword STEINBRUCH --date 481957 --agent 17
     --phrase "Am Abend bringt der alte Bote einen dicken Brief aus der kleinen Stadt")

fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

message=$(printf 'Treffpunkt ist morgen\n' | "$program" encrypt "${key[@]}" --random 31121)
status=$?
[ $status -eq 0 ] || fail "encrypt from standard input ends with status $status"
[ "$message" = "31121 91319 64964 18748 79028 81920 89933" ] || fail "encrypt gave '$message'"

readable=$(echo "$message" | "$program" decrypt "${key[@]}")
[ "$readable" = "TREFFPUNKT IST MORGEN" ] || fail "decrypt gave '$readable'"

"$program" encrypt --bogus </dev/null >/dev/null 2>&1
status=$?
[ $status -eq 2 ] || fail "a usage error ends with status $status, expected 2"

if [ -w /dev/full ]; then
    error=$("$program" --help 2>&1 >/dev/full)
    status=$?
    [ $status -eq 1 ] || fail "an unwritable output ends with status $status, expected 1"
    [ "$error" = "vic-code-cli: Die Ausgabe lässt sich nicht schreiben." ] || fail "said '$error'"
fi

# The language from the environment, also where its locale is not installed; --lang
# goes before it.
in_locale() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@"
}
english_help="Usage: vic-code-cli COMMAND [OPTIONS]"
german_help="Aufruf: vic-code-cli BEFEHL [OPTIONEN]"
while IFS='|' read -r environment arguments expected; do
    read -ra variables <<<"$environment"
    read -ra extra <<<"$arguments"
    first=$(in_locale "${variables[@]}" "$program" --help "${extra[@]}" | head -n 1)
    [ "$first" = "$expected" ] || fail "$environment $arguments: --help begins '$first'"
done <<EOF
LANG=en_US.UTF-8||$english_help
LANG=de_DE.UTF-8||$german_help
LANG=fr_FR.UTF-8||$german_help
LANG=C.UTF-8 LANGUAGE=en||$english_help
LC_ALL=C LANGUAGE=en||$german_help
LANG=en_US.UTF-8 LANGUAGE=de:en||$german_help
LANG=de_DE.UTF-8 LC_MESSAGES=en_GB.UTF-8||$english_help
LANG=en_US.UTF-8|--lang de|$german_help
LANG=de_DE.UTF-8|--lang en|$english_help
EOF

refusal=$(in_locale LANG=en_US.UTF-8 "$program" encrypt --bogus 2>&1 </dev/null)
status=$?
[ $status -eq 2 ] || fail "an English usage error ends with status $status, expected 2"
[ "$refusal" = 'vic-code-cli: Unknown option "--bogus".
Usage: vic-code-cli COMMAND [OPTIONS]; "vic-code-cli --help" shows the help.' ] ||
    fail "the English refusal said '$refusal'"

exit $((failures > 0))
