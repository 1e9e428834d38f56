#!/usr/bin/env bash
# The desktop files of an installation (cmake --install into a scratch
# prefix), checked with the tools the desktop reads them with:
#   - the menu entries, under reverse-DNS names (org.songlade.lyredit.desktop),
#     pass desktop-file-validate, start programs that are installed and show
#     icons that are;
#   - every icon is there at every size, at that size;
#   - after update-mime-database and update-desktop-database, song.lrc is
#     a text/x-lrc file and lyredit's entry opens it (xdg-mime);
#   - the AppStream data passes appstreamcli validate and launches the
#     editor's entry;
#   - the manual pages, and the editor's Italian one, render without a
#     warning and name every option the program's --help names.
#   check_desktop_files.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")

for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream man:man-db \
    update-mime-database:shared-mime-info update-desktop-database:desktop-file-utils \
    xdg-mime:xdg-utils mimetype:libfile-mimeinfo-perl file:file; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "missing ${tool%%:*}: install ${tool#*:} (scripts/setup.sh does)" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

programs=(lyredit lyrimport penmark)
sizes=(16 22 24 32 48 64 128 256)

# Menu entries.
for program in "${programs[@]}"; do
    entry=$share/applications/org.songlade.$program.desktop
    [ -f "$entry" ] || { fail "$entry is missing"; continue; }
    desktop-file-validate "$entry" || fail "$entry does not validate"
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    [ -x "$prefix/bin/${exec_line%% *}" ] || fail "$entry starts '$exec_line', not an installed program"
    [ "$(sed -n 's/^Icon=//p' "$entry")" = "$program" ] || fail "$entry shows another icon"
    for key in 'Name\[it\]' 'Comment\[it\]'; do
        grep -q "^$key=" "$entry" || fail "$entry has no Italian ${key%%\\*}"
    done
done
editor_entry=$share/applications/org.songlade.lyredit.desktop
grep -qx 'Exec=lyredit %f' "$editor_entry" ||
    fail "lyredit's entry does not hand over the file it opens"
grep -qx 'MimeType=text/x-lrc;audio/mpeg;audio/x-ms-wma;' "$editor_entry" ||
    fail "lyredit's entry does not open lyric files, MP3 and WMA"

# Icons: one drawing, every size.
for program in "${programs[@]}"; do
    svg=$share/icons/hicolor/scalable/apps/$program.svg
    file -b "$svg" | grep -q SVG || fail "$svg is not an SVG picture"
    for size in "${sizes[@]}"; do
        png=$share/icons/hicolor/${size}x${size}/apps/$program.png
        file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size px PNG"
    done
done

# The lyric file type, and who opens it.
XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
update-desktop-database "$share/applications"
touch "$scratch/song.lrc"
query() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        XDG_DATA_HOME="$scratch/home-data" XDG_CONFIG_HOME="$scratch/home-config" \
        XDG_DATA_DIRS="$share:/usr/share" xdg-mime query "$@"
}
[ "$(query filetype "$scratch/song.lrc")" = "text/x-lrc" ] ||
    fail "song.lrc is '$(query filetype "$scratch/song.lrc")', not text/x-lrc"
[ "$(query default text/x-lrc)" = "org.songlade.lyredit.desktop" ] ||
    fail "lyric files open with '$(query default text/x-lrc)', not org.songlade.lyredit.desktop"
grep -q '<sub-class-of type="text/plain"/>' "$share/mime/text/x-lrc.xml" ||
    fail "text/x-lrc is not a kind of text/plain"

# AppStream.
metainfo=$share/metainfo/org.songlade.lyredit.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "$metainfo does not validate"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ "$launchable" = org.songlade.lyredit.desktop ] && [ -f "$share/applications/$launchable" ] ||
    fail "$metainfo launches '$launchable', not the editor's installed entry"

# Manual pages: no warning from the formatter, and every option of --help.
for page in "${programs[@]/#/man1/}" it/man1/lyredit; do
    program=$(basename "$page")
    page=$share/man/$page.1.gz
    [ -f "$page" ] || { fail "$page is missing"; continue; }
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | col -b)
    for option in $("$prefix/bin/$program" --help | grep -oE -- '--?[a-z]+' | sort -u); do
        grep -qe "$option" <<<"$text" || fail "$page does not name $option"
    done
    grep -q "Songlade $(sed -n 's/^project(songlade VERSION \([0-9.]*\).*/\1/p' \
        "$(dirname "$0")/../../CMakeLists.txt")" <<<"$text" || fail "$page has another version"
done

if ((failures)); then
    echo "$failures desktop file checks failed" >&2
    exit 1
fi
echo "menu entries, icons, the lyric file type, AppStream data and manual pages: all good"
