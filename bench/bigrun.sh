#!/usr/bin/env bash
# One large engine run read whole: lobara-render --figures against xnecview --exppng
# on the listing of a 1000-frequency sweep with two cuts each (a 20 m dipole 10 m over
# average ground, vertical cut every degree and azimuth cut at 15 degrees elevation,
# 13.500 to 14.499 MHz). The deck is written here and nec2c makes the listing (74 MB,
# about a minute); it is kept in BUILD_DIR/bench-data/ and made again only when the deck
# changes. xnecview needs a display: it gets an Xvfb of its own. Each program runs RUNS
# times, taking turns; a time is fork to exit, the median of the runs, and the peak RSS
# is what /usr/bin/time -v reports (the median as well).
#
#   bench/bigrun.sh [BUILD_DIR]     RUNS=7 by default
#   XNECVIEW=/path/to/xnecview     when it is neither on PATH nor fetched into
#                                  BUILD_DIR/xnecview by bench/fetch-xnecview.sh
# Targets: lobara-render <= 0.5 x xnecview's time and <= 1.0 x its peak RSS.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
runs=${RUNS:-7}
. bench/peer.sh
for t in nec2c Xvfb /usr/bin/time; do
    command -v "$t" >/dev/null || { echo "$t fehlt (apt-get install nec2c xvfb time)" >&2; exit 1; }
done
[ -n "$xnecview" ] || { echo "xnecview fehlt: bench/fetch-xnecview.sh $build oder XNECVIEW=..." >&2; exit 1; }

data=$PWD/$build/bench-data
mkdir -p "$data"
deck=$data/sweep1000.nec
listing=$data/sweep1000.out
cat >"$deck.new" <<'DECK'
CM 20 m half-wave dipole, 10 m over average ground, 1000 frequencies
CM 13.500 .. 14.499 MHz; a vertical cut (theta 90 .. -90 at phi 0) and an
CM azimuth cut (phi 0 .. 360 at theta 75) at every frequency
CE
GW 1,21,0.0,-5.1,10.0,0.0,5.1,10.0,0.001
GE 1
GN 2,0,0,0,13.0,0.005
EX 0,1,11,0,1.0,0.0
FR 0,1000,0,0,13.5,0.001
RP 0,181,1,1000,90.0,0.0,-1.0,0.0
FR 0,1000,0,0,13.5,0.001
RP 0,1,361,1000,75.0,0.0,0.0,1.0
EN
DECK
if ! cmp -s "$deck.new" "$deck" || [ ! -s "$listing" ]; then
    mv "$deck.new" "$deck"
    echo "nec2c schreibt $(basename "$listing") (etwa eine Minute) ..." >&2
    nec2c -i "$deck" -o "$listing.part" >/dev/null
    mv "$listing.part" "$listing"
else
    rm -f "$deck.new"
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/displayfd" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r display <"$work/displayfd"

names=("xnecview --exppng" "lobara-render --figures")
# run_once I: one run of program I; prints "MILLISECONDS PEAK_KIB".
run_once() {
    local t0=$EPOCHREALTIME
    case $1 in
    0) DISPLAY=:$display /usr/bin/time -v -o "$work/time" "$xnecview" --exppng "$work/x.png" "$listing" \
           >/dev/null 2>&1 || true ;;
    1) /usr/bin/time -v -o "$work/time" "$render" --figures --format csv "$listing" >"$work/figures.csv" 2>/dev/null ;;
    esac
    local t1=$EPOCHREALTIME
    awk -v a="$t0" -v b="$t1" -v k="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")" \
        'BEGIN { printf "%.1f %d\n", (b - a) * 1000, k }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for i in 0 1; do run_once "$i" >/dev/null; done  # warms the page cache
[ -s "$work/x.png" ] || { echo "xnecview hat kein Bild geschrieben" >&2; exit 1; }
records=$(($(wc -l <"$work/figures.csv") - 1))
declare -a ms kib
for _ in $(seq "$runs"); do
    for i in 0 1; do
        read -r m k < <(run_once "$i")
        ms[i]+="$m "
        kib[i]+="$k "
    done
done
spread() { tr ' ' '\n' <<<"$1" | grep . | median; }
range() { tr ' ' '\n' <<<"$1" | grep . | sort -n | sed -n '1p;$p' | paste -sd-; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '%s: %s MB, %d records; median of %d runs taking turns\n' "$(basename "$listing")" \
    "$(awk -v s="$(stat -c %s "$listing")" 'BEGIN { printf "%.1f", s / 1e6 }')" "$records" "$runs"
printf '(targets: lobara-render <= 0.50 x xnecview time, <= 1.00 x its peak RSS)\n'
printf '%-24s %9s %7s %-13s %10s %7s\n' "" "ms" "ratio" "range" "peak MiB" "ratio"
t0=$(spread "${ms[0]}")
r0=$(spread "${kib[0]}")
for i in 0 1; do
    t=$(spread "${ms[i]}")
    r=$(spread "${kib[i]}")
    printf '%-24s %9s %7s %-13s %10.1f %7s\n' "${names[i]}" "$t" "$(ratio "$t" "$t0")" "$(range "${ms[i]}")" \
        "$(awk -v k="$r" 'BEGIN { print k / 1024 }')" "$(ratio "$r" "$r0")"
done
