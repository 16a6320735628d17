#!/bin/sh
# A launch short of open files says so in the player's language, even where learning that language opened the saved
# game, whose files would otherwise hold the last ones that the catalogue needs. No display is given, so that the
# notice, which no box can show, reaches the error stream.
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
status=0
for most in 10 11 12; do
    out=$( (ulimit -n "$most" && exec env -u DISPLAY -u WAYLAND_DISPLAY "$game" --mute --language fr --data-dir "$data") 2>&1)
    case $out in
    *"Quarrow ne peut pas démarrer"*) ;;
    *)
        echo "at a limit of $most open files the notice was not in French:"
        echo "$out"
        status=1
        ;;
    esac
done
exit $status
