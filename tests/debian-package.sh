#!/usr/bin/env bash
# The Debian package as CPack makes it from this build: its control fields, the
# files it holds, the texts the desktop tools check, and lobara-render from an
# unpacked copy drawing the build's own picture. Skipped (77) where the package
# tools are missing.
set -euo pipefail
build=$1 source=$2 version=$3
for tool in dpkg-deb dpkg-shlibdeps cpack; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (Debian's package tools)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
arch=$(dpkg --print-architecture)
deb=$work/lobara_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $deb: $(ls "$work")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lobara ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
depends=$(field Depends)
# dpkg-shlibdeps' libraries, and Qt's German texts it cannot see.
for need in qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libfontconfig1 libc6; do
    grep -q "\(^\|, \)$need\b" <<<"$depends" || fail "Depends lacks $need: $depends"
done
grep -q libqt6printsupport6 <<<"$depends" || fail "Depends lacks the print module's library: $depends"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's#^\./#/#' >"$work/files"
for file in /usr/bin/lobara /usr/bin/lobara-render /usr/lib/lobara/lobara /usr/lib/lobara/atom.gif \
    /usr/lib/lobara/print/lobara-print.so \
    /usr/lib/lobara/fonts/LiberationSansNarrow-Regular.ttf /usr/lib/lobara/fonts/LiberationSansNarrow-Bold.ttf \
    /usr/share/man/man1/lobara.1.gz /usr/share/man/man1/lobara-render.1.gz \
    /usr/share/man/en/man1/lobara.1.gz /usr/share/man/en/man1/lobara-render.1.gz \
    /usr/share/applications/lobara.desktop /usr/share/mime/packages/lobara.xml \
    /usr/share/icons/hicolor/scalable/apps/lobara.svg /usr/share/metainfo/org.lobara.lobara.metainfo.xml \
    /usr/share/doc/lobara/copyright /usr/share/doc/lobara/changelog.gz /usr/share/lintian/overrides/lobara; do
    grep -qx "$file" "$work/files" || fail "$file not in the package"
done
for size in 16 22 24 32 48 64 128 256; do
    grep -qx "/usr/share/icons/hicolor/${size}x${size}/apps/lobara.png" "$work/files" || fail "icon $size not in the package"
done
! grep -q '^/usr/local\|/lib/lobara/fonts/LICENSE' "$work/files" || fail "stray files: $(grep '^/usr/local\|LICENSE' "$work/files")"

root=$work/root
dpkg-deb -x "$deb" "$root"
[ "$(readlink "$root/usr/bin/lobara")" = ../lib/lobara/lobara ] || fail "/usr/bin/lobara points to $(readlink "$root/usr/bin/lobara")"
# The texts Debian's tools read, in their formats.
zcat "$root/usr/share/doc/lobara/changelog.gz" | head -1 | grep -q "^lobara ($version) " || fail "changelog is not of $version"
head -1 "$root/usr/share/doc/lobara/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "copyright is not machine-readable"
grep -q 'Liberation' "$root/usr/share/doc/lobara/copyright" || fail "copyright lacks the fonts' licence"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.lobara.lobara.metainfo.xml" || fail "metainfo is not of $version"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/lobara.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.lobara.lobara.metainfo.xml" >"$work/appstream.log" 2>&1 \
        || { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
fi

# The unpacked programs run and draw as the build does: the fonts are found beside lobara.
"$root/usr/lib/lobara/lobara" --version | grep -qx "Lobara $version (Beta-Version 01.08)" || fail "lobara --version"
listing=$source/tests/data/nec2c/yagi3_14_fs361.out
export QT_QPA_PLATFORM=offscreen
"$root/usr/bin/lobara-render" -o "$work/unpacked.png" "$listing" >/dev/null || fail "unpacked lobara-render"
"$build/render/lobara-render" -o "$work/built.png" "$listing" >/dev/null || fail "built lobara-render"
cmp -s "$work/unpacked.png" "$work/built.png" || fail "the unpacked lobara-render draws another picture"
echo "package ok: $(basename "$deb")"
