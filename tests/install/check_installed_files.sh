#!/bin/sh
# Checks an installation below PREFIX as a desktop and a packager would see it.
# Arguments: PREFIX VERSION APP_ID SOURCE_DIR
set -u
prefix=$1 version=$2 id=$3 source=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
has() { command -v "$1" > /dev/null; }

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for file in bin/gears bin/gearcalc share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man1/gearcalc.1.gz share/man/man1/gears.1.gz \
    share/bash-completion/completions/gearcalc share/doc/gearcalc/copyright; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 32 48 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no $size px icon"
done

grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=gears" "$desktop" || fail "the desktop entry does not start gears"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
for picture in $(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo"); do
    [ -f "$source/docs/$picture" ] || fail "the screenshot $picture is not in docs/"
done

grep -qx "  <project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "the metainfo does not name the licence GPL-3.0-or-later"
[ "$(head -n 2 "$source/LICENSE" | tr -s ' ' | tr '\n' '|')" = \
    " GNU GENERAL PUBLIC LICENSE| Version 3, 29 June 2007|" ] ||
    fail "LICENSE is not the GNU GPL version 3"

# Debian's machine-readable form: fields and their continuation lines in paragraphs, and
# every licence that a Files paragraph names worded out in a paragraph of its own.
copyright=$prefix/share/doc/gearcalc/copyright
[ "$(head -n 1 "$copyright")" = \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file does not begin with its format"
grep -qvE '^([A-Z][A-Za-z-]*:( .*)?| .+|)$' "$copyright" &&
    fail "the copyright file has a line that is neither a field nor a continuation"
awk -v RS= '
    /^Files: \* *\n/ { whole = $0 }
    /^Files:/ && match($0, /\nLicense: [^\n]+/) { named[substr($0, RSTART + 10, RLENGTH - 10)] }
    /^License: [^\n]+\n / { worded[substr($0, 10, index($0, "\n") - 10)] }
    END {
        if (whole !~ /\nLicense: GPL-3\+(\n|$)/) exit 1
        for (licence in named) if (!(licence in worded)) exit 1
    }' "$copyright" || fail "the copyright file does not give every file the GPL-3+ worded out"

[ "$("$prefix/bin/gearcalc" --version)" = "gearcalc $version" ] || fail "gearcalc --version"
# Answered without a display, as in a terminal far from the desktop.
[ "$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/gears" --version)" = \
    "gears $version" ] || fail "gears --version"

export XDG_DATA_HOME="${TMPDIR:-/tmp}/gearcalc-install-test-$$" QT_QPA_PLATFORM=offscreen
"$prefix/bin/gearcalc" --pitch 1.5 | grep -q '^   1    80    40    30    60' ||
    fail "the installed gearcalc gives no train for a pitch of 1.5"
timeout 3 "$prefix/bin/gears" > /dev/null 2>&1
[ $? -eq 124 ] || fail "the installed gears did not stay up"
rm -rf "$XDG_DATA_HOME"

if has desktop-file-validate; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
if has appstreamcli; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
fi
options=$("$prefix/bin/gearcalc" --help | grep -o -- '--[a-z-]*' | sort -u)
for page in gearcalc gears; do
    text=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1) ||
        fail "man -l $page.1"
    echo "$text" | grep -q 'warning' && fail "man warns about $page.1: $text"
done
gearcalc_page=$(MANWIDTH=80 man -l "$prefix/share/man/man1/gearcalc.1.gz" 2> /dev/null)
for option in $options; do
    echo "$gearcalc_page" | grep -q -- "$option" || fail "gearcalc.1 does not give $option"
done
for page in gearcalc gears; do
    MANWIDTH=80 man -l "$prefix/share/man/man1/$page.1.gz" 2> /dev/null | grep -qx DESCRIPTION ||
        fail "$page.1 has no DESCRIPTION"
done
echo "$gearcalc_page" | grep -qx EXAMPLES || fail "gearcalc.1 has no EXAMPLES"

# Each example on the page is followed by what the installed gearcalc prints, as it shows
# through man: the page was written from the program's output, escaped for troff.
examples=$(mktemp -d)
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man1/gearcalc.1.gz" 2> /dev/null | awk -v dir="$examples" '
    /^ *\$ gearcalc / { n++; indent = index($0, "$"); print substr($0, indent + 2) > (dir "/" n ".command"); next }
    /^$/ { indent = 0 }
    indent { print substr($0, indent) > (dir "/" n ".shown") }'
[ -s "$examples/1.command" ] || fail "gearcalc.1 shows no example"
for command in "$examples"/*.command; do
    PATH="$prefix/bin:$PATH" XDG_DATA_HOME="$examples/data" LC_ALL=C.UTF-8 sh "$command" \
        > "${command%.command}.printed"
    cmp -s "${command%.command}.printed" "${command%.command}.shown" ||
        fail "gearcalc.1 does not show what $(cat "$command") prints"
done
rm -rf "$examples"

completion_library=/usr/share/bash-completion/bash_completion
if [ -f "$completion_library" ]; then
    completed=$(PATH="$prefix/bin:$PATH" bash -c '
        . "$1"; . "$2"
        complete_words() {
            COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
            COMPREPLY=(); _gearcalc gearcalc; echo "${COMPREPLY[*]}"
        }
        complete_words gearcalc --; complete_words gearcalc --format ""
        complete_words gearcalc --unit ""; complete_words gearcalc --lead-screw ""' \
        completion "$completion_library" "$prefix/share/bash-completion/completions/gearcalc")
    for option in $options; do
        echo "$completed" | head -n 1 | grep -qw -- "$option" || fail "no completion of $option"
    done
    [ "$(echo "$completed" | sed -n 2,4p)" = "table csv json
mm tpi
1.5mm 2mm 3mm 16tpi 12tpi 10tpi 8tpi" ] || fail "completion of the values: $completed"
fi

[ "$failures" -eq 0 ]
