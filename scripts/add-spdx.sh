#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts the licence's SPDX identifier at the top of every source file of the repository that lacks it, in the
# comment form of the file's kind (after a #! line, which must stay first).
#   scripts/add-spdx.sh          add the line where it is missing
#   scripts/add-spdx.sh --check  change nothing; list the files without it and fail if there are any
# Source files: C++ (.cpp, .h), CMake (CMakeLists.txt, .cmake), shell (.sh, .bash, Makefile, .ci/run),
# JavaScript (.js) and CSS (.css). Generated texts compared byte for byte (tests/data/) are left as they are.
set -euo pipefail

mode=add
case ${1:-} in
"") ;;
--check) mode=check ;;
*)
  echo "add-spdx: unknown option '$1'; use --check or nothing" >&2
  exit 2
  ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

licence=MIT

# The comment line for a file, or nothing when the file is not a source file.
comment_for() {
  case $1 in
  tests/data/* | node_modules/* | build/*) ;;
  *.cpp | *.h | *.js) echo "// SPDX-License-Identifier: $licence" ;;
  *.css) echo "/* SPDX-License-Identifier: $licence */" ;;
  CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.bash | Makefile | */Makefile | .ci/run)
    echo "# SPDX-License-Identifier: $licence"
    ;;
  esac
}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files)
else
  mapfile -t files < <(find . -path ./build -prune -o -path ./node_modules -prune -o -path ./.git -prune -o \
    -type f -print | sed 's|^\./||' | sort)
fi

missing=()
for file in "${files[@]}"; do
  [[ -f $file ]] || continue
  line=$(comment_for "$file")
  [[ -n $line ]] || continue
  # The identifier counts on the first line, or on the second after a #! line.
  if head -n 2 "$file" | grep -q 'SPDX-License-Identifier:'; then
    continue
  fi
  missing+=("$file")
  [[ $mode == add ]] || continue
  temporary=$(mktemp "$file.XXXXXX")
  if [[ $(head -c 2 "$file") == '#!' ]]; then
    { head -n 1 "$file"; echo "$line"; tail -n +2 "$file"; } >"$temporary"
  else
    { echo "$line"; cat "$file"; } >"$temporary"
  fi
  chmod --reference="$file" "$temporary"
  mv "$temporary" "$file"
done

if [[ $mode == check ]]; then
  if ((${#missing[@]})); then
    printf 'add-spdx: no SPDX-License-Identifier in %s\n' "${missing[@]}" >&2
    echo "add-spdx: ${#missing[@]} files lack it; scripts/add-spdx.sh adds it" >&2
    exit 1
  fi
  echo "add-spdx: every source file names its licence"
else
  echo "add-spdx: added the identifier to ${#missing[@]} files"
fi
