#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The project file's type as a desktop sees it once the package is installed: the package's type and desktop
# entries in a data folder of their own beside the system's types, asked through GIO as file managers ask.
# A printed project (its first line) and a *.menu.toml are the project type, offered to both programs; a
# Cargo.toml stays application/toml, offered to neither.
# Usage: packaging/test-mime-type.sh PACKAGE_ROOT
set -euo pipefail

root=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "test-mime-type: $*" >&2
  exit 1
}

data=$work/share
mkdir -p "$data/mime/packages" "$data/applications" "$work/home" "$work/config"
cp /usr/share/mime/packages/freedesktop.org.xml "$root/usr/share/mime/packages/telvo-menu.xml" "$data/mime/packages/"
update-mime-database "$data/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the package's type"
cp "$root"/usr/share/applications/*.desktop "$data/applications/"
update-desktop-database "$data/applications"
export HOME=$work/home XDG_DATA_HOME=$work/home/share XDG_DATA_DIRS=$data XDG_CONFIG_HOME=$work/config \
  XDG_CONFIG_DIRS=$work/config XDG_CURRENT_DESKTOP=none GIO_USE_VFS=local
# GIO offers only the programs that it finds on the PATH.
export PATH=$root/usr/bin:$PATH

type_of() {
  gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}

"$root/usr/bin/telvo-menu" project >"$work/site.toml"
printf '[layout]\nmenu-top = 10\n' >"$work/guest-house.menu.toml"
printf '[package]\nname = "menu"\nversion = "0.1.0"\n' >"$work/Cargo.toml"
project=application/x-telvo-menu-project
for file in site.toml guest-house.menu.toml Cargo.toml; do
  expected=$project
  [[ $file == Cargo.toml ]] && expected=application/toml
  found=$(type_of "$work/$file")
  [[ $found == "$expected" ]] || fail "$file is $found, not $expected"
done

offered=$(gio mime "$project")
for entry in telvo-menu-editor.desktop telvo-menu-generator.desktop; do
  grep -q "$entry" <<<"$offered" || fail "$entry is not offered for $project: $offered"
done
offered=$(gio mime application/toml 2>&1 || true)
grep -q telvo-menu <<<"$offered" && fail "a program of ours is offered for every TOML file: $offered"
echo "test-mime-type: project files are $project, offered to both programs; Cargo.toml is not"
