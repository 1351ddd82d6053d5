#!/usr/bin/env bash
# Runs a command on an X server of its own, so tests that run in parallel never see each
# other's windows, pointer or keyboard focus.
#   with_display.sh COMMAND [ARGS...]
set -u
dir=$(mktemp -d) || exit 1
mkfifo "$dir/display"
# Local connections only; -displayfd lets the server take the first free display number
# itself, so servers starting at the same moment never race for one.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
if ! read -r -t 20 number <"$dir/display"; then
    echo "with_display.sh: the X server did not start:" >&2
    cat "$dir/log" >&2
    kill "$server" 2>/dev/null
    rm -rf "$dir"
    exit 1
fi
DISPLAY=":$number" "$@"
status=$?
# A server that does not end on the polite signal within five seconds is killed: the test's
# verdict is in, and waiting on the server must never hold it up.
kill "$server" 2>/dev/null
for _ in $(seq 50); do
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
kill -KILL "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
