#!/usr/bin/env bash
# lobara-render on every level scale against the dB scale: FILES copies of the
# Yagi listing (examples/yagi3_14_fs361.out) drawn to PNG on one thread, H + V,
# polar centred and cartesian, and the compass bearing. Whole-process wall
# times, the median of RUNS runs taken in turns, each against dB.
#
#   bench/scales.sh [BUILD_DIR]     FILES=300 RUNS=7
#
# Target: every scale <= 1.1 x the dB scale's time.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
. bench/peer.sh
files=${FILES:-300}
runs=${RUNS:-7}
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runs"
for i in $(seq -w 1 "$files"); do cp examples/yagi3_14_fs361.out "$work/runs/yagi_$i.out"; done
ls "$work"/runs/*.out >"$work/all.txt"

# seconds ARG...: wall time of one run of lobara-render over the copies.
seconds() {
    rm -rf "$work/out"
    local start=$EPOCHREALTIME
    "$render" -j 1 --plane hv --files-from "$work/all.txt" -o "$work/out/" "$@" >/dev/null
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.4f\n", b - a }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

variants=("--scale arrl" "--scale linear-power" "--scale linear-field" "--scale log:40" "--bearing compass"
          "--scale arrl --bearing compass --north x")
echo "lobara-render -j 1 --plane hv over $files copies of yagi3_14_fs361.out, median of $runs runs"
for mode in polar-centred cartesian; do
    declare -A times=()
    for _ in $(seq "$runs"); do
        times[dB]+="$(seconds --mode "$mode") "
        for v in "${variants[@]}"; do
            # shellcheck disable=SC2086
            times[$v]+="$(seconds --mode "$mode" $v) "
        done
    done
    base=$(tr ' ' '\n' <<<"${times[dB]}" | grep . | median)
    printf '%-14s %-40s %8s s\n' "$mode" "--scale dB" "$base"
    for v in "${variants[@]}"; do
        t=$(tr ' ' '\n' <<<"${times[$v]}" | grep . | median)
        printf '%-14s %-40s %8s s  %s x dB (target <= 1.1)\n' "$mode" "$v" "$t" \
            "$(awk -v a="$t" -v b="$base" 'BEGIN { printf "%.3f", a / b }')"
    done
    unset times
done
