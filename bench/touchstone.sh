#!/usr/bin/env bash
# lobara-render --sweep -o x.s1p of a 1000-frequency run against -o x.csv of it,
# whole process from fork to exit, the two taking turns run by run.
#
# The run is made here with nec2c, not committed: the 20 m dipole of
# tests/data/sweeps swept from 10 MHz in 1000 steps of 35 kHz with XQ (input
# parameters only). Each figure is the median of RUNS runs (20 by default).
#
#   bench/touchstone.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
render=$build/render/lobara-render
runs=${RUNS:-20}
[ -x "$render" ] || { echo "$render fehlt: erst bauen (cmake --build $build)" >&2; exit 1; }
command -v nec2c >/dev/null || { echo "nec2c fehlt (apt-get install nec2c)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/dipol1000.nec" <<'DECK'
CM Half-wave dipole for 20 m in free space, 1000 frequencies with XQ.
CE
GW 1,21,0.0,-5.1,0.0,0.0,5.1,0.0,0.001
GE 0
EX 0,1,11,0,1.0,0.0
PT -1
FR 0,1000,0,0,10.0,0.035
XQ
EN
DECK
nec2c -i"$work/dipol1000.nec" -o"$work/dipol1000.out" >/dev/null
run=$work/dipol1000.out
echo "Lauf: $(grep -c 'FREQUENCY :' "$run") Frequenzen, $(wc -c <"$run") Bytes"

export QT_QPA_PLATFORM=offscreen
s1p=("$render" --sweep -o "$work/gang.s1p" "$run")
csv=("$render" --sweep -o "$work/gang.csv" "$run")

ms() { local t0 t1; t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N); echo $(((t1 - t0) / 1000)); }
median() { sort -n | awk '{a[NR]=$1} END {m = NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2; printf "%.1f", m / 1000}'; }

"${s1p[@]}" >/dev/null 2>&1; "${csv[@]}" >/dev/null 2>&1  # caches warm
: >"$work/s1p.t"; : >"$work/csv.t"
for ((i = 0; i < runs; i++)); do
    ms "${s1p[@]}" >>"$work/s1p.t"
    ms "${csv[@]}" >>"$work/csv.t"
done
t=$(median <"$work/s1p.t")
c=$(median <"$work/csv.t")
echo "--sweep -o gang.s1p           $t ms"
echo "--sweep -o gang.csv           $c ms"
awk -v t="$t" -v c="$c" 'BEGIN { printf "Verhältnis s1p / csv: %.2f (Ziel ≤ 1.00)\n", t / c }'
