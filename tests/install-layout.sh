#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that everything lands
# where the desktop looks for it: program, atom.gif, fonts and print module in lib/lobara with a
# link on the PATH, the renderer, menu entry, icons, MIME type and man pages.
set -euo pipefail
build=$1
source=$(cd "$(dirname "$0")/.." && pwd)
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
root=$dest/usr

[ -x "$root/lib/lobara/lobara" ] || fail "lib/lobara/lobara missing"
[ -L "$root/bin/lobara" ] || fail "bin/lobara is not a link"
[ "$(readlink "$root/bin/lobara")" = "../lib/lobara/lobara" ] || fail "bin/lobara points to $(readlink "$root/bin/lobara")"
[ "$(readlink -f "$root/bin/lobara")" = "$(readlink -f "$root/lib/lobara/lobara")" ] || fail "bin/lobara does not resolve"
if [ -f "$build/app/atom.gif" ]; then
    cmp -s "$build/app/atom.gif" "$root/lib/lobara/atom.gif" || fail "atom.gif not beside the installed program"
fi
[ ! -e "$root/bin/atom.gif" ] || fail "a stray atom.gif in bin/"
[ -f "$root/lib/lobara/print/lobara-print.so" ] || fail "the print module is not beside the installed program"

for font in LiberationSansNarrow-Regular.ttf LiberationSansNarrow-Bold.ttf LICENSE; do
    cmp -s "$source/fonts/$font" "$root/lib/lobara/fonts/$font" || fail "fonts/$font not beside the installed program"
done

[ -x "$root/bin/lobara-render" ] || fail "bin/lobara-render missing"
# Read the whole text first: grep -q would end the pipe early and fail it under pipefail.
usage=$(QT_QPA_PLATFORM=offscreen "$root/bin/lobara-render" --help) || fail "lobara-render --help"
grep -q -- "--compare DATEI" <<<"$usage" || fail "lobara-render --help"
# The installed renderer finds the fonts beside lobara: its picture is the build's.
if [ -x "$build/render/lobara-render" ]; then
    listing=$source/tests/data/nec2c/yagi3_14_fs361.out
    "$root/bin/lobara-render" -o "$dest/installed.png" "$listing" >/dev/null || fail "installed lobara-render"
    "$build/render/lobara-render" -o "$dest/built.png" "$listing" >/dev/null || fail "built lobara-render"
    cmp -s "$dest/installed.png" "$dest/built.png" || fail "installed lobara-render draws in another font"
fi

desktop=$root/share/applications/lobara.desktop
[ -f "$desktop" ] || fail "lobara.desktop missing"
grep -qx 'Exec=lobara -f%f' "$desktop" || fail "Exec line"
grep -qx 'Name=Lobara' "$desktop" || fail "Name line"
grep -qx 'Categories=Science;Engineering;' "$desktop" || fail "Categories line"
grep -qx 'Icon=lobara' "$desktop" || fail "Icon line"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi

for size in 16 22 24 32 48 64 128 256; do
    png=$root/share/icons/hicolor/${size}x${size}/apps/lobara.png
    [ -f "$png" ] || fail "icon $size missing"
    # The PNG header holds width and height as big-endian words at bytes 16 and 20.
    [ "$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')" = "$size $size" ] \
        || fail "icon $size has the wrong size"
done
grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/lobara.svg" || fail "scalable icon"

mime=$root/share/mime/packages/lobara.xml
grep -q 'application/x-nec-output' "$mime" || fail "MIME package"
if command -v update-mime-database >/dev/null; then
    update-mime-database "$root/share/mime" >/dev/null 2>&1 || fail "update-mime-database rejects lobara.xml"
fi
for page in lobara lobara-render; do
    [ -f "$root/share/man/man1/$page.1" ] || fail "man page $page.1"
done
echo "install layout ok"
