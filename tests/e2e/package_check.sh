#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get (so its dependencies are
# resolved), starts the installed editor in a window under Xvfb and compares
# its screen with the in-memory machine's, then removes the package and
# checks that nothing of it is left. It changes the system's packages and
# needs root (or sudo without a password), so it is run by hand, not by
# ctest. Exits 77 when it cannot run here.
#   tests/e2e/package_check.sh [BUILD_DIR]     (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"

skip() { echo "package_check: $*; nothing checked" >&2; exit 77; }

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || skip "needs root or sudo without a password"
  sudo=(sudo)
fi
for tool in apt-get dpkg-deb dpkg-shlibdeps cpack Xvfb xdotool import; do
  command -v "$tool" >/dev/null || skip "no $tool"
done
installed() { [ "$(dpkg-query -W -f='${Status}' qen 2>/dev/null)" = "install ok installed" ]; }
installed && skip "a qen package is installed already; it is left alone"

. "$here/window_lib.sh"
we_installed=0
clean_up() {
  stop_started
  if [ $we_installed = 1 ] && installed; then "${sudo[@]}" apt-get remove -y -q qen >/dev/null 2>&1 || true; fi
}
trap clean_up EXIT
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)

echo "== building the package"
cmake --build "$build" -j"$(nproc)" --target qen qen-shot qen_screen_compare qen_man_page >/dev/null
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/packages/qen_*.deb)"
dpkg-deb -f "$deb" Package Version Architecture Depends
dpkg-deb -c "$deb" | awk '{print $NF}'

# What the package holds, and which of its folders exist before it comes.
mapfile -t paths < <(dpkg-deb -c "$deb" | awk '{print substr($NF, 2)}' | sed 's|/$||' | grep -v '^$')
absent=()
for p in "${paths[@]}"; do [ -e "$p" ] || absent+=("$p"); done

echo "== apt-get install $deb"
we_installed=1
"${apt[@]}" install -y -q "$deb" 2>&1 | grep -E '^(Setting up|Unpacking|The following|  )' || true
installed || fail "the package did not install"
echo "== installed files (dpkg -L qen)"
dpkg -L qen | tee "$work/files"

[ -x /usr/bin/qen ] || fail "no /usr/bin/qen"
[ "$(man -w qen)" = /usr/share/man/man1/qen.1.gz ] || fail "man finds $(man -w qen 2>&1), not the installed page"
man -P cat qen 2>/dev/null | grep -q '^EXIT STATUS' || fail "the man page does not read"
grep -qx 'Exec=qen %f' /usr/share/applications/qen.desktop || fail "the desktop entry does not start qen"
[ -s /usr/share/icons/hicolor/scalable/apps/qen.svg ] || fail "no icon"
if ldd /usr/bin/qen | grep -q 'not found'; then fail "libraries missing: $(ldd /usr/bin/qen | grep 'not found')"; fi

echo "== starting /usr/bin/qen in a window"
start_display
cp "$root/examples/COLORS.DAT" "$work/COLORS.DAT"
(cd "$work" && "$build/qen-shot" --levels "$work/expected.ppm" --file COLORS.DAT "$work/expected.png")
start_qen /usr/bin/qen COLORS.DAT
wid="$(find_window)"
same_screen() {
  import -window "$wid" "$work/window.png" 2>/dev/null &&
    "$build/tests/e2e/qen_screen_compare" "$work/window.png" "$work/expected.ppm" >"$work/compare.out"
}
poll_until 30 same_screen || fail "the installed editor's screen: $(cat "$work/compare.out")"
xdotool windowfocus --sync "$wid"
xdotool key Escape
wait_qen_exit
[ "$qen_status" = 0 ] || fail "exit status $qen_status"
grep -q "Thank you for using" "$work/qen.out" || fail "no farewell box"
echo "the installed editor showed the start screen and ended with the farewell box, status 0"

echo "== apt-get remove qen"
"${apt[@]}" remove -y -q qen 2>&1 | grep -E '^(Removing|The following|  )' || true
! installed || fail "the package is still installed"
status="$(dpkg-query -W -f='${Status}' qen 2>/dev/null || echo "unknown to dpkg")"
echo "dpkg now says: $status"
left=()
while read -r f; do [ ! -f "$f" ] || left+=("$f"); done <"$work/files"
for p in "${absent[@]}"; do [ ! -e "$p" ] || left+=("$p"); done
[ ${#left[@]} = 0 ] || fail "left behind: ${left[*]}"
echo "ok: installed, started, removed; none of its $(grep -c . "$work/files") paths is left"
