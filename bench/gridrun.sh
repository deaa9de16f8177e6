#!/usr/bin/env bash
# 3-D tables read whole: lobara-render --figures --format json against xnecview --exppng
# on the listing of a whole-sphere sweep in 5 degree steps (a 3-element Yagi for 20 m,
# 15 m over average ground, RP 0,37,73,1000,0,0,5,5 at every frequency of FR 0,N from
# 14.0 MHz in 10 kHz steps), for N = 100 and N = 200: twice the frequencies should cost
# at most 2.2 x the time. nec2c writes the listings into BUILD_DIR/bench-data/ (about
# 3 s per 100 frequencies) and writes them again only when their deck changes.
# xnecview needs a display: it gets an Xvfb of its own. Each program runs RUNS times,
# taking turns; a time is fork to exit (median of the runs), the peak RSS is what
# /usr/bin/time -v reports (median as well).
#
#   bench/gridrun.sh [BUILD_DIR]     RUNS=7 by default
#   XNECVIEW=/path/to/xnecview     when it is neither on PATH nor fetched into
#                                  BUILD_DIR/xnecview by bench/fetch-xnecview.sh
# Targets: lobara-render <= 0.5 x xnecview's time and <= 1.2 x its peak RSS.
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
# listing N: the path of the N-frequency listing, made when its deck is new.
listing() {
    local deck=$data/sphere$1.nec out=$data/sphere$1.out
    cat >"$deck.new" <<DECK
CM 3-element Yagi for 20 m, 15 m over average ground, $1 frequencies from 14.0 MHz
CM in 10 kHz steps; the whole sphere in 5 degree steps at every frequency
CE
GW 1,21,0.0,-5.30,15.0,0.0,5.30,15.0,0.01
GW 2,21,3.0,-5.10,15.0,3.0,5.10,15.0,0.01
GW 3,21,6.0,-4.85,15.0,6.0,4.85,15.0,0.01
GE 1
GN 2,0,0,0,13.0,0.005
EX 0,2,11,0,1.0,0.0
FR 0,$1,0,0,14.0,0.01
RP 0,37,73,1000,0.0,0.0,5.0,5.0
EN
DECK
    if ! cmp -s "$deck.new" "$deck" || [ ! -s "$out" ]; then
        mv "$deck.new" "$deck"
        echo "nec2c schreibt $(basename "$out") ..." >&2
        nec2c -i "$deck" -o "$out.part" >/dev/null
        mv "$out.part" "$out"
    else
        rm -f "$deck.new"
    fi
    echo "$out"
}
small=$(listing 100)
large=$(listing 200)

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

# run_once PROGRAM LISTING: one run; prints "MILLISECONDS PEAK_KIB".
run_once() {
    local t0=$EPOCHREALTIME
    case $1 in
    xnecview) DISPLAY=:$display /usr/bin/time -v -o "$work/time" "$xnecview" --exppng "$work/x.png" "$2" \
                  >/dev/null 2>&1 || true ;;
    lobara) /usr/bin/time -v -o "$work/time" "$render" --figures --format json "$2" >"$work/figures.json" \
                2>/dev/null ;;
    esac
    local t1=$EPOCHREALTIME
    awk -v a="$t0" -v b="$t1" -v k="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")" \
        'BEGIN { printf "%.1f %d\n", (b - a) * 1000, k }'
}
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

declare -A ms kib
cases=("xnecview $small" "lobara $small" "xnecview $large" "lobara $large")
for c in "${cases[@]}"; do run_once $c >/dev/null; done  # warms the page cache
[ -s "$work/x.png" ] || { echo "xnecview hat kein Bild geschrieben" >&2; exit 1; }
records=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))))' "$work/figures.json")
for _ in $(seq "$runs"); do
    for c in "${cases[@]}"; do
        read -r m k < <(run_once $c)
        ms[$c]+="$m "
        kib[$c]+="$k "
    done
done
printf 'median of %d runs taking turns; %s: %s MB, %s: %s MB (%d records)\n' "$runs" \
    "$(basename "$small")" "$(awk -v s="$(stat -c %s "$small")" 'BEGIN { printf "%.1f", s / 1e6 }')" \
    "$(basename "$large")" "$(awk -v s="$(stat -c %s "$large")" 'BEGIN { printf "%.1f", s / 1e6 }')" "$records"
printf '(targets: lobara-render <= 0.50 x xnecview time, <= 1.20 x its peak RSS, 200 <= 2.2 x 100)\n'
printf '%-28s %9s %7s %10s %7s\n' "" "ms" "ratio" "peak MiB" "ratio"
for listing in "$small" "$large"; do
    t0=$(median <<<"${ms[xnecview $listing]}")
    r0=$(median <<<"${kib[xnecview $listing]}")
    for p in xnecview lobara; do
        t=$(median <<<"${ms[$p $listing]}")
        r=$(median <<<"${kib[$p $listing]}")
        printf '%-28s %9s %7s %10.1f %7s\n' "$p $(basename "$listing")" "$t" "$(ratio "$t" "$t0")" \
            "$(awk -v k="$r" 'BEGIN { print k / 1024 }')" "$(ratio "$r" "$r0")"
    done
done
printf 'lobara-render, 200 against 100 frequencies: %s x the time\n' \
    "$(ratio "$(median <<<"${ms[lobara $large]}")" "$(median <<<"${ms[lobara $small]}")")"
