#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package of a build folder into OUT_DIRECTORY/out (emptied first), checks what it holds,
# unpacks it with dpkg -x into OUT_DIRECTORY/root and runs both programs and the bash completion from there. The
# tests of lintian, AppStream and the desktop entries then read the package and the root that it leaves.
# Usage: packaging/test-package.sh BUILD_DIRECTORY OUT_DIRECTORY
set -euo pipefail

build=$(cd "$1" && pwd)
rm -rf "$2"
mkdir -p "$2"
work=$(cd "$2" && pwd)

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
  /usr/share/applications/telvo-menu-generator.desktop /usr/share/mime/packages/telvo-menu.xml \
  /usr/share/icons/hicolor/scalable/apps/telvo-menu-generator.svg \
  /usr/share/metainfo/org.example.telvo.menu_generator.metainfo.xml \
  /usr/share/man/man1/telvo-menu.1.gz /usr/share/man/man1/telvo-menu-generator.1.gz \
  /usr/share/man/man5/telvo-menu-project.5.gz \
  /usr/share/bash-completion/completions/telvo-menu \
  /usr/share/doc/telvo-menu/copyright /usr/share/doc/telvo-menu/changelog.gz \
  /usr/share/doc/telvo-menu/README.md /usr/share/doc/telvo-menu/docs/project-file.md \
  /usr/share/doc/telvo-menu/docs/window.png /usr/share/doc/telvo-menu/examples/site.toml \
  /usr/lib/"$(gcc -print-multiarch)"/telvo-menu/telvo-drawing.so; do
  grep -qx -- "$file" "$work/contents" || fail "the package lacks $file"
done
# The editor and its preview module, when the build has them.
if [[ -x $build/editor/telvo-menu-editor ]]; then
  for file in /usr/bin/telvo-menu-editor /usr/lib/x86_64-linux-gnu/telvo-menu/telvo-menu-editor-preview.so \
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
# A program that carries the C++ run time has its licence in the copyright file.
dpkg-deb --fsys-tarfile "$deb" | tar -x -O ./usr/share/doc/telvo-menu/copyright >"$work/copyright"
dpkg-deb --fsys-tarfile "$deb" | tar -x -O ./usr/bin/telvo-menu >"$work/telvo-menu"
if ! readelf -d "$work/telvo-menu" | grep -q 'NEEDED.*libstdc++'; then
  grep -q '^License: .*GPL-3+ with GCC-exception-3.1' "$work/copyright" ||
    fail "telvo-menu carries the C++ run time, and the copyright file does not name its licence"
fi
recommends=$(dpkg-deb --field "$deb" Recommends)
[[ ", $recommends, " == *", bash-completion,"* ]] || fail "Recommends lacks bash-completion: $recommends"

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
# The example project file is one the command line reads.
"$root/usr/bin/telvo-menu" project --project "$root/usr/share/doc/telvo-menu/examples/site.toml" >/dev/null ||
  fail "the example project file is not read back"

# bash-completion finds the completion where it loads completions on demand, by the command's name.
if [[ -f /usr/share/bash-completion/bash_completion ]]; then
  completed=$(XDG_DATA_DIRS=$root/usr/share BASH_COMPLETION_USER_DIR=$work/none bash -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion telvo-menu || exit 1
    COMP_WORDS=(telvo-menu bo) COMP_CWORD=1 COMP_LINE="telvo-menu bo" COMP_POINT=13
    _telvo_menu telvo-menu bo telvo-menu
    echo "${COMPREPLY[*]}"')
  [[ $completed == body ]] || fail "the completion loaded on demand completed 'bo' to '$completed'"
else
  fail "bash-completion is missing (scripts/setup.sh installs it)"
fi
echo "test-package: both programs run from the unpacked package"
