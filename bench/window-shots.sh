#!/usr/bin/env bash
# Screenshots of two builds of the real window, compared: for a change that must
# not change what the user sees. On an Xvfb display of its own (no window
# manager), each build is started with a pattern file and driven through its
# menus with xdotool; ImageMagick's import takes the window. The status bar is
# left out (its clock). Views: three files in every mode x plane x unit, a
# comparison pattern in every mode x plane, the user label, and file names in
# other scripts. Needs xvfb, xdotool and imagemagick.
#
#   bench/window-shots.sh OLD_LOBARA NEW_LOBARA [KEEP_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
old=$1 new=$2
work=${3:-$(mktemp -d)}
data=$PWD/tests/data
mkdir -p "$work/names"
for n in ქართული 日本語 Ελληνικά Привет עברית العربية हिन्दी ไทย; do
    cp "$data/nec81/dipole14_fs181.plt" "$work/names/$n.plt"
done

if [ "${WINDOW_SHOTS_IN_DISPLAY:-}" != 1 ]; then
    WINDOW_SHOTS_IN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$old" "$new" "$work"
fi

pid= wid=
start() {
    QT_QPA_PLATFORM=xcb "$1" "-f$2" >/dev/null 2>&1 &
    pid=$!
    wid=$(timeout 10 xdotool search --sync --onlyvisible --name 'LOBARA32' | head -n1)
    sleep 0.4
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; }
# menu RIGHT DOWN: from "Mode", RIGHT menus to the right, DOWN items down, Return.
menu() {
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    xdotool key --clearmodifiers alt+m
    sleep 0.15
    for ((k = 0; k < $1; k++)); do xdotool key Right; sleep 0.05; done
    for ((k = 0; k < $2; k++)); do xdotool key Down; sleep 0.05; done
    xdotool key Return
    sleep 0.3
}
shot() { sleep 0.6; import -silent -window "$wid" -depth 8 "ppm:$1.ppm"; }

shots() {  # shots LOBARA DIR
    local lob=$1 dir=$2 f b mode plane unit
    mkdir -p "$dir"
    for f in nec81/yagi3_14_fs361.out nec81/dipole14_fs181.plt nec2c/yagi3_14_gnd.out; do
        b=$(basename "$f")
        for mode in 0 1 2; do for plane in 0 1 2; do for unit in 0 1; do
            start "$lob" "$data/$f"
            menu 0 "$mode"; menu 1 "$plane"; menu 3 "$unit"
            shot "$dir/$b.$mode$plane$unit"
            stop
        done; done; done
    done
    start "$lob" "$data/nec81/yagi3_14_fs361.out"
    menu 2 0  # Vergleichen / Datei öffnen: the dialog takes the typed path
    sleep 0.8
    xdotool type --delay 5 "$data/nec2c/dipole14_fs181.out"
    xdotool key Return
    sleep 0.5
    menu 2 1; shot "$dir/compare"
    menu 4 1; shot "$dir/userlabel"
    for mode in 0 1 2; do for plane in 0 1 2; do
        menu 0 "$mode"; menu 1 "$plane"; menu 2 1; shot "$dir/compare.$mode$plane"
    done; done
    stop
    for f in "$work"/names/*.plt; do
        start "$lob" "$f"; shot "$dir/name-$(basename "$f" .plt)"; stop
    done
}

shots "$old" "$work/old"
shots "$new" "$work/new"
n=0 differ=0
for a in "$work"/old/*.ppm; do
    b=$work/new/$(basename "$a")
    n=$((n + 1))
    h=$(identify -format %h "$a") w=$(identify -format %w "$a")
    if ! cmp -s <(convert "$a" -crop "${w}x$((h - 20))+0+0" rgb:-) <(convert "$b" -crop "${w}x$((h - 20))+0+0" rgb:- 2>/dev/null); then
        differ=$((differ + 1))
        echo "differs: $(basename "$a" .ppm)"
    fi
done
echo "$n compared, $differ differ (screenshots in $work)"
[ "$differ" -eq 0 ]
