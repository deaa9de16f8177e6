#!/usr/bin/env bash
# lobara-render with eight designs laid over the pattern against the same
# picture of the one file, whole process from fork to exit, taking turns run by
# run; and --sweep --together of eight runs against the chart of one. The
# designs are the nec2c runs of tests/data (Yagis and dipoles, free space and
# over ground, 3-D tables among them). Each figure is the median of RUNS runs
# (20 by default).
#
#   bench/overlays.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
render=$build/render/lobara-render
runs=${RUNS:-20}
[ -x "$render" ] || { echo "$render fehlt: erst bauen (cmake --build $build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
d=tests/data
main=$d/nec2c/yagi3_14_fs361.out
compare=()
for f in runs/dipole20_gnd_theta_up.out runs/dipole_azimuth_only.out runs/dipole_sweep_gnd_xq.out \
         runs/vertical_help_order_coarse.out runs/yagi3_fs_rpvariants.out runs/yagi3_sweep_gnd.out \
         beams/dipole20_gnd10.out beams/yagi3_back_gnd.out; do
    compare+=(--compare "$d/$f")
done
sweeps=("$d"/sweeps/yagi3_sweep_gnd_11.out "$d"/sweeps/dipole_resonance_21.out "$d"/sweeps/short_dipole_5.out
        "$d"/sweeps/dipole_xq_11.out "$d"/runs/yagi3_sweep_gnd.out "$d"/runs/yagi3_sweep_gnd_2fr.out
        "$d"/runs/dipole_sweep_gnd_xq.out "$d"/sweeps/dipole_xq_before_rp.out)

one=("$render" --plane hv -o "$work/eins.png" "$main")
eight=("$render" --plane hv "${compare[@]}" -o "$work/acht.png" "$main")
common=("$render" --plane hv "${compare[@]}" --normalise common -o "$work/gemeinsam.png" "$main")
chart=("$render" --sweep -o "$work/gang.png" "${sweeps[0]}")
together=("$render" --sweep --together -o "$work/gaenge.png" "${sweeps[@]}")

ms() { local t0 t1; t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N); echo $(((t1 - t0) / 1000)); }
median() { sort -n | awk '{a[NR]=$1} END {m = NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2; printf "%.1f", m / 1000}'; }

names=(one eight common chart together)
for cmd in "${names[@]}"; do eval "\"\${$cmd[@]}\"" >/dev/null 2>&1; : >"$work/$cmd.t"; done  # caches warm
for ((i = 0; i < runs; i++)); do
    for cmd in "${names[@]}"; do eval "ms \"\${$cmd[@]}\"" >>"$work/$cmd.t"; done
done
for cmd in "${names[@]}"; do eval "$cmd=\$(median <\"$work/$cmd.t\")"; done
echo "ein Bild, H + V                       $one ms"
echo "8 Vergleiche darüber                  $eight ms"
echo "8 Vergleiche, --normalise common      $common ms"
echo "--sweep, ein Lauf                     $chart ms"
echo "--sweep --together, 8 Läufe           $together ms"
awk -v a="$eight" -v b="$one" 'BEGIN { printf "Verhältnis 8 Vergleiche / ein Bild: %.2f (Ziel ≤ 3.00)\n", a / b }'
awk -v a="$common" -v b="$one" 'BEGIN { printf "Verhältnis 8 Vergleiche common / ein Bild: %.2f (Ziel ≤ 3.00)\n", a / b }'
awk -v a="$together" -v b="$chart" 'BEGIN { printf "Verhältnis 8 Läufe zusammen / ein Lauf: %.2f\n", a / b }'
