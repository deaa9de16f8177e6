#!/usr/bin/env bash
# A 1 degree whole-sphere listing of 20 frequencies read whole: lobara-render --figures
# --format json on the nec2c listing of RP 0,181,361,1000,0,0,1,1 at every frequency of
# FR 0,20 (a 20 m half-wave dipole in free space, 14.0 MHz in 10 kHz steps; 157 MB, about
# 3 s for nec2c). The listing is kept in BUILD_DIR/bench-data/ and made again only when
# its deck changes. lobara-render runs RUNS times; a time is fork to exit (the median of
# the runs), the peak RSS what /usr/bin/time -v reports (the median as well).
#
#   bench/sphere1deg.sh [BUILD_DIR]     RUNS=7 by default
# Targets: <= 0.5 s and <= 60 MiB (telling the engine dialects apart costs nothing measurable).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
runs=${RUNS:-7}
render=$PWD/$build/render/lobara-render
for t in nec2c /usr/bin/time "$render"; do
    command -v "$t" >/dev/null || { echo "$t fehlt" >&2; exit 1; }
done

data=$PWD/$build/bench-data
mkdir -p "$data"
deck=$data/sphere1deg20.nec
listing=$data/sphere1deg20.out
cat >"$deck.new" <<'DECK'
CM 20 m half-wave dipole in free space, 20 frequencies from 14.0 MHz in 10 kHz
CM steps; the whole sphere in 1 degree steps at every frequency
CE
GW 1,21,0.0,-5.15,0.0,0.0,5.15,0.0,0.001
GE 0
EX 0,1,11,0,1.0,0.0
PT -1
FR 0,20,0,0,14.0,0.01
RP 0,181,361,1000,0.0,0.0,1.0,1.0
EN
DECK
if ! cmp -s "$deck.new" "$deck" || [ ! -s "$listing" ]; then
    mv "$deck.new" "$deck"
    echo "nec2c schreibt $(basename "$listing") ..." >&2
    nec2c -i "$deck" -o "$listing.part" >/dev/null
    mv "$listing.part" "$listing"
else
    rm -f "$deck.new"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
run_once() {
    local t0=$EPOCHREALTIME
    /usr/bin/time -v -o "$work/time" "$render" --figures --format json "$listing" >"$work/figures.json" 2>/dev/null
    local t1=$EPOCHREALTIME
    awk -v a="$t0" -v b="$t1" -v k="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")" \
        'BEGIN { printf "%.1f %d\n", (b - a) * 1000, k }'
}
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run_once >/dev/null  # warms the page cache
records=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))))' "$work/figures.json")
ms= kib=
for _ in $(seq "$runs"); do
    read -r m k < <(run_once)
    ms+="$m "
    kib+="$k "
done
printf '%s: %s MB, %d records; median of %d runs (targets: <= 500 ms, <= 60 MiB)\n' "$(basename "$listing")" \
    "$(awk -v s="$(stat -c %s "$listing")" 'BEGIN { printf "%.1f", s / 1e6 }')" "$records" "$runs"
printf 'lobara-render --figures: %s ms, %.1f MiB\n' "$(median <<<"$ms")" \
    "$(awk -v k="$(median <<<"$kib")" 'BEGIN { print k / 1024 }')"
