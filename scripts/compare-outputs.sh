#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs every text section, and the site and preview folders, on two builds of
# telvo-menu with the same settings and reports any byte that differs.
#   scripts/compare-outputs.sh OLD_BIN NEW_BIN
# Exit status 0 when every output is identical, 1 when one differs.
set -eu

if [ "$#" -ne 2 ]; then
    echo "usage: $0 OLD_BIN NEW_BIN" >&2
    exit 2
fi
old=$1
new=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/telvo-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT

smallest="--top 0 --items-left 1 --sub-items-left 1 --sub2-items-left 1 --item-height 2 --sub-item-height 2
 --item-spacing 0 --sub-item-spacing 0 --sub2-item-spacing 0 --end-item-spacing 0"
largest="--top 1000 --items-left 1000 --sub-items-left 1000 --sub2-items-left 1000 --item-height 120
 --sub-item-height 120 --item-spacing 6 --sub-item-spacing 6 --sub2-item-spacing 6 --end-item-spacing 50"

# Each line: a name, then the options (the active path included).
cases="start
smallest $smallest --active-item 0 --active-sub-item 0 --active-sub2-item 0
largest $largest --active-item 8 --active-sub-item 16 --active-sub2-item 16 --sub3
path-7 --active-item 7
path-2-5 --active-item 2 --active-sub-item 5 --active-sub2-item 2
path-3-1 $largest --active-item 3 --active-sub-item 1
path-4-1-9 $smallest --active-item 4 --active-sub-item 1 --active-sub2-item 9 --sub3
path-6-9-5 --active-item 6 --active-sub-item 9 --active-sub2-item 5"

failed=0
compared=0
run_both() {
    # $1: label, rest: arguments
    label=$1
    shift
    "$old" "$@" >"$work/old.out" 2>"$work/old.err" || echo "exit $?" >>"$work/old.err"
    "$new" "$@" >"$work/new.out" 2>"$work/new.err" || echo "exit $?" >>"$work/new.err"
    compared=$((compared + 1))
    if ! cmp -s "$work/old.out" "$work/new.out" || ! cmp -s "$work/old.err" "$work/new.err"; then
        echo "DIFFERS: $label" >&2
        diff "$work/old.out" "$work/new.out" | head -20 >&2 || true
        diff "$work/old.err" "$work/new.err" | head -20 >&2 || true
        failed=1
    fi
}

echo "$cases" >"$work/cases"
while IFS= read -r line; do
    name=${line%% *}
    options=${line#"$name"}
    for section in head body script css selftest compat pictures; do
        # shellcheck disable=SC2086
        run_both "$section $name" $section $options
    done
    for encoding in utf-8 windows-1251; do
        # shellcheck disable=SC2086
        run_both "body $name $encoding" body $options --encoding $encoding
    done
done <"$work/cases"

# The printed project file: the compiled-in site's, and the bakery example's as read back.
bakery="$(dirname "$0")/../examples/bakery.toml"
run_both "project" project
run_both "project bakery" project --project "$bakery"
# shellcheck disable=SC2086
run_both "project smallest" project $smallest

# The folders: every page of the site, and the menu texts of the preview.
for values in "" "$smallest" "$largest"; do
    rm -rf "$work/old-site" "$work/new-site" "$work/old-preview" "$work/new-preview"
    # shellcheck disable=SC2086
    "$old" site --out "$work/old-site" $values 2>"$work/old.err"
    # shellcheck disable=SC2086
    "$new" site --out "$work/new-site" $values 2>"$work/new.err"
    # A site folder holds compat.js since the build that writes it; the rest stays as it was.
    if [ -f "$work/new-site/compat.js" ] && [ ! -f "$work/old-site/compat.js" ]; then
        # shellcheck disable=SC2086
        "$new" compat $values >"$work/compat.out"
        if ! cmp -s "$work/new-site/compat.js" "$work/compat.out"; then
            echo "DIFFERS: site compat.js ${values:-start} is not the compat text" >&2
            failed=1
        fi
        rm "$work/new-site/compat.js"
        count=$(sed -n 's/^telvo-menu: wrote \([0-9]*\) files.*/\1/p' "$work/new.err")
        sed -i -e "s/^telvo-menu: wrote $count files/telvo-menu: wrote $((count - 1)) files/" \
            -e 's/menu_u.js, compat.js and/menu_u.js and/' "$work/new.err"
    fi
    sed "s|$work/old-site|DIR|" "$work/old.err" >"$work/old.msg"
    sed "s|$work/new-site|DIR|" "$work/new.err" >"$work/new.msg"
    # shellcheck disable=SC2086
    "$old" preview --out "$work/old-preview" $values 2>/dev/null
    # shellcheck disable=SC2086
    "$new" preview --out "$work/new-preview" $values 2>/dev/null
    compared=$((compared + 2))
    if ! diff -r "$work/old-site" "$work/new-site" >&2 || ! cmp -s "$work/old.msg" "$work/new.msg"; then
        echo "DIFFERS: site ${values:-start}" >&2
        failed=1
    fi
    # The preview's own page, compat script and placeholder pictures are ours to
    # improve; the menu texts in it are not.
    if ! diff -r -x '*.gif' -x index.html -x all.js "$work/old-preview" "$work/new-preview" >&2; then
        echo "DIFFERS: preview ${values:-start}" >&2
        failed=1
    fi
done

if [ "$failed" -ne 0 ]; then
    echo "outputs differ" >&2
    exit 1
fi
echo "all $compared outputs identical"
