#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every command of the README's ```sh blocks, in order, in a new temporary folder, so that none goes stale.
# Usage: tests/docs/readme-commands.sh SOURCE_DIRECTORY BUILD_DIRECTORY [PACKAGE]
#
# `telvo-menu ...` runs the command line of BUILD_DIRECTORY (put first on PATH), and `build/default/...` stands
# for BUILD_DIRECTORY, whichever preset built it. Commands that set up a machine, need root or a display, or
# would build anew are run in a form that proves them valid without doing that:
#   make TARGET                      make -n TARGET in the source: the target exists and its recipe expands
#   cmake --install ... [--prefix P] with HOME and DESTDIR inside the temporary folder: nothing reaches the system
#   sudo cmake --install ...         the same, without sudo
#   sudo apt install ./FILE.deb      FILE.deb is the name of the package the build makes (PACKAGE, when given)
# Paths under /tmp/ are moved into the temporary folder. The commands run there as from the root of a clone: the
# folder starts with a copy of examples/ and a site.toml (see below), since examples of the README take a project
# file as given. Any other form of command fails the test, so that a new
# kind of command in the README gets its own rule here.
set -euo pipefail

source_dir=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
package=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/run" "$work/tmp"

fail() {
  echo "readme-commands: $*" >&2
  exit 1
}

# Every line of a ```sh block; a line that ends in a backslash goes on with the next.
mapfile -t commands < <(awk '
  /^```sh[[:space:]]*$/ { inside = 1; next }
  /^```/ { inside = 0; next }
  inside {
    line = $0
    if (pending != "") { line = pending " " line; pending = "" }
    if (line ~ /\\$/) { pending = substr(line, 1, length(line) - 1); next }
    if (line ~ /^[[:space:]]*(#|$)/) next
    print line
  }' "$source_dir/README.md")
((${#commands[@]} > 0)) || fail "no commands found in README.md"

run() {
  (cd "$work/run" && HOME=$work/home PATH=$build/cli:$PATH bash -euo pipefail -c "$1") >"$work/out" 2>&1 || {
    cat "$work/out" >&2
    fail "failed: $2"
  }
}

# The project file that the README's commands take: the compiled-in site as `telvo-menu project` prints it, with
# the README's own edit, its example of a new sub item (its first toml block with a [[item.sub-item]]) appended
# to main item 2, as the commands after it name that sub item. The edit is made again wherever a command prints
# the file anew.
awk '
  /^```toml[[:space:]]*$/ { inside = 1; block = ""; next }
  /^```/ { if (inside && block ~ /\[\[item\.sub-item\]\]/) { printf "%s", block; exit } inside = 0; next }
  inside { block = block $0 "\n" }' "$source_dir/README.md" >"$work/new-sub-item.toml"
[[ -s $work/new-sub-item.toml ]] || fail "README.md shows no new sub item in a toml block"
edit_project() {
  awk -v added="$work/new-sub-item.toml" '
    /^\[\[item\]\]/ && ++items == 3 { while ((getline line < added) > 0) print line; print "" }
    { print }' "$work/run/site.toml" >"$work/edited.toml"
  mv "$work/edited.toml" "$work/run/site.toml"
}
cp -R "$source_dir/examples" "$work/run/examples"
"$build/cli/telvo-menu" project -o "$work/run/site.toml" || fail "telvo-menu project printed no project file"
edit_project

count=0
for command in "${commands[@]}"; do
  # Outside the README's own words: the build folder under test, and a /tmp of the test's own.
  # The /tmp of the README first: the build folder may itself lie below /tmp.
  line=${command//\/tmp\//$work/tmp/}
  line=${line//build\/default/$build}
  read -r -a words <<<"$command"
  case ${words[0]} in
  telvo-menu | build/*/cli/telvo-menu)
    run "$line" "$command"
    [[ $command != "telvo-menu project > site.toml"* ]] || edit_project
    ;;
  telvo-menu-editor | telvo-menu-generator)
    # A window needs a display: the program must be built and answer, and the file it is given must be there.
    program=$(find "$build" -type f -perm -u+x -name "${words[0]}" -print -quit)
    [[ -n $program ]] || fail "not built: $command"
    "$program" --help >"$work/out" 2>&1 || fail "does not answer --help: $command"
    if [[ ${#words[@]} -ge 2 && ${words[1]} != \#* ]]; then
      [[ -f $work/run/${words[1]} ]] || fail "no such file for: $command"
    fi
    ;;
  cp)
    # A copy of an example to try a command on, so that the clone's own stays as it is; or files of the examples
    # beside a folder that a command before it wrote.
    if [[ ${words[1]} == -R ]]; then
      [[ ${words[2]} == examples/* && ${words[3]} == /tmp/* ]] || fail "no rule for: $command"
    else
      for word in "${words[@]:1:${#words[@]}-2}"; do
        [[ $word == examples/* ]] || fail "no rule for: $command"
      done
    fi
    run "$line" "$command"
    ;;
  make)
    [[ ${#words[@]} -ge 2 && ${words[1]} != \#* ]] || fail "a make command without a target: $command"
    make -n -C "$source_dir" "${words[1]}" >"$work/out" 2>&1 || {
      cat "$work/out" >&2
      fail "no such make target: $command"
    }
    ;;
  cmake)
    [[ ${words[1]} == --install ]] || fail "no rule for: $command"
    run "DESTDIR=$work/root ${line}" "$command"
    ;;
  sudo)
    case "${words[1]} ${words[2]}" in
    "cmake --install")
      run "DESTDIR=$work/root ${line#sudo }" "$command"
      ;;
    "apt install")
      named=${words[3]##*/}
      [[ $named == telvo-menu_*_amd64.deb ]] || fail "not the package's file name: $command"
      if [[ -n $package ]]; then
        built=$(basename "$package"/*.deb)
        [[ $named == "$built" ]] || fail "the README installs $named, the build makes $built"
      fi
      ;;
    *) fail "no rule for: $command" ;;
    esac
    ;;
  *)
    fail "no rule for: $command"
    ;;
  esac
  count=$((count + 1))
done
echo "readme-commands: ran all $count commands of README.md"
