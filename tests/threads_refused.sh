#!/bin/sh
# Runs a command twice as a system that refuses threads: every one, then all but a few. A new
# thread's stack is as large as the stack limit, more than the memory left, while the calling
# thread's is there already.
# Arguments: the command and its arguments.
set -u
status=0
for caps in "2000000 3000000" "1000000 200000"; do
    (
        ulimit -v "${caps% *}" && ulimit -s "${caps#* }" && exec "$@"
    ) || { echo "FAIL with ulimit -v ${caps% *} -s ${caps#* }"; status=1; }
done
exit $status
