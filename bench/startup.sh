#!/usr/bin/env bash
# Start-up time and peak memory of Lobara, with an empty Qt main window beside it
# for reference. On an Xvfb display without a window manager, `xev -root -event
# substructure` runs first; a run's time goes from just before the fork of the
# program to the MapNotify of its top-level window. Prints the median of the runs
# and the median peak RSS that /usr/bin/time -v reports.
#
#   bench/startup.sh [BUILD_DIR [PATTERN_FILE]]     RUNS=10 by default
#   OTHER=/other/build/app/lobara bench/startup.sh  also measures another build
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
file=${2:-$PWD/tests/data/nec81/yagi3_14_fs361.out}
runs=${RUNS:-10}
lobara=$build/app/lobara
empty=$build/bench/lobara_emptywindow
for p in "$lobara" "$empty"; do
    [ -x "$p" ] || { echo "$p fehlt: erst bauen (cmake --build $build)" >&2; exit 1; }
done
for t in Xvfb xev stdbuf /usr/bin/time; do
    command -v "$t" >/dev/null || { echo "$t fehlt (apt-get install xvfb x11-utils time)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
xev_pid=
cleanup() {
    [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the pipe.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/displayfd" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r display <"$work/displayfd"
export DISPLAY=:$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

mkfifo "$work/xev"
stdbuf -oL xev -root -event substructure >"$work/xev" &
xev_pid=$!
exec 4<"$work/xev"

# Skips what xev still has to say about the last run.
drain() { while read -r -t 0.3 _ <&4; do :; done; }

# Waits for the next MapNotify; the caller takes the clock right after.
await_map() {
    local line
    while read -r -t 10 line <&4; do
        [[ $line == MapNotify* ]] && return 0
    done
    echo "kein MapNotify innerhalb von 10 s" >&2
    return 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# start_ms PROGRAM ARG...: milliseconds from fork to MapNotify, once.
start_ms() {
    local t0 t1 pid
    drain
    t0=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 &
    pid=$!
    await_map
    t1=$EPOCHREALTIME
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
}

# peak_kib PROGRAM ARG...: maximum RSS in KiB, shown and left to paint for a moment.
peak_kib() {
    local tpid child
    drain
    /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>&1 &
    tpid=$!
    await_map
    sleep 0.5
    child=$(pgrep -P "$tpid" || true)
    [ -n "$child" ] && kill "$child"
    wait "$tpid" 2>/dev/null || true
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt"
}

# The programs take turns run by run, so that a load on the machine falls on
# all of them alike. OTHER=path/to/another/lobara adds a third, for before and after.
names=("empty Qt 6" "lobara")
[ -n "${OTHER:-}" ] && names+=("$OTHER")
# launch I TOOL: runs TOOL with the command line of program I.
launch() {
    local i=$1 tool=$2
    case $i in
    0) "$tool" "$empty" ;;
    1) "$tool" "$lobara" "-f$file" ;;
    2) "$tool" "$OTHER" "-f$file" ;;
    esac
}
for i in "${!names[@]}"; do launch "$i" start_ms >/dev/null; done  # warms the page cache
declare -a times
for _ in $(seq "$runs"); do
    for i in "${!names[@]}"; do
        times[i]+="$(launch "$i" start_ms) "
    done
done
for i in "${!names[@]}"; do
    t=$(tr ' ' '\n' <<<"${times[i]}" | grep .)
    mem=$(for _ in 1 2 3; do launch "$i" peak_kib; done | median)
    printf '%-14s start-up %6s ms (median of %d; min %s, max %s)   peak RSS %s KiB (%.1f MiB)\n' \
        "${names[i]}" "$(median <<<"$t")" "$runs" "$(sort -n <<<"$t" | head -1)" \
        "$(sort -n <<<"$t" | tail -1)" "$mem" "$(awk -v k="$mem" 'BEGIN { print k / 1024 }')"
done
