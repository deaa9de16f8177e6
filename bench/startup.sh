#!/usr/bin/env bash
# Start-up time and peak memory of Lobara, with an empty Qt main window beside it
# for reference, and lobara-render beside xnecview --exppng when xnecview is there.
#
# On an Xvfb display without a window manager, `xev -root -event substructure`
# runs first. A run's clock starts just before the fork of the program and stops
#  - at the MapNotify of its top-level window ("mapped"), and
#  - when the window's area on the screen last changed ("complete"): a watcher
#    (lobara_fbwatch) reads Xvfb's frame buffer (-fbdir) and reports the last
#    change once the area has been quiet for 500 ms. For Lobara the status bar
#    is left out (its clock may turn over in a run), so the area is the menu bar
#    and the canvas with its labels.
# Peak RSS is what /usr/bin/time -v reports for a run that was left to paint.
# The programs take turns run by run, so that a load on the machine falls on
# all alike; each figure is the median of the runs, each ratio that of the
# medians to the empty window's.
#
#   bench/startup.sh [BUILD_DIR [PATTERN_FILE]]     RUNS=10 by default
#   OTHER=/other/build/app/lobara bench/startup.sh  also measures another build
#   XNECVIEW=/path/to/xnecview     when it is neither on PATH nor fetched into
#                                  BUILD_DIR/xnecview by bench/fetch-xnecview.sh
#   RENDER_FILE=...   the file for lobara-render and xnecview (a NEC-2 listing,
#                     which xnecview reads; tests/data/nec2c/yagi3_14_fs361.out)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
file=${2:-$PWD/tests/data/nec81/yagi3_14_fs361.out}
render_file=${RENDER_FILE:-$PWD/tests/data/nec2c/yagi3_14_fs361.out}
runs=${RUNS:-10}
lobara=$build/app/lobara
render=$build/render/lobara-render
empty=$build/bench/lobara_emptywindow
fbwatch=$build/bench/lobara_fbwatch
for p in "$lobara" "$empty" "$fbwatch" "$render"; do
    [ -x "$p" ] || { echo "$p fehlt: erst bauen (cmake --build $build)" >&2; exit 1; }
done
for t in Xvfb xev xwininfo stdbuf /usr/bin/time; do
    command -v "$t" >/dev/null || { echo "$t fehlt (apt-get install xvfb x11-utils time)" >&2; exit 1; }
done
xnecview=${XNECVIEW:-$(command -v xnecview || true)}
[ -z "$xnecview" ] && [ -x "$build/xnecview/usr/bin/xnecview" ] && xnecview=$build/xnecview/usr/bin/xnecview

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
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -fbdir "$work" \
    3>"$work/displayfd" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r display <"$work/displayfd"
export DISPLAY=:$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
fb=$work/Xvfb_screen0

mkfifo "$work/xev"
stdbuf -oL xev -root -event substructure >"$work/xev" &
xev_pid=$!
exec 4<"$work/xev"

# Skips what xev still has to say about the last run.
drain() { while read -r -t 0.3 _ <&4; do :; done; }

# Waits for the next MapNotify and sets mapped_window to its window; the caller
# takes the clock right after. xev writes the window on the line after the event's.
mapped_window=
await_map() {
    local line
    while read -r -t 10 line <&4; do
        if [[ $line == MapNotify* ]]; then
            read -r -t 1 line <&4 || true
            mapped_window=$(sed -n 's/.* window \(0x[0-9a-f]*\),.*/\1/p' <<<"$line")
            return 0
        fi
    done
    echo "kein MapNotify innerhalb von 10 s" >&2
    return 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The screen rectangle "X Y W H" of a window.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# The area to watch of program I, found in its first (warm-up) run.
declare -a areas
# Lobara's status bar (255 twips, 17 pixels) is left out: its clock turns over once a minute.
skip_bottom() { [ "$1" = 0 ] && echo 0 || echo 17; }

# run_once I PROGRAM ARG...: prints "MAPPED_MS COMPLETE_MS" of one run.
run_once() {
    local i=$1 t0 t1 pid watch_pid line done_at
    shift
    drain
    if [ -n "${areas[i]:-}" ]; then
        coproc WATCH { exec "$fbwatch" "$fb" ${areas[i]}; }
        watch_pid=$WATCH_PID
        read -r line <&"${WATCH[0]}"
    fi
    t0=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 &
    pid=$!
    await_map
    t1=$EPOCHREALTIME
    if [ -z "${areas[i]:-}" ]; then
        sleep 0.5
        read -r x y w h < <(geometry_of "$mapped_window")
        areas[i]="$x $y $w $((h - $(skip_bottom "$i")))"
        done_at=$t1
    else
        read -r done_at _ <&"${WATCH[0]}" || done_at=0
        wait "$watch_pid" 2>/dev/null || true
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v a="$t0" -v b="$t1" -v c="$done_at" 'BEGIN { printf "%.1f %.1f\n", (b - a) * 1000, (c - a) * 1000 }'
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
    0) "$tool" "$i" "$empty" ;;
    1) "$tool" "$i" "$lobara" "-f$file" ;;
    2) "$tool" "$i" "$OTHER" "-f$file" ;;
    esac
}
for i in "${!names[@]}"; do launch "$i" run_once >/dev/null; done  # warms the page cache, finds the areas
declare -a mapped complete
for _ in $(seq "$runs"); do
    for i in "${!names[@]}"; do
        read -r m c < <(launch "$i" run_once)
        mapped[i]+="$m "
        complete[i]+="$c "
    done
done
peak_run() { shift; peak_kib "$@"; }
spread() { tr ' ' '\n' <<<"$1" | grep . | median; }
range() { tr ' ' '\n' <<<"$1" | grep . | sort -n | sed -n '1p;$p' | paste -sd-; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
declare -a m_med c_med mem
for i in "${!names[@]}"; do
    m_med[i]=$(spread "${mapped[i]}")
    c_med[i]=$(spread "${complete[i]}")
    mem[i]=$(for _ in 1 2 3; do launch "$i" peak_run; done | median)
done
printf 'median of %d runs taking turns; ratios to the empty window (targets: mapped <= 1.30, complete <= 1.30, RSS <= 1.15)\n' "$runs"
printf '%-14s %22s %22s %20s\n' "" "launch -> mapped ms" "launch -> complete ms" "peak RSS MiB"
for i in "${!names[@]}"; do
    printf '%-14s %7s (%5s) %-9s %7s (%5s) %-9s %6.1f (%5s)\n' "${names[i]}" \
        "${m_med[i]}" "$(ratio "${m_med[i]}" "${m_med[0]}")" "$(range "${mapped[i]}")" \
        "${c_med[i]}" "$(ratio "${c_med[i]}" "${c_med[0]}")" "$(range "${complete[i]}")" \
        "$(awk -v k="${mem[i]}" 'BEGIN { print k / 1024 }')" "$(ratio "${mem[i]}" "${mem[0]}")"
done

# lobara-render against xnecview --exppng on the same file, taking turns.
if [ -z "$xnecview" ]; then
    echo "xnecview not found (bench/fetch-xnecview.sh, XNECVIEW=... or PATH): lobara-render is not compared"
    exit 0
fi
# whole_ms PROGRAM ARG...: milliseconds from fork to exit.
whole_ms() {
    local t0=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || true
    awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
}
renderers=("xnecview --exppng" "lobara-render")
render_with() {
    case $1 in
    0) whole_ms "$xnecview" --exppng "$work/x.png" "$render_file" ;;
    1) whole_ms "$render" -o "$work/r.png" "$render_file" ;;
    esac
}
declare -a rtimes
for i in 0 1; do render_with "$i" >/dev/null; done
for _ in $(seq "$((runs * 2))"); do
    for i in 0 1; do rtimes[i]+="$(render_with "$i") "; done
done
r0=$(spread "${rtimes[0]}")
printf 'one picture of %s, median of %d runs taking turns (target: lobara-render <= 0.70 x xnecview)\n' \
    "$(basename "$render_file")" "$((runs * 2))"
for i in 0 1; do
    r=$(spread "${rtimes[i]}")
    printf '%-18s %7s ms (%5s) %s\n' "${renderers[i]}" "$r" "$(ratio "$r" "$r0")" "$(range "${rtimes[i]}")"
done
