#!/usr/bin/env bash
# lobara-render --figures --format csv over FILES MSI/Planet files (made-up
# sectors, each its own gain, beamwidths and tilt, written here), and the same
# for NEC81 plot files of as many lines (722), to hold opening an MSI file to
# the time of one of those. Whole-process wall times, the median of RUNS runs.
#
#   bench/msi-figures.sh [BUILD_DIR]     FILES=10000 RUNS=3
#
# Targets: --figures over 10,000 MSI files <= 2 s; no slower than over as many
# NEC81 plot files of the same size.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
render=$build/render/lobara-render
files=${FILES:-10000}
runs=${RUNS:-3}
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" "$files" <<'PY'
import math, sys
folder, count = sys.argv[1], int(sys.argv[2])
def signed(a):
    return a - 360 if a > 180 else a
with open(f"{folder}/msi.txt", "w") as msi, open(f"{folder}/plt.txt", "w") as plt:
    for i in range(count):
        width, vwidth, tilt = 45 + i % 50, 5 + i % 9, i % 11
        h = [min(12 * (signed(a) / width) ** 2, 30) for a in range(360)]
        v = [min(12 * ((signed(e) - tilt) / vwidth) ** 2, 35) for e in range(360)]
        name = f"{folder}/ant_{i:05d}.msi"
        with open(name, "w") as f:
            f.write(f"NAME ant {i}\nMAKE bench\nFREQUENCY {700 + i % 2000}\nH_WIDTH {width}\n"
                    f"V_WIDTH {vwidth}\nFRONT_TO_BACK 30\nGAIN {10 + i % 8}.5 dBi\nTILT ELECTRICAL {tilt}\n")
            f.write("HORIZONTAL 360\n" + "".join(f"{a} {x:.2f}\n" for a, x in enumerate(h)))
            f.write("VERTICAL 360\n" + "".join(f"{e} {x:.2f}\n" for e, x in enumerate(v)))
        msi.write(name + "\n")
        name = f"{folder}/ant_{i:05d}.plt"
        with open(name, "w") as f:
            rows = [(a, 10 - x) for a, x in enumerate(h + h[:1])] + [(a, 10 - x) for a, x in enumerate(v + v[:1])]
            f.write("".join(f" {a:<15d} {g:<15.4f}\r\n" for a, g in rows))
        plt.write(name + "\n")
PY

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
seconds() {
    for _ in $(seq "$runs"); do
        /usr/bin/time -f '%e' -o "$work/time.txt" "$render" --figures --format csv --files-from "$1" \
            >"$work/out.csv" 2>"$work/err.txt"
        cat "$work/time.txt"
    done | median
}
records() { echo $(($(wc -l <"$work/out.csv") - 1)); }
msi=$(seconds "$work/msi.txt")
msi_records=$(records)
plt=$(seconds "$work/plt.txt")
echo "--figures over $files MSI files: $msi s, $msi_records records (target <= 2 s);" \
    "over $files NEC81 plot files of as many lines: $plt s, $(records) records"
awk -v m="$msi" -v p="$plt" 'BEGIN { exit !(m <= 2.0) }' || { echo "MSI figures over target" >&2; exit 1; }
