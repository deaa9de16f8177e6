#!/usr/bin/env bash
# A polarisation component costs little more than the total: lobara-render --figures
# --format json of a whole-sphere listing in 1 degree steps (a half-wave dipole in free
# space, RP 0,181,361,1000,0,0,1,1 at 20 frequencies from 14.0 MHz: 157 MB), without
# --polarisation (the field columns unread) and with --polarisation rhcp, taking turns,
# RUNS (7) runs each; median times and peak RSS (/usr/bin/time). nec2c writes the listing
# into BUILD_DIR/bench-data/ once (about 3 s).
#
#   bench/polarisation.sh [BUILD_DIR]
# Target: rhcp <= 1.5 x the time of the total.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
runs=${RUNS:-7}
render=$PWD/$build/render/lobara-render
data=$PWD/$build/bench-data
mkdir -p "$data"
out=$data/sphere1deg.out
if [ ! -s "$out" ]; then
    cat >"$data/sphere1deg.nec" <<'DECK'
CM Half-wave dipole for 14 MHz in free space, 20 frequencies in 20 kHz steps,
CM the whole sphere in 1 degree steps at each
CE
GW 1,21,-5.12,0.0,0.0,5.12,0.0,0.0,0.001
GE 0
EX 0,1,11,0,1.0,0.0
FR 0,20,0,0,14.0,0.02
RP 0,181,361,1000,0.0,0.0,1.0,1.0
EN
DECK
    nec2c -i "$data/sphere1deg.nec" -o "$out.part" >/dev/null
    mv "$out.part" "$out"
fi
export QT_QPA_PLATFORM=offscreen
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
: >"$data/pol-total" && : >"$data/pol-rhcp"
for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f "%e %M" -a -o "$data/pol-total" "$render" --figures --format json "$out" >/dev/null
    /usr/bin/time -f "%e %M" -a -o "$data/pol-rhcp" "$render" --figures --format json --polarisation rhcp "$out" >/dev/null
done
t0=$(cut -d' ' -f1 "$data/pol-total" | median) t1=$(cut -d' ' -f1 "$data/pol-rhcp" | median)
m0=$(cut -d' ' -f2 "$data/pol-total" | median) m1=$(cut -d' ' -f2 "$data/pol-rhcp" | median)
echo "total: $t0 s, $((m0 / 1024)) MiB   rhcp: $t1 s, $((m1 / 1024)) MiB   ratio $(awk "BEGIN {printf \"%.2f\", $t1 / $t0}") (target <= 1.50)"
