#!/usr/bin/env bash
# ./run, with a stand-in for the build and for the editor: the editor starts in the private copy of the
# samples, on that copy's files, and a command line of the user's is run where the user stands.
set -euo pipefail
source=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/repo/tools" "$tree/repo/build/bin" "$tree/repo/samples/site" "$tree/data" "$tree/elsewhere"
cp "$source/run" "$tree/repo/run"
printf '#!/bin/sh\nexit 0\n' >"$tree/repo/tools/build"
printf '#!/bin/sh\npwd > "%s/started"\nprintf "%%s\\n" "$@" >> "%s/started"\n' "$tree" "$tree" \
    >"$tree/repo/build/bin/hexlume"
chmod +x "$tree/repo/tools/build" "$tree/repo/build/bin/hexlume"
echo '<P>tea</P>' >"$tree/repo/samples/site/index.html"

fail() {
    echo "$1" >&2
    cat "$tree/started" >&2
    exit 1
}

cd "$tree/elsewhere"
XDG_DATA_HOME=$tree/data QT_QPA_PLATFORM=offscreen "$tree/repo/run" 2>/dev/null
copy=$tree/data/hexlume/samples
[[ $(sed -n 1p "$tree/started") == "$copy" ]] || fail "the editor did not start in the copy"
grep -qx "$copy/site/index.html" "$tree/started" || fail "the editor did not open the copy's page"
[[ -f $copy/site/index.html ]] || fail "no copy was made"

XDG_DATA_HOME=$tree/data "$tree/repo/run" --member Beautify page.html 2>/dev/null
[[ $(sed -n 1p "$tree/started") == "$tree/elsewhere" ]] || fail "a command line did not run where it was given"
