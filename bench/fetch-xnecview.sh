#!/usr/bin/env bash
# Fetches xnecview, the reference for lobara-render's speed, from Debian 11
# (Debian 12 no longer has it) into BUILD_DIR/xnecview/, where bench/startup.sh
# finds it. It uses a source list of its own and leaves the machine's apt
# sources and installed packages as they are. Its libraries (GTK 2, libpng)
# are Debian 12's: apt-get install libgtk2.0-0 if they are missing.
#
#   bench/fetch-xnecview.sh [BUILD_DIR]     MIRROR=http://deb.debian.org/debian
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
mirror=${MIRROR:-http://deb.debian.org/debian}
dest=$PWD/$build/xnecview
apt_dir=$(mktemp -d)
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$dest"
echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bullseye main" >"$apt_dir/sources.list"
opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o Dir::Etc::sourceparts=-
      -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir" -o "Dir::Cache::archives=$apt_dir/archives"
      -o APT::Sandbox::User=root)
apt-get "${opts[@]}" update >/dev/null
(cd "$apt_dir" && apt-get "${opts[@]}" download xnecview >/dev/null)
dpkg -x "$apt_dir"/xnecview_*.deb "$dest"
echo "$dest/usr/bin/xnecview"
