#!/usr/bin/env bash
# Measures the window's texts in each candidate font (Debian's packages
# fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2, fonts-liberation, fonts-freefont-ttf)
# and prints the table kept in bench/fontfit.md.
# Usage: bench/fontfit.sh [BUILD]   (default: build)
set -euo pipefail
build=${1:-build}
fonts=/usr/share/fonts/truetype
candidates=(
    "$fonts/dejavu/DejaVuSans.ttf" "$fonts/dejavu/DejaVuSans-Bold.ttf"
    "$fonts/dejavu/DejaVuSansCondensed.ttf" "$fonts/dejavu/DejaVuSansCondensed-Bold.ttf"
    "$fonts/liberation2/LiberationSans-Regular.ttf" "$fonts/liberation2/LiberationSans-Bold.ttf"
    "$fonts/liberation/LiberationSansNarrow-Regular.ttf" "$fonts/liberation/LiberationSansNarrow-Bold.ttf"
    "$fonts/freefont/FreeSans.ttf" "$fonts/freefont/FreeSansBold.ttf"
)
for f in "${candidates[@]}"; do
    [ -f "$f" ] || { echo "missing $f (apt-get install the package named above)" >&2; exit 1; }
done
cmake --build "$build" --target lobara_fontfit >/dev/null
"$build/bench/lobara_fontfit" "${candidates[@]}"
