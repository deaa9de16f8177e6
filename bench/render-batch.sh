#!/usr/bin/env bash
# lobara-render over a batch as an optimiser writes one: FILES copies of a
# three-frequency NEC-2 engine run (tests/data/runs/yagi3_sweep_gnd.out), drawn
# to PNG on one thread and on every core, against xnecview --exppng once per
# file; the figures of the batch as CSV; peak RSS of a small and the whole
# batch; --every-frequency of a 1000-frequency listing that nec2c writes here,
# per picture against separate files. Whole-process wall times, the median of
# RUNS runs, the ratios from the same run of this script. Needs nec2c and
# GNU time; xnecview (bench/fetch-xnecview.sh, XNECVIEW=... or PATH) and Xvfb
# for the comparison with it, which is left out without them.
#
#   bench/render-batch.sh [BUILD_DIR]     FILES=10000 RUNS=3 XNEC_SAMPLE=200 JOBS=<all cores>
#
# Targets: -j all <= 0.15 x -j 1; -j all <= 1/50 of xnecview once per file;
# --figures --format csv over 10,000 runs <= 2 s; peak RSS of the whole batch
# <= 1.2 x that of 100 files; a picture of --every-frequency <= one of
# separate files, both on one thread.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
. bench/peer.sh
files=${FILES:-10000}
runs=${RUNS:-3}
sample=${XNEC_SAMPLE:-200}
jobs=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The inputs: copies, so that each file has pages of its own, as real runs do.
mkdir -p "$work/runs"
python3 - "$work/runs" "$files" tests/data/runs/yagi3_sweep_gnd.out <<'EOF'
import shutil, sys
folder, count, source = sys.argv[1], int(sys.argv[2]), sys.argv[3]
with open(f"{folder}/../all.txt", "w") as all_, open(f"{folder}/../small.txt", "w") as small:
    for i in range(count):
        name = f"{folder}/run_{i:05d}.out"
        shutil.copyfile(source, name)
        all_.write(name + "\n")
        if i < 100:
            small.write(name + "\n")
EOF

# timed OUTPUT_FOLDER ARG...: "seconds peak_KiB" of one run of lobara-render.
timed() {
    local out=$1
    shift
    rm -rf "$out"
    /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" >/dev/null 2>"$work/stderr.txt" || true
    cat "$work/time.txt"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# median_of FIELD OUTPUT_FOLDER ARG...: the median of RUNS runs.
median_of() {
    local field=$1
    shift
    for _ in $(seq "$runs"); do timed "$@" | cut -d' ' -f"$field"; done | median
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

one=$(median_of 1 "$work/one" "$render" -j 1 --files-from "$work/all.txt" -o "$work/one/")
all=$(median_of 1 "$work/all" "$render" -j "$jobs" --files-from "$work/all.txt" -o "$work/all/")
same=$(diff -rq "$work/one" "$work/all" >/dev/null && echo "the same bytes" || echo "DIFFERENT")
figures=$(median_of 1 "$work/none" "$render" -j "$jobs" --figures --format csv --files-from "$work/all.txt")
rss_small=$(median_of 2 "$work/all" "$render" -j "$jobs" --files-from "$work/small.txt" -o "$work/all/")
rss_all=$(median_of 2 "$work/all" "$render" -j "$jobs" --files-from "$work/all.txt" -o "$work/all/")

# --every-frequency: a 20 m dipole over perfect ground, 1000 frequencies, two cuts.
cat >"$work/sweep.nec" <<'EOF'
CM 20 m dipole 10 m over perfect ground, 1000 frequencies, two cuts
CE
GW 1,21,0.0,-5.25,10.0,0.0,5.25,10.0,0.001
GE 1
GN 1
EX 0,1,11,0,1.0,0.0
FR 0,1000,0,0,13.0,0.002
RP 0,91,1,1000,90.0,0.0,-2.0,0.0
RP 0,1,181,1000,75.0,0.0,1.0,2.0
EN
EOF
nec2c -i "$work/sweep.nec" -o "$work/sweep.out" >/dev/null
every=$(median_of 1 "$work/every" "$render" -j 1 --every-frequency -o "$work/every/" "$work/sweep.out")
every_all=$(median_of 1 "$work/every" "$render" -j "$jobs" --every-frequency -o "$work/every/" "$work/sweep.out")
pictures=$(find "$work/every" -name '*.png' | wc -l)

echo "lobara-render over $files copies of yagi3_sweep_gnd.out (3 frequencies), median of $runs runs;"
echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) at the end"
printf '%-52s %9s  %s\n' "PNG, -j 1" "$one s" ""
printf '%-52s %9s  %s\n' "PNG, -j $jobs" "$all s" "$(ratio "$all" "$one") x -j 1 (target <= 0.15); pictures $same"
if [ -n "$xnecview" ]; then
    if [ -z "${DISPLAY:-}" ]; then
        display=:$((90 + RANDOM % 100))
        Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        sleep 1
        export DISPLAY=$display
    fi
    start=$EPOCHREALTIME
    head -n "$sample" "$work/all.txt" | while read -r f; do
        "$xnecview" --exppng "$work/x.png" "$f" >/dev/null 2>&1 || true
    done
    xnec=$(awk -v a="$start" -v b="$EPOCHREALTIME" -v n="$sample" -v all="$files" \
        'BEGIN { printf "%.1f", (b - a) / n * all }')
    printf '%-52s %9s  %s\n' "xnecview --exppng once per file ($sample, scaled)" "$xnec s" \
        "-j $jobs is 1/$(awk -v a="$xnec" -v b="$all" 'BEGIN { printf "%.0f", a / b }') of it (target <= 1/50)"
else
    echo "xnecview not found (bench/fetch-xnecview.sh, XNECVIEW=... or PATH): not compared"
fi
printf '%-52s %9s  %s\n' "--figures --format csv, -j $jobs" "$figures s" "(target <= 2 s for 10,000)"
printf '%-52s %9s  %s\n' "peak RSS, PNG -j $jobs, 100 files" "$((rss_small / 1024)) MiB" ""
printf '%-52s %9s  %s\n' "peak RSS, PNG -j $jobs, $files files" "$((rss_all / 1024)) MiB" \
    "$(ratio "$rss_all" "$rss_small") x 100 files (target <= 1.2)"
per_file=$(awk -v t="$one" -v n="$files" 'BEGIN { printf "%.2f", t / n * 1000 }')
per_every=$(awk -v t="$every" -v n="$pictures" 'BEGIN { printf "%.2f", t / n * 1000 }')
printf '%-52s %9s  %s\n' "--every-frequency, 1000 frequencies, -j 1" "$every s" \
    "$per_every ms a picture, separate files $per_file ms: $(ratio "$per_every" "$per_file") x (target <= 1)"
printf '%-52s %9s  %s\n' "--every-frequency, 1000 frequencies, -j $jobs" "$every_all s" "$(ratio "$every_all" "$every") x -j 1"
