#!/bin/sh
# Runs veltro-cli against a simulated instrument and prints what it wrote and how it ended, for the CTest
# checks of its messages and exit status.
#   cli_with_sim.sh SIM INSTRUMENT_FILE CLI [ARGUMENT ...]
# An argument "PORT" becomes the simulator's port; an INSTRUMENT_FILE "-" starts no simulator, and "PORT"
# is then a device that does not exist.
sim=$1
instrument=$2
shift 2
dir=$(mktemp -d)
pid=
if [ "$instrument" != "-" ]; then
    "$sim" --instrument "$instrument" --link "$dir/instrument" > "$dir/sim.out" &
    pid=$!
    n=0
    while [ ! -e "$dir/instrument" ] && [ $n -lt 200 ]; do
        sleep 0.1
        n=$((n + 1))
    done
fi
cli=$1
shift
for argument in "$@"; do
    shift
    case "$argument" in
        PORT) set -- "$@" "$dir/instrument" ;;
        OUT) set -- "$@" "$dir/download.VTO" ;;
        *) set -- "$@" "$argument" ;;
    esac
done
"$cli" "$@" 2>&1
rc=$?
echo "exit $rc"
[ -e "$dir/download.VTO" ] && echo "file written"
[ -n "$pid" ] && kill "$pid" && wait "$pid"
rm -rf "$dir"
exit 0
