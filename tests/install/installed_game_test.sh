#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the installation elsewhere so that nothing can
# reach back into the build tree or the staging prefix, and checks the installed game from there:
# its pictures, a replay played to the same frames and the same sound as the built program plays
# it, a damaged installation reported rather than patched from the build tree, the place it names
# for missing pictures and sounds, the desktop entry, icons, metadata and manual page.
#
#   bash tests/install/installed_game_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
id=org.platewise.Platewise
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/staged" >"$work/install.log"
mv "$work/staged" "$work/moved"
prefix="$work/moved"
game="$prefix/bin/platewise"
unset PLATEWISE_ASSETS
export XDG_DATA_HOME="$work/home"
cd "$work"

for file in bin/platewise share/platewise/atlas.txt share/platewise/sounds/TsSoundClick1.wav \
    share/platewise/privacy/en.html share/platewise/privacy/ja.html share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/man/man6/platewise.6; do
    [ -s "$prefix/$file" ] || fail "the installation lacks $file"
done
for size in 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -s "$icon" ] || fail "no ${size}px icon"
    # The PNG header's width, big-endian at bytes 16..19.
    width=$(od -An -tu1 -j16 -N4 "$icon" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}')
    [ "$width" = "$size" ] || fail "the ${size}px icon is $width px wide"
done

"$game" --check-assets >"$work/check.log" 2>&1 || { cat "$work/check.log"; fail "--check-assets failed"; }

# The same replay, from the installation and from the build tree: same frames, same sound.
replay="$source/tests/replays/endless_autoplay.txt"
run=(--headless --frames 900 --replay "$replay" --clock 2024-05-17T12:00:00 --lang ja)
"$game" "${run[@]}" --trace installed.jsonl --audio-out installed.wav 2>installed.log
"$build/app/platewise" "${run[@]}" --trace built.jsonl --audio-out built.wav 2>built.log
[ "$(wc -l <installed.jsonl)" -eq 900 ] || fail "the installed run traced $(wc -l <installed.jsonl) frames"
cmp -s installed.jsonl built.jsonl || fail "the installed game played the replay differently"
cmp -s installed.wav built.wav || fail "the installed game sounded different"
if grep -q . installed.log; then
    cat installed.log >&2
    fail "the installed game warned"
fi

# The manual page says what --help says: every option of the one is in the other.
for option in $("$game" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "${option//-/\\-}" "$prefix/share/man/man6/platewise.6" || fail "the manual page lacks $option"
done
if command -v groff >/dev/null; then
    warnings=$(groff -man -Tutf8 -ww -z "$prefix/share/man/man6/platewise.6" 2>&1)
    [ -z "$warnings" ] || fail "groff: $warnings"
fi

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate is missing (scripts/deps.sh installs it): the desktop entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
else
    echo "appstreamcli is missing (scripts/deps.sh installs it): the metadata is not validated"
fi

# A picture missing from the installation is reported, never taken from the build tree. (A copy
# installed system-wide at the configured prefix would be found, rightly: then this proves nothing.)
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
rm "$prefix/share/platewise/atlas_0.png"
if [ ! -e "$configured/share/platewise/atlas_0.png" ] && "$game" --check-assets >"$work/damaged.log" 2>&1; then
    fail "--check-assets passed without atlas_0.png: the installed game found the pictures elsewhere"
fi
# With its pictures and sounds gone, the installed game says where it looks for them: its own
# share/platewise, not a folder beside the program.
rm -r "$prefix/share/platewise/atlas.txt" "$prefix/share/platewise/sounds"
if [ ! -e "$configured/share/platewise/atlas.txt" ]; then
    "$game" --check-assets >"$work/missing.log" 2>&1 || true
    "$game" --headless --frames 400 --replay "$replay" >>"$work/missing.log" 2>&1 || true
    grep -q "no picture atlas at $prefix/share/platewise/atlas.txt" "$work/missing.log" ||
        fail "the missing atlas is not looked for in share/platewise: $(head -c 600 "$work/missing.log")"
    grep -q "$prefix/share/platewise/sounds/" "$work/missing.log" ||
        fail "the missing sounds are not looked for in share/platewise: $(head -c 600 "$work/missing.log")"
    if grep -q "bin/assets" "$work/missing.log"; then fail "a message names bin/assets"; fi
fi
echo "the installed game plays the replay as the built one does, and its desktop files are valid"
