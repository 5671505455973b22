# SPDX-License-Identifier: MIT
# Bash completion for telvo-menu: sections, options, code pages, and file names where an option takes one.

_telvo_menu()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=''
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}

    local sections='head body script css selftest compat nav nav-css nav-js site preview project pictures'
    local settings='--top --items-left --sub-items-left --sub2-items-left --item-height --sub-item-height
        --active-item --active-sub-item --active-sub2-item --item-spacing --sub-item-spacing --sub2-item-spacing
        --end-item-spacing'
    local options="$settings --sub3 --encoding -o --output --out --project --quirks --markup --template --scan --new --help --version"

    case $prev in
    -o | --output | --project | --template)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    --out | --scan)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        return
        ;;
    --encoding)
        mapfile -t COMPREPLY < <(compgen -W 'utf-8 windows-1251' -- "$cur")
        return
        ;;
    --markup)
        mapfile -t COMPREPLY < <(compgen -W 'classic nav' -- "$cur")
        return
        ;;
    esac
    # A setting's number is the user's to type.
    local setting
    for setting in $settings; do
        if [[ $prev == "$setting" ]]; then
            COMPREPLY=()
            return
        fi
    done

    # One section a command; after it, the options that section takes.
    local word section=''
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        if [[ " $sections " == *" $word "* ]]; then
            section=$word
            break
        fi
    done
    if [[ $cur == -* || -n $section ]]; then
        # What each section refuses, as its --help leaves out.
        local refused=''
        case $section in
        '') ;;
        site) refused='-o --output --quirks --scan --new --active-item --active-sub-item --active-sub2-item' ;;
        preview) refused='-o --output --template --scan --new' ;;
        project) refused='--out --quirks --markup --template --encoding --active-item --active-sub-item --active-sub2-item --sub3' ;;
        pictures) refused='--quirks --markup --template --scan --new' ;;
        *) refused='--out --quirks --markup --template --scan --new' ;;
        esac
        local option taken=''
        for option in $options; do
            [[ " $refused " == *" $option "* ]] || taken+=" $option"
        done
        mapfile -t COMPREPLY < <(compgen -W "$taken" -- "$cur")
        return
    fi
    mapfile -t COMPREPLY < <(compgen -W "$sections" -- "$cur")
}

complete -F _telvo_menu telvo-menu
