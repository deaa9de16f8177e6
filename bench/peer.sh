# Sourced by the whole-process benches once `build` is set: the lobara-render under test, and
# xnecview, the peer it is timed against (XNECVIEW, else PATH, else what
# bench/fetch-xnecview.sh fetched into BUILD_DIR); xnecview is empty when none is found.
render=$PWD/$build/render/lobara-render
[ -x "$render" ] || { echo "$render fehlt: erst bauen (cmake --build $build)" >&2; exit 1; }
xnecview=${XNECVIEW:-$(command -v xnecview || true)}
if [ -z "$xnecview" ] && [ -x "$build/xnecview/usr/bin/xnecview" ]; then
    xnecview=$PWD/$build/xnecview/usr/bin/xnecview
fi
