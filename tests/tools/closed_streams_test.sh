#!/bin/sh
# The game guards its standard streams first thing, before it reads its options: started with its error stream
# closed, it refuses a bad option with the status 2, where the failed write of its line would abort it.
game=$1
(exec 2>&-; exec "$game" --what)
status=$?
if [ "$status" -ne 2 ]; then
    echo "the game, started with its error stream closed, ended with the status $status on a bad option, not 2"
    exit 1
fi
