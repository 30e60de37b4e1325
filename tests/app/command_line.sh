#!/usr/bin/env bash
# Command lines the app must refuse with a clear line and a failing status,
# instead of running with something the user did not ask for; and a script on
# a pipe answered line by line.
#   command_line.sh APP
set -uo pipefail
app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# refuses STATUS TEXT ARGS...: the app exits with STATUS and says TEXT on standard error.
refuses() {
    local status=$1 text=$2
    shift 2
    local err got
    err=$("$app" "$@" 2>&1 >/dev/null </dev/null)
    got=$?
    if [[ $got != "$status" || $err != *"$text"* ]]; then
        echo "command_line: mathmeadow $* gave status $got and: $err (wanted $status and: $text)" >&2
        failures=$((failures + 1))
    fi
}

touch "$work/file"
refuses 2 "'--data-dir' needs a folder name" --headless --data-dir "" --script /dev/null
refuses 1 "cannot keep the scores in $work/file/sub" --headless --data-dir "$work/file/sub" --script /dev/null
refuses 2 "invalid seed '-1'" --headless --seed -1 --script /dev/null
refuses 2 "invalid seed '18446744073709551616'" --headless --seed 18446744073709551616 --script /dev/null
refuses 2 "invalid seed '7x'" --headless --seed=7x --script /dev/null
refuses 2 "option '--headless' doesn't allow an argument" --headless=yes --script /dev/null
refuses 2 "option '--script' requires an argument" --headless --script
refuses 2 "unrecognized option '--seeds=1'" --headless --seeds=1
refuses 2 "extra operand 'now'" --headless now
refuses 1 "cannot read script $work" --headless --data-dir "$work/data" --script "$work"
refuses 1 "cannot write /dev/full" --headless --data-dir "$work/data" --script <(echo "screenshot /dev/full")

# A folder the app cannot write, given or as the default folder: it starts and plays, and
# says once that the scores are kept for this run only.
readonly=$work/readonly
mkdir "$readonly"
chmod 555 "$readonly"
[[ $(id -u) == 0 ]] && readonly=/proc/self  # root writes in any folder of its own whatever its mode
for how in given default; do
    if [[ $how == given ]]; then
        out=$("$app" --headless --data-dir "$readonly" --script - 2>&1 <<<$'set Score 3\nset Score 4\nexpect store Score == 4\nlog')
    else
        out=$(XDG_DATA_HOME=$readonly "$app" --headless --script - 2>&1 <<<$'set Score 3\nset Score 4\nexpect store Score == 4\nlog')
    fi
    status=$?
    said=$(grep -c "kept for this run only" <<<"$out")
    if [[ $status != 0 || $said != 1 ]]; then
        echo "command_line: a data folder that cannot be written ($how) gave status $status and: $out" >&2
        failures=$((failures + 1))
    fi
done

# Each answer is flushed at once: a program feeding standard input line by line reads it before sending more.
coproc APP { "$app" --headless --data-dir "$work/data" --script - 2>/dev/null; }
echo scene >&"${APP[1]}"
if ! read -r -t 20 answer <&"${APP[0]}" || [[ $answer != Launcher ]]; then
    echo "command_line: no answer to a line on a pipe (got: ${answer:-nothing})" >&2
    failures=$((failures + 1))
fi
exec {APP[1]}>&-
wait

exit $((failures > 0))
