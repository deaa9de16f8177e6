#!/usr/bin/env bash
# lobara-render --sweep of a 100-frequency run against --figures of it with one
# picture, whole process from fork to exit, the two taking turns run by run.
#
# The run is made here with nec2c, not committed: a 20 m Yagi 15 m over average
# ground, FR 100 steps of 10 kHz from 13.60 MHz, an FR card before each of its
# two cuts (vertical θ 90..-90 every 1°, azimuth θ 75 every 1°), as a builder
# sweeps a band. Each figure is the median of RUNS runs (20 by default).
#
#   bench/sweep.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
render=$build/render/lobara-render
runs=${RUNS:-20}
[ -x "$render" ] || { echo "$render fehlt: erst bauen (cmake --build $build)" >&2; exit 1; }
command -v nec2c >/dev/null || { echo "nec2c fehlt (apt-get install nec2c)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/yagi100.nec" <<'DECK'
CM 3-element Yagi for 20 m, 15 m over average ground, swept in 100 steps.
CE
GW 1,21,0.0,-5.30,15.0,0.0,5.30,15.0,0.01
GW 2,21,3.0,-5.10,15.0,3.0,5.10,15.0,0.01
GW 3,21,6.0,-4.85,15.0,6.0,4.85,15.0,0.01
GE 1
GN 2,0,0,0,13.0,0.005
EX 0,2,11,0,1.0,0.0
PT -1
FR 0,100,0,0,13.60,0.01
RP 0,181,1,1000,90.0,0.0,-1.0,0.0
FR 0,100,0,0,13.60,0.01
RP 0,1,361,1000,75.0,0.0,1.0,1.0
EN
DECK
nec2c -i"$work/yagi100.nec" -o"$work/yagi100.out" >/dev/null
run=$work/yagi100.out
echo "Lauf: $(grep -c 'FREQUENCY :' "$run") Frequenzblöcke, $(wc -c <"$run") Bytes"

export QT_QPA_PLATFORM=offscreen
sweep=("$render" --sweep -o "$work/gang.png" "$run")
figures=("$render" --figures -o "$work/bild.png" "$run")
sweep_csv=("$render" --sweep -o "$work/gang.csv" "$run")

ms() { local t0 t1; t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N); echo $(((t1 - t0) / 1000)); }
median() { sort -n | awk '{a[NR]=$1} END {m = NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2; printf "%.1f", m / 1000}'; }

for cmd in sweep figures sweep_csv; do eval "\"\${$cmd[@]}\"" >/dev/null 2>&1; done  # caches warm
: >"$work/sweep.t"; : >"$work/figures.t"; : >"$work/sweep_csv.t"
for ((i = 0; i < runs; i++)); do
    ms "${sweep[@]}" >>"$work/sweep.t"
    ms "${figures[@]}" >>"$work/figures.t"
    ms "${sweep_csv[@]}" >>"$work/sweep_csv.t"
done
s=$(median <"$work/sweep.t")
f=$(median <"$work/figures.t")
c=$(median <"$work/sweep_csv.t")
echo "--sweep -o gang.png           $s ms"
echo "--sweep -o gang.csv           $c ms"
echo "--figures -o bild.png         $f ms"
awk -v s="$s" -v f="$f" 'BEGIN { printf "Verhältnis --sweep (Bild) / --figures mit einem Bild: %.2f (Ziel ≤ 1.00)\n", s / f }'
