#!/usr/bin/env bash
# Installs the build into a temporary root as a package would, checks that the desktop finds the
# program where it looks, builds a directory with the installed tool in a folder seeded from the
# installed files, starts the installed program with an empty home and waits for it to seed and
# build the user's own folder, and makes the Debian package.
#
# Usage: check_install.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then
    kill -KILL "$program_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log"; fail "cmake --install"; }
usr=$root/usr
share=$usr/share

# Where the desktop and the program look.
for exe in scentry scentry-tool ../libexec/scentry/scentry-tool-commands; do
  [ -x "$usr/bin/$exe" ] || fail "bin/$exe is missing or not executable"
done
for file in scentry/mfcvmd.dll scentry/graphic/gifs/button0.gif scentry/graphic/gifs/booksrch.gif \
            scentry/docs/help.html scentry/docs/moreinfo.html applications/scentry.desktop \
            icons/hicolor/scalable/apps/scentry.svg; do
  [ -s "$share/$file" ] || fail "share/$file is missing"
done
for size in 48 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/scentry.png
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done
entry=$share/applications/scentry.desktop
validation=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $validation"
if grep -q 'error:' <<<"$validation"; then
  fail "desktop-file-validate: $validation"
fi
grep -qx 'Exec=scentry' "$entry" || fail "the entry does not start scentry"
grep -qx 'Icon=scentry' "$entry" || fail "the entry does not name the installed icon"

# The installed tool builds a directory in a folder made from the installed shared files.
folder=$work/by-tool/Scentry
mkdir -p "$folder"
cp -R "$share/scentry/." "$folder/"
"$usr/bin/scentry-tool" build "$folder" >"$work/tool.log" 2>&1 ||
  { cat "$work/tool.log"; fail "scentry-tool build"; }
for file in jobcat.dat jobsite.dat jobsear.dat srchcnt.dat; do
  [ -s "$folder/data/$file" ] || fail "scentry-tool build left no data/$file"
done

# The installed program, started with an empty home, seeds the user's folder and, once the user
# says Ok to the first-run window, builds the directory there. The window waits for a press no
# offscreen platform can give, so it runs on a virtual display and the press is a key.
home=$work/home
mkdir -p "$home"
user=$home/.local/share/Scentry
cat >"$work/first-start.sh" <<'SCRIPT'
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u QT_QPA_PLATFORM HOME="$1" "$2" &
pid=$!
echo "$pid" >"$3/program.pid"
built() { [ -s "$4/data/srchcnt.dat" ] && [ "$(stat -c %s "$4/mfcvmd.dll")" -le 100 ]; }
# A key that arrives before the window takes it is lost, so it is pressed again until the build
# has begun.
for attempt in $(seq 1 1500); do
  if built "$@"; then
    kill -TERM "$pid"
    wait "$pid"
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || exit 1
  if [ $((attempt % 10)) -eq 1 ]; then
    window=$(xdotool search --onlyvisible --name "Training your new dog" | head -1)
    if [ -n "$window" ] && ! grep -q . "$4/data/srchcnt.dat" 2>/dev/null; then
      xdotool windowfocus --sync "$window" key Return || true
    fi
  fi
  sleep 0.2
done
exit 1
SCRIPT
if ! xvfb-run -a -s '-screen 0 1280x1024x24' \
  bash "$work/first-start.sh" "$home" "$usr/bin/scentry" "$work" "$user" >"$work/program.log" 2>&1; then
  program_pid=$(cat "$work/program.pid" 2>/dev/null || true)
  cat "$work/program.log"
  ls -laR "$home" || true
  fail "the installed program did not build its directory in $user"
fi
[ "$(stat -c %a "$user")" = 700 ] || fail "the user's folder is readable by others"
for file in graphic/gifs/button0.gif docs/help.html data/jobcat.dat data/jobsite.dat; do
  [ -s "$user/$file" ] || fail "the user's folder has no $file"
done
cmp -s "$share/scentry/docs/help.html" "$user/docs/help.html" || fail "docs/help.html differs"
[ ! -e "$usr/share/scentry/data" ] || fail "the program wrote into the installed files"

# The Debian package, with the dependencies the libraries do not name.
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack -G DEB"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$work/package/scentry_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work/package"; fail "no package named $(basename "$deb")"; }
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in xdg-utils qt6-qpa-plugins libqt6widgets6 libzip4 libcurl4; do
  grep -q "$dependency" <<<"$depends" || fail "the package does not depend on $dependency: $depends"
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/scentry ./usr/bin/scentry-tool ./usr/libexec/scentry/scentry-tool-commands \
            ./usr/share/scentry/mfcvmd.dll \
            ./usr/share/applications/scentry.desktop ./usr/share/icons/hicolor/256x256/apps/scentry.png; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
echo "Installed, started, built and packaged"
