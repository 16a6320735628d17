#!/usr/bin/env bash
# The driver learns before it starts whether its address space holds the game, as the game does, and then plays within
# the need that it names: a limit one MiB short of it is told and ends the driver with the status of a game that cannot
# start, and at the need itself the game launches, draws and plays. Under a limit the C library is held to two arenas,
# without which the threads of the software renderer alone would reserve more than the need. A sanitizer reserves far
# more than any such limit for itself: this takes a build without one.
set -uo pipefail
drive=$1
status=0

# Runs the driver with its address space limited to $1 MiB and these commands; its output and status go to $out and
# $code.
limited() {
    local mib=$1
    shift
    out=$( (ulimit -v $((mib * 1024)) && printf '%s\n' "$@" | exec "$drive") 2>&1)
    code=$?
}

limited 256 launch quit
need=$(sed -n 's/.*less than the \([0-9]*\) MiB that it needs.*/\1/p' <<<"$out")
if [ -z "$need" ]; then
    echo "at a limit of 256 MiB the driver did not name the address space that it needs:"
    echo "$out"
    exit 1
fi

limited $((need - 1)) launch quit
if [ "$out" != "quarrow-drive: the game cannot start: its address space is limited to $((need - 1)) MiB, less than the $need MiB that it needs" ] ||
    [ "$code" -ne 1 ]; then
    echo "at a limit of $((need - 1)) MiB the driver ended with $code, saying:"
    echo "$out"
    status=1
fi

picture=$(mktemp --suffix=.png)
trap 'rm -f "$picture"' EXIT
limited "$need" launch 'advance 3000' "screenshot $picture" 'play 2' quit
if [ "$code" -ne 0 ] || grep -qv '"ok":true' <<<"$out"; then
    echo "at a limit of $need MiB, the need that it names, the driver ended with $code, saying:"
    echo "$out" | cut -c1-300
    status=1
fi
exit $status
