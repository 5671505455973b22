#!/usr/bin/env bash
# Builds the Debian package of a build folder into a temporary folder, checks what it holds and what lintian
# says of it, unpacks it into a temporary root with dpkg -x and runs both programs from there.
# Usage: packaging/test-package.sh BUILD_DIRECTORY
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "test-package: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack failed"
}
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
echo "test-package: built $(basename "$deb")"

# What the package installs.
dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
for file in /usr/bin/telvo-menu /usr/bin/telvo-menu-generator \
  /usr/share/applications/telvo-menu-generator.desktop \
  /usr/share/icons/hicolor/scalable/apps/telvo-menu-generator.svg \
  /usr/share/man/man1/telvo-menu.1.gz /usr/share/man/man1/telvo-menu-generator.1.gz \
  /usr/share/bash-completion/completions/telvo-menu \
  /usr/share/doc/telvo-menu/copyright /usr/share/doc/telvo-menu/changelog.gz \
  /usr/lib/"$(gcc -print-multiarch)"/telvo-menu/telvo-drawing.so; do
  grep -qx -- "$file" "$work/contents" || fail "the package lacks $file"
done
# The editor and its preview module, when the build has them.
if [[ -x $build/editor/telvo-menu-editor ]]; then
  for file in /usr/bin/telvo-menu-editor /usr/lib/telvo-menu/telvo-menu-editor-preview.so \
    /usr/share/applications/telvo-menu-editor.desktop \
    /usr/share/icons/hicolor/scalable/apps/telvo-menu-editor.svg /usr/share/man/man1/telvo-menu-editor.1.gz; do
    grep -qx -- "$file" "$work/contents" || fail "the package lacks $file"
  done
fi
if grep -v '^/usr/' "$work/contents" | grep -qv '^/$'; then
  fail "the package installs outside /usr: $(grep -v '^/usr/' "$work/contents" | grep -v '^/$' | tr '\n' ' ')"
fi

# Its dependencies: what the programs link, found by dpkg-shlibdeps, and the plugins Qt loads.
depends=$(dpkg-deb --field "$deb" Depends)
for package in libc6 libstdc++6 libqt6widgets6 qt6-qpa-plugins libqt6svg6 libharfbuzz0b libfreetype6 libfontconfig1; do
  [[ ", $depends, " == *", $package "* || ", $depends, " == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done

# lintian's verdict: no error.
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error --allow-root "$deb" >"$work/lintian.log" 2>&1 || {
    cat "$work/lintian.log" >&2
    fail "lintian reports errors"
  }
  cat "$work/lintian.log"
else
  fail "lintian is missing (scripts/setup.sh installs it)"
fi

# Both programs, run from the unpacked root.
root=$work/root
dpkg -x "$deb" "$root"
version=$("$root/usr/bin/telvo-menu" --version)
[[ $version == "telvo-menu "[0-9]* ]] || fail "telvo-menu --version said: $version"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/telvo-menu-generator" --version)
[[ $version == "telvo-menu-generator "[0-9]* ]] || fail "telvo-menu-generator --version said: $version"
if [[ -x $root/usr/bin/telvo-menu-editor ]]; then
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/telvo-menu-editor" --version)
  [[ $version == "telvo-menu-editor "[0-9]* ]] || fail "telvo-menu-editor --version said: $version"
fi
"$root/usr/bin/telvo-menu" body --active-item 3 | grep -q '^<BODY' || fail "telvo-menu body printed no BODY tag"

# The installed program finds its drawing module and draws a style's pictures.
printf '[style]\nfont = "DejaVu Sans"\n[[item]]\nlabel = "Новини"\nwidth = "auto"\nurl = "news_u.html"\n' >"$work/site.toml"
"$root/usr/bin/telvo-menu" pictures --project "$work/site.toml" --out "$work/pictures" 2>"$work/pictures.log" &&
  [[ -f $work/pictures/img/menu_u/m0-1-ov.gif ]] || {
  cat "$work/pictures.log" >&2
  fail "the installed telvo-menu drew no pictures"
}

# The window opens offscreen and stays open until it is stopped.
status=0
XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/telvo-menu-generator" \
  >"$work/window.log" 2>&1 || status=$?
[[ $status -eq 124 ]] || {
  cat "$work/window.log" >&2
  fail "the window ended by itself with status $status"
}
echo "test-package: both programs run from the unpacked package"
