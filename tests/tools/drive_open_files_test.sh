#!/bin/sh
# The driver learns the limit of open files as the game does: a launch short of them says so, rather than what the
# graphics driver makes of it, and the driver then ends with the status of a game that cannot start.
drive=$1
status=0
for most in 8 10; do
    out=$( (ulimit -n "$most" && printf 'launch\nquit\n' | exec "$drive") 2>&1)
    code=$?
    case $out in
    *'"error":"the game cannot start: its limit of open files'*) ;;
    *)
        echo "at a limit of $most open files the launch did not name it:"
        echo "$out"
        status=1
        ;;
    esac
    if [ "$code" -ne 1 ]; then
        echo "at a limit of $most open files the driver ended with $code"
        status=1
    fi
done
exit $status
