#!/bin/sh
# Writes the man page's examples: TEMPLATE as it stands, with each line "$ COMMAND" run and
# followed by what it prints, so that the page shows the program's real output.
# Arguments: PROGRAM_DIR TEMPLATE OUTPUT
set -eu
program_dir=$1 template=$2 output=$3

# Troff reads a backslash, a hyphen and a leading dot or quote as its own; the micro, degree
# and minute signs are named, so that the page reads the same in any locale.
troff_text() { sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^[.']/\\\\\\&&/" -e 's/µ/\\(mc/g' \
    -e 's/°/\\(de/g' -e 's/′/\\(fm/g'; }

# An empty data folder: the examples show the initial gear list, not the builder's own.
data_home=$(mktemp -d)
trap 'rm -rf "$data_home" "$output.part"' EXIT
while IFS= read -r line; do
    case $line in
    '$ '*)
        printed=$(PATH="$program_dir:$PATH" XDG_DATA_HOME=$data_home LC_ALL=C.UTF-8 \
            sh -c "${line#\$ }") || { echo "$line: failed" >&2; exit 1; }
        [ -n "$printed" ] || { echo "$line: printed nothing" >&2; exit 1; }
        printf '.PP\n.RS\n.nf\n'
        printf '%s\n' "$line" | troff_text
        printf '%s\n' "$printed" | troff_text
        printf '.fi\n.RE\n'
        ;;
    *) printf '%s\n' "$line" ;;
    esac
done < "$template" > "$output.part"
mv "$output.part" "$output"
