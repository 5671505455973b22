#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs every text section, and the site, preview and picture folders, on two builds of
# telvo-menu with the same settings and projects (the compiled-in site, every example project and two of
# its own) and reports any byte that differs.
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

# The nav text without what the fold adds: its disclosure around the list, its rules and its media query, and
# the script's pass over a control that is not shown.
without_fold() {
    case $1 in
    nav-css*)
        awk '/^\/\* From this width up/ { exit } /^\.telvo-nav-fold/ { skip = 1 } !skip { print } /^}/ { skip = 0 }'
        ;;
    nav-js*)
        sed -e '/^\/\/ (a branch whose control is not shown/d' -e '/^\/\/ is passed over)\.$/d' \
            -e 's/^\(\/\/ closes the innermost open branch around the focus and focuses its control\)$/\1./' \
            -e '/^    while (branch && menu.contains(branch) && branch.querySelector/d' \
            -e '/^      branch = branch.parentElement.closest/d'
        ;;
    *)
        LC_ALL=C sed -e '/^<details class="telvo-nav-fold"><summary>[^<]*<\/summary>$/d' -e '$!N' \
            -e 's|^</details>\n</nav>$|</nav>|' -e 'P' -e 'D'
        ;;
    esac
}

# A nav site folder of the new build as the old build, which writes no fold, would have written it.
unfold_folder() {
    # $1: the old folder, $2: the new one
    if [ -f "$1/nav.css" ] && ! grep -q telvo-nav-fold "$1/nav.css"; then
        find "$2" -type f | while IFS= read -r file; do
            case $file in
            */nav.css) kind=nav-css ;;
            */nav.js) kind=nav-js ;;
            *) kind=nav ;;
            esac
            without_fold $kind <"$file" >"$file.unfolded"
            mv "$file.unfolded" "$file"
        done
    fi
}

failed=0
compared=0
run_both() {
    # $1: label, rest: arguments
    label=$1
    shift
    "$old" "$@" >"$work/old.out" 2>"$work/old.err" || echo "exit $?" >>"$work/old.err"
    "$new" "$@" >"$work/new.out" 2>"$work/new.err" || echo "exit $?" >>"$work/new.err"
    # The nav texts fold on a narrow screen since the build that writes the fold; the rest stays as it was.
    case $1 in nav*)
        if ! grep -q 'telvo-nav-fold\|control is not shown' "$work/old.out"; then
            without_fold "$1" <"$work/new.out" >"$work/unfolded.out"
            mv "$work/unfolded.out" "$work/new.out"
        fi
    esac
    compared=$((compared + 1))
    # The picture list names the navigation block's separator line last since the build that draws it; the
    # lines before it stay as they were.
    case $label in
    pictures*)
        if ! tail -n 1 "$work/old.out" | grep -q "$(printf '\t80\t4')\$"; then
            sed -i "\$ {/$(printf '\t')80$(printf '\t')4\$/d}" "$work/new.out"
        fi
        ;;
    # The printed project file says since then that the pictures' folder may be a path from the site's root.
    project*)
        sed -i -e 's/^# image-path is the folder that holds them, relative to the page or from the$/# image-path is the folder that holds them, relative to the page, and the file/' \
            -e "s/^# site's root, and the file names are appended to it as written.\$/# names are appended to it as written./" \
            "$work/new.out"
        # Its [style], the file's last table, takes the separator line's colour since then.
        sed -i '/^# How the pictures of the main items and sub items are drawn/,$d' "$work/old.out" "$work/new.out"
        ;;
    esac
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
    for section in head body script css selftest compat pictures nav nav-css nav-js; do
        # shellcheck disable=SC2086
        run_both "$section $name" $section $options
    done
    for encoding in utf-8 windows-1251; do
        # shellcheck disable=SC2086
        run_both "body $name $encoding" body $options --encoding $encoding
    done
done <"$work/cases"

# A project of another shape than the compiled-in site, with pages in folders.
project=$(dirname "$0")/../examples/bakery.toml
for section in head body script css compat pictures nav nav-css; do
    run_both "$section bakery" $section --project "$project"
    run_both "$section bakery 2.2" $section --project "$project" --active-item 2 --active-sub-item 2
done

# The printed project file: the compiled-in site's, and the bakery example's as read back.
run_both "project" project
run_both "project bakery" project --project "$project"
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

# Project files: the example site, and one whose texts hold everything that is
# escaped somewhere (quotes, &, references, line breaks, characters outside the
# first plane), with drawn pictures when the font is there.
cat >"$work/escapes.toml" <<'TOML'
[menu]
image-path = "img/a&b's/"

[navigation]
search-text = "Шукай 'тут' \\ там"
search-button = "Go"
quick-jump-caption = "jump"
separator = "img/line&'.gif"

[[navigation.quick-jump]]
page = "a.html?x=1&y='2'"
title = "Про 😀 нас"

[[navigation.banner]]
address = "http://www.example.com/?a=1&b='q'"
image = "img/p&1'.gif"
alt = "Партнер 'один'"
width = 53
height = 40

[[item]]
label = "Торти 😀 \\ мої"
width = 80

[[item.sub-item]]
label = "Усі «torty»"
width = 90
url = "https://shop.example.com/?a=1&b='2'"

[[item.sub-item]]
label = "На замовлення"
width = 120
block-height = 60

[[item.sub-item.link]]
title = "Весільні &amp; торти"
url = "torty/vesilni.html"

[[item.sub-item.link]]
title = "  Дитячі <br> торти<BR/>та&nbsp;&nbsp;капкейки  "
url = "https://example.com/x?y=1&z='w'"

[[item.sub-item.link]]
title = "a &#x2014; b &#39; c"
url = "/root.html"

[[item.sub-item.link]]
title = "x  y   z"
url = "#top"

[[item.sub-item.link]]
title = "&nbsp;one<br />two&nbsp;"
url = "?q=1"

[[item]]
label = "About"
width = 110
url = "pro-nas.html"
TOML
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
if [ -f "$font" ]; then
    cp "$work/escapes.toml" "$work/styled.toml"
    printf '%s\n' '' '[style]' "font = \"$font\"" 'font-size = 10' \
        '[style.main]' 'closed = { text = "#FFFFFF", background = "#204080" }' \
        'over = { text = "#000000", background = "#FFDD66" }' 'open = { text = "#FFFFFF", background = "#C04010" }' \
        '[style.sub]' 'closed = { text = "#102030", background = "#E0F0FF" }' \
        'over = { text = "#FFFFFF", background = "#2E7D32" }' 'open = { text = "#FFFFFF", background = "#6A1B9A" }' \
        >>"$work/styled.toml"
    # The same look with its font file named from the project file's folder, which is not the folder we run in.
    mkdir "$work/beside"
    cp "$font" "$work/beside/"
    sed "s|^font = .*|font = \"$(basename "$font")\"|" "$work/styled.toml" >"$work/beside/relative.toml"
fi
here=$(cd "$(dirname "$0")/.." && pwd)
# Folders of two runs, every file and the messages alike; the folder's own name reads DIR in the messages.
#   compare_folders LABEL ARGS...   (ARGS without --out)
# What differs on purpose since the build that draws the separator line and writes classic pages in folders,
# taken out of both folders before they are compared: with a [style] the navigation block's separator line is
# drawn (at the path the picture list names last), and a classic page in a folder reaches the site's files from
# there, with its own head lines in head/; the pages at the top stay as they were.
#   mend_folders ARGS...   (the arguments of compare_folders)
mend_folders() {
    section=$1
    project=
    markup=classic
    while [ $# -gt 0 ]; do
        case $1 in
        --project) project=$2 && shift ;;
        --markup) markup=$2 && shift ;;
        esac
        shift
    done
    if [ -n "$project" ] && grep -q '^\[style\]' "$project"; then
        separator=$("$new" pictures --project "$project" | sed -n "\$ s/$(printf '\t')80$(printf '\t')4\$//p")
        separator=${separator#/}
        if [ -n "$separator" ]; then
            rm -f "$work/old-dir/$separator" "$work/new-dir/$separator"
            sed -i -e 's/wrote [0-9]* /wrote N /' -e 's/[0-9]* pictures/N pictures/' -e 's/, the separator line [^ ]*//' \
                "$work/old.msg" "$work/new.msg"
        fi
    fi
    if [ "$section" = site ] && [ "$markup" = classic ] && [ -d "$work/new-dir/body" ]; then
        find "$work/old-dir/body" "$work/new-dir/body" -mindepth 1 -maxdepth 1 -type d -exec rm -r {} +
        rm -rf "$work/new-dir/head"
        sed -i -e 's/, with [0-9]* heads in head\/ for the pages in folders//' -e 's/wrote [0-9]* files/wrote N files/' \
            "$work/old.msg" "$work/new.msg"
    fi
}

compare_folders() {
    label=$1
    shift
    rm -rf "$work/old-dir" "$work/new-dir"
    "$old" "$@" --out "$work/old-dir" 2>"$work/old.err" || echo "exit $?" >>"$work/old.err"
    "$new" "$@" --out "$work/new-dir" 2>"$work/new.err" || echo "exit $?" >>"$work/new.err"
    sed "s|$work/old-dir|DIR|g" "$work/old.err" >"$work/old.msg"
    sed "s|$work/new-dir|DIR|g" "$work/new.err" >"$work/new.msg"
    mend_folders "$@"
    unfold_folder "$work/old-dir" "$work/new-dir"
    compared=$((compared + 1))
    if ! diff -r "$work/old-dir" "$work/new-dir" >&2 || ! cmp -s "$work/old.msg" "$work/new.msg"; then
        echo "DIFFERS: $label" >&2
        diff "$work/old.msg" "$work/new.msg" | head -10 >&2 || true
        failed=1
    fi
}

# The compiled-in site's pictures (placeholders) and its whole preview in both markups, in both code pages.
compare_folders "pictures start" pictures
for markup in classic nav; do
    for encoding in utf-8 windows-1251; do
        compare_folders "preview start $markup $encoding" preview --markup $markup --encoding $encoding
    done
done

# Every example project, and the three made above: the site, the whole preview (its pictures drawn where the
# project has a [style]) and the pictures, in both markups.
projects="$work/escapes.toml $work/styled.toml $work/beside/relative.toml"
for example in "$here"/examples/*.toml "$here"/examples/*/*.toml; do
    [ -f "$example" ] && projects="$projects $example"
done
for project in $projects; do
    [ -f "$project" ] || continue
    name=$(basename "$project")
    # An example that uses what the old build does not know yet (a picture folder from the site's root, the
    # separator's colour) has nothing to be compared with.
    if ! "$old" project --project "$project" >/dev/null 2>&1; then
        echo "not compared: $name, which the old build does not read"
        continue
    fi
    for markup in classic nav; do
        compare_folders "site $name $markup (with messages)" site --project "$project" --markup $markup
        compare_folders "preview $name $markup" preview --project "$project" --markup $markup
        compare_folders "preview $name $markup 1.2" preview --project "$project" --markup $markup \
            --active-item 1 --active-sub-item 2
    done
    if grep -q '^\[style\]' "$project"; then
        compare_folders "pictures $name" pictures --project "$project"
    fi
done

for project in "$here/examples/bakery.toml" "$work/escapes.toml" "$work/styled.toml"; do
    [ -f "$project" ] || continue
    name=$(basename "$project")
    for path in "" "--active-item 1 --active-sub-item 2 --active-sub2-item 2" "--active-item 1 --active-sub-item 1" \
        "--active-item 2" "--active-item 1 --active-sub-item 2 --active-sub2-item 4 --sub3"; do
        for section in head body script css selftest compat pictures nav nav-css nav-js project; do
            # shellcheck disable=SC2086
            run_both "$section $name $path" $section --project "$project" $path
        done
    done
    for markup in classic nav; do
        rm -rf "$work/old-site" "$work/new-site"
        "$old" site --out "$work/old-site" --project "$project" --markup $markup >/dev/null 2>&1
        "$new" site --out "$work/new-site" --project "$project" --markup $markup >/dev/null 2>&1
        unfold_folder "$work/old-site" "$work/new-site"
        # With a [style] the classic site draws the navigation block's separator line since the build that
        # draws it, at the path the picture list names last.
        separator=$("$new" pictures --project "$project" | sed -n "\$ s/$(printf '\t')80$(printf '\t')4\$//p")
        separator=${separator#/}
        if [ $markup = classic ] && [ -n "$separator" ] && [ -f "$work/new-site/$separator" ] &&
            [ ! -e "$work/old-site/$separator" ]; then
            rm "$work/new-site/$separator"
        fi
        # The classic pages in folders reach the site's files from their folder since then, each with its own
        # head lines in head/; the pages at the top stay as they were.
        if [ $markup = classic ]; then
            find "$work/old-site/body" "$work/new-site/body" -mindepth 1 -maxdepth 1 -type d -exec rm -r {} +
            rm -rf "$work/new-site/head"
        fi
        compared=$((compared + 1))
        if ! diff -r "$work/old-site" "$work/new-site" >&2; then
            echo "DIFFERS: site $name $markup" >&2
            failed=1
        fi
    done
    rm -rf "$work/old-site" "$work/new-site"
    "$old" site --out "$work/old-site" --project "$project" --markup nav \
        --template "$here/examples/nav/template.html" >/dev/null 2>&1
    "$new" site --out "$work/new-site" --project "$project" --markup nav \
        --template "$here/examples/nav/template.html" >/dev/null 2>&1
    unfold_folder "$work/old-site" "$work/new-site"
    # The title a template takes holds its quotes, backslashes, backticks and dollar signs as character references
    # since the build that makes it safe in attributes and script strings; they are read back on both sides, so
    # that every other byte is compared.
    for side in old new; do
        find "$work/$side-site" -name '*.html' -exec sed -i -e 's/&quot;/"/g' -e "s/&#39;/'/g" -e 's/&#92;/\\/g' \
            -e 's/&#96;/`/g' -e 's/&#36;/$/g' {} +
    done
    compared=$((compared + 1))
    if ! diff -r "$work/old-site" "$work/new-site" >&2; then
        echo "DIFFERS: site $name nav template" >&2
        failed=1
    fi
done

# Widths from the labels, measured in a family that fontconfig finds, and the nav markup's preview.
{
    printf '[style]\nfont = "DejaVu Sans"\nfont-size = 11\nscale = 2\n\n'
    sed 's/^width = 80$/width = "auto"/' "$here/examples/bakery.toml"
} >"$work/auto.toml"
for section in body script css nav-css pictures; do
    run_both "$section auto.toml" $section --project "$work/auto.toml"
done
for side in old new; do
    rm -rf "$work/$side-preview"
    bin=$old
    [ "$side" = new ] && bin=$new
    "$bin" preview --markup nav --out "$work/$side-preview" --active-item 4 --active-sub-item 1 \
        --active-sub2-item 9 >/dev/null 2>&1
done
compared=$((compared + 1))
if ! diff -r "$work/old-preview" "$work/new-preview" >&2; then
    echo "DIFFERS: preview --markup nav" >&2
    failed=1
fi

# The nav markup's folders of the compiled-in site.
rm -rf "$work/old-site" "$work/new-site"
"$old" site --out "$work/old-site" --markup nav >/dev/null 2>&1
"$new" site --out "$work/new-site" --markup nav >/dev/null 2>&1
unfold_folder "$work/old-site" "$work/new-site"
compared=$((compared + 1))
if ! diff -r "$work/old-site" "$work/new-site" >&2; then
    echo "DIFFERS: site nav" >&2
    failed=1
fi

if [ "$failed" -ne 0 ]; then
    echo "outputs differ" >&2
    exit 1
fi
echo "all $compared outputs identical"
