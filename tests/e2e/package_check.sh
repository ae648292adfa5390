#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get (so its dependencies are
# resolved), starts the installed editor in a window under Xvfb and compares
# its screen with the in-memory machine's, then removes the package and
# checks that nothing of it is left. Before that, lintian must find nothing to
# warn about and the binary must be stripped and hardened. It changes the
# system's packages and
# needs root (or sudo without a password), so it is run by hand, not by
# ctest. Exits 77 when it cannot run here.
#   tests/e2e/package_check.sh [--clean-system] [BUILD_DIR]   (default: build)
# --clean-system does it all in a fresh minimal Debian made with debootstrap
# (about 300 MB, downloaded from the Debian archive), where apt-get has to
# bring every dependency itself; this system's packages stay untouched. It
# runs in a mount namespace of its own, so its mounts never reach the host,
# and it removes the fresh system only when every mount in it is gone.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
clean_system=0
if [ "${1:-}" = --clean-system ]; then clean_system=1; shift; fi
build="$(cd "${1:-$root/build}" && pwd)"

skip() { echo "package_check: $*; nothing checked" >&2; exit 77; }

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || skip "needs root or sudo without a password"
  sudo=(sudo)
fi
if [ $clean_system = 1 ] && [ -z "${QEN_OWN_MOUNTS:-}" ]; then
  command -v unshare >/dev/null || skip "no unshare for a mount namespace of its own"
  exec "${sudo[@]}" env QEN_OWN_MOUNTS=1 unshare --mount --propagation private -- bash "$0" --clean-system "$build"
fi
tools=(apt-get dpkg-deb dpkg-shlibdeps cpack Xvfb xdotool import readelf)
[ $clean_system = 0 ] || tools+=(debootstrap)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || skip "no $tool"
done

. "$here/window_lib.sh"

# The system the package goes into: this one, or a fresh one under $rootfs.
rootfs=""
in_system=("${sudo[@]}")
mounts=()
we_installed=0
installed() { [ "$("${in_system[@]}" dpkg-query -W -f='${Status}' qen 2>/dev/null)" = "install ok installed" ]; }
clean_up() {
  stop_started
  if [ $we_installed = 1 ] && installed; then "${in_system[@]}" apt-get remove -y -q qen >/dev/null 2>&1 || true; fi
  local m kept=()
  for m in "${mounts[@]}"; do "${sudo[@]}" umount "$m" 2>/dev/null || kept+=("$m"); done
  [ -n "$rootfs" ] || return 0
  # A bind mount left in place would take the host's files with it.
  if [ ${#kept[@]} != 0 ] || grep -q " $rootfs/" /proc/self/mounts; then
    echo "package_check: still mounted under $rootfs (${kept[*]}); left it there, remove it by hand" >&2
    return 0
  fi
  "${sudo[@]}" rm -rf --one-file-system "$rootfs"
}
trap clean_up EXIT

if [ $clean_system = 1 ]; then
  . /etc/os-release
  [ "${ID:-}" = debian ] && [ -n "${VERSION_CODENAME:-}" ] || skip "--clean-system makes a Debian system only"
  rootfs="$(mktemp -d /var/tmp/qen-system.XXXXXX)"
  echo "== debootstrap $VERSION_CODENAME into $rootfs"
  "${sudo[@]}" debootstrap --variant=minbase "$VERSION_CODENAME" "$rootfs" http://deb.debian.org/debian >"$work/debootstrap.log" 2>&1 ||
    fail "debootstrap failed: $(tail -5 "$work/debootstrap.log")"
  "${sudo[@]}" cp /etc/resolv.conf "$rootfs/etc/resolv.conf"
  "${sudo[@]}" mkdir -p "$rootfs/tmp/.X11-unix" "$rootfs/tmp/qen"
  "${sudo[@]}" mount -t proc proc "$rootfs/proc"; mounts+=("$rootfs/proc")
  "${sudo[@]}" mount --bind /tmp/.X11-unix "$rootfs/tmp/.X11-unix"; mounts=("$rootfs/tmp/.X11-unix" "${mounts[@]}")
  in_system=("${sudo[@]}" chroot "$rootfs")
  "${in_system[@]}" apt-get update -q >/dev/null
else
  installed && skip "a qen package is installed already; it is left alone"
fi
apt=("${in_system[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)

echo "== building the package"
cmake --build "$build" -j"$(nproc)" --target qen qen-shot qen_screen_compare qen_man_page >/dev/null
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/packages/qen_*.deb)"
dpkg-deb -f "$deb" Package Version Architecture Depends
# Under Wayland the window's title bar and buttons come from a plugin.
dpkg-deb -f "$deb" Depends | grep -q 'libdecor-0-plugin-1-cairo | libdecor-0-plugin-1' ||
  fail "the package does not depend on what draws the window's decorations"
dpkg-deb -c "$deb" | awk '{print $NF}'

echo "== lintian"
if ! command -v lintian >/dev/null; then
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=600 \
    --no-install-recommends lintian >"$work/lintian-install.log" 2>&1 ||
    fail "cannot install lintian: $(tail -3 "$work/lintian-install.log")"
fi
lintian --info "$deb" >"$work/lintian.out" 2>&1 || true
cat "$work/lintian.out"
! grep -q '^[EW]: ' "$work/lintian.out" || fail "lintian has errors or warnings"
echo "lintian: no errors, no warnings"

echo "== the binary: stripped and hardened"
dpkg-deb -x "$deb" "$work/unpacked"
bin="$work/unpacked/usr/bin/qen"
# Read first: grep -q ending a pipe early would fail it under pipefail.
elf() { readelf -W "$@" "$bin"; }
header="$(elf -h)" segments="$(elf -l)" dynamic="$(elf -d)" sections="$(elf -S)" symbols="$(elf --dyn-syms)"
grep -q 'Type: *DYN' <<<"$header" || fail "not a position-independent executable"
grep -q GNU_RELRO <<<"$segments" || fail "no relro"
grep -q 'FLAGS.*BIND_NOW\|FLAGS_1.*NOW' <<<"$dynamic" || fail "no bindnow"
! grep -q '\.symtab' <<<"$sections" || fail "not stripped"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -q '__[a-z]*_chk@' <<<"$symbols" || fail "no fortified functions"
for doc in copyright changelog.gz; do
  [ -s "$work/unpacked/usr/share/doc/qen/$doc" ] || fail "no /usr/share/doc/qen/$doc"
done
echo "PIE, relro, bindnow, stack protector, fortify; stripped; copyright and changelog.gz"

echo "== a plain build without tests asks for SDL2 and the font only"
cmake -S "$root" -B "$work/plain" -DQEN_BUILD_TESTS=OFF >"$work/plain.log" 2>&1 || fail "cmake: $(tail -5 "$work/plain.log")"
! grep -qiE '^(GTest|benchmark|PNG)_' "$work/plain/CMakeCache.txt" || fail "the plain build looks for test libraries"
echo "configured without GoogleTest, Google Benchmark or libpng"
if [ -n "$rootfs" ]; then
  "${sudo[@]}" cp "$deb" "$rootfs/tmp/qen/"
  deb="/tmp/qen/$(basename "$deb")"
fi

# What the package holds, and which of its folders exist before it comes.
mapfile -t paths < <(dpkg-deb -c "$build"/packages/qen_*.deb | awk '{print substr($NF, 2)}' | sed 's|/$||' | grep -v '^$')
absent=()
for p in "${paths[@]}"; do [ -e "$rootfs$p" ] || absent+=("$p"); done

echo "== apt-get install $deb"
we_installed=1
"${apt[@]}" install -y -q "$deb" >"$work/install.log" 2>&1 || true
sed -n '/NEW packages/,/newly installed/p' "$work/install.log"
installed || fail "the package did not install: $(tail -5 "$work/install.log")"
echo "== installed files (dpkg -L qen)"
"${in_system[@]}" dpkg -L qen | tee "$work/files"

[ -x "$rootfs/usr/bin/qen" ] || fail "no /usr/bin/qen"
gzip -dc "$rootfs/usr/share/man/man1/qen.1.gz" | grep -q '^\.SH "\?EXIT STATUS' || fail "no man page with its exit status"
if "${in_system[@]}" sh -c 'command -v man' >/dev/null; then
  [ "$("${in_system[@]}" man -w qen)" = /usr/share/man/man1/qen.1.gz ] || fail "man does not find the installed page"
fi
grep -qx 'Exec=qen %f' "$rootfs/usr/share/applications/qen.desktop" || fail "the desktop entry does not start qen"
[ -s "$rootfs/usr/share/icons/hicolor/scalable/apps/qen.svg" ] || fail "no icon"
if "${in_system[@]}" ldd /usr/bin/qen | grep -q 'not found'; then fail "libraries missing"; fi

echo "== starting /usr/bin/qen in a window"
start_display
cp "$root/examples/COLORS.DAT" "$work/COLORS.DAT"
(cd "$work" && "$build/qen-shot" --levels "$work/expected.ppm" --file COLORS.DAT "$work/expected.png")
if [ -n "$rootfs" ]; then
  "${sudo[@]}" cp "$work/COLORS.DAT" "$rootfs/tmp/qen/"
  start_qen "${in_system[@]}" sh -c 'cd /tmp/qen && exec /usr/bin/qen COLORS.DAT'
else
  start_qen /usr/bin/qen COLORS.DAT
fi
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
"${apt[@]}" remove -y -q qen 2>&1 | grep -E '^(Removing|The following packages will be REMOVED|  qen)' || true
! installed || fail "the package is still installed"
echo "dpkg now says: $("${in_system[@]}" dpkg-query -W -f='${Status}' qen 2>&1 || true)"
left=()
while read -r f; do [ ! -f "$rootfs$f" ] || left+=("$f"); done <"$work/files"
for p in "${absent[@]}"; do [ ! -e "$rootfs$p" ] || left+=("$p"); done
[ ${#left[@]} = 0 ] || fail "left behind: ${left[*]}"
echo "ok: installed, started, removed; none of its $(grep -c . "$work/files") paths is left"
