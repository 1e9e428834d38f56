#!/usr/bin/env bash
# Checks the Debian package as a user gets it. Run it on the package
# before it is installed: its second part installs it itself.
#   check-package.sh [DEB]     (without DEB: made by scripts/package.sh)
# 1. lintian finds no errors in it, and it has no maintainer scripts (its
#    libraries are private: nothing for ldconfig).
# 2. Packed again from the same build, it has the same bytes: its file
#    times come from the last commit (SOURCE_DATE_EPOCH), not the clock.
# 3. Where packages can be installed (as root, with apt-get, and no songlade
#    installed already), it is installed with apt-get; each program answers
#    --version from /usr/bin; the menu entries, icons, lyric file type,
#    manuals (the editor's Italian one too) and AppStream data are in
#    place, and the desktop takes song.lrc for a lyric file that lyredit
#    opens; then it is removed with apt-get remove --purge, and nothing of
#    it is left behind. Elsewhere this part says that it is skipped, and
#    why. On a machine where songlade is installed already, `dpkg --verify
#    songlade` and `lintian` on the .deb check what can be checked without
#    removing it.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:-$(bash scripts/package.sh | tail -n 1)}
deb=$(realpath "$deb")
version=$(dpkg-deb -f "$deb" Version)

echo "== lintian $(basename "$deb")"
lintian --fail-on error "$deb"
echo "lintian: no errors"
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'inst$|rm$|config$' || true)
[ -z "$scripts" ] || { echo "FAIL: the package has maintainer scripts: $scripts" >&2; exit 1; }

echo "== packed again: the same bytes"
build=$(dirname "$(dirname "$deb")")
if [ -f "$build/CPackConfig.cmake" ]; then
    again=$(mktemp -d)
    (cd "$build" && SOURCE_DATE_EPOCH=$(git log -1 --format=%ct) \
        cpack -G DEB -B "$again" >/dev/null)
    cmp "$deb" "$again/$(basename "$deb")" ||
        { echo "FAIL: packed again, $(basename "$deb") has other bytes" >&2; exit 1; }
    rm -rf "$again"
    echo "the same bytes"
else
    echo "SKIPPED: $deb does not lie in a build folder's package/ folder"
fi

skip() {
    echo "== SKIPPED: installing and removing the package: $*"
    exit 0
}
[ "$(id -u)" -eq 0 ] || skip "it needs root (run it as root, as CI does)"
command -v apt-get >/dev/null || skip "there is no apt-get here"
if dpkg-query -W -f='${Status}' songlade 2>/dev/null | grep -q 'ok installed'; then
    skip "songlade is installed on this machine already, and the check would remove it"
fi
[ ! -e /usr/lib/songlade ] || skip "/usr/lib/songlade exists already"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
programs=(lyredit lyrimport penmark)

echo "== apt-get install $(basename "$deb")"
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; exit 1; }
dpkg-query -L songlade | sort >"$scratch/files"

for program in "${programs[@]}"; do
    answer=$("/usr/bin/$program" --version 2>&1) || fail "/usr/bin/$program --version failed: $answer"
    [ "$answer" = "$program $version" ] || fail "/usr/bin/$program --version says '$answer'"
    [ "$(readlink -f "/usr/bin/$program")" = "/usr/lib/songlade/$program" ] ||
        fail "/usr/bin/$program does not lead to /usr/lib/songlade/$program"
    for file in "/usr/share/applications/org.songlade.$program.desktop" \
        "/usr/share/icons/hicolor/scalable/apps/$program.svg" \
        "/usr/share/icons/hicolor/48x48/apps/$program.png" \
        "/usr/share/icons/hicolor/256x256/apps/$program.png"; do
        [ -f "$file" ] || fail "$file is missing"
    done
    desktop-file-validate "/usr/share/applications/org.songlade.$program.desktop" ||
        fail "org.songlade.$program.desktop does not validate"
    [ "$(man -w "$program" 2>/dev/null)" = "/usr/share/man/man1/$program.1.gz" ] ||
        fail "man $program does not find its page"
done
# Nothing the package installed has changed.
dpkg --verify songlade || fail "dpkg --verify songlade finds changed or missing files"
[ "$(man -L it -w lyredit 2>/dev/null)" = /usr/share/man/it/man1/lyredit.1.gz ] ||
    fail "man -L it lyredit does not find the Italian page"
for file in /usr/share/mime/packages/songlade.xml \
    /usr/share/metainfo/org.songlade.lyredit.metainfo.xml \
    /usr/share/doc/songlade/copyright /usr/share/doc/songlade/changelog.gz \
    /usr/lib/songlade/songlade_audio.so /usr/lib/songlade/Welcome.MP3; do
    [ -f "$file" ] || fail "$file is missing"
done
for marker in frst000.tmp frst001.tmp frst002.tmp frst003.tmp; do
    [ -f "/usr/lib/songlade/$marker" ] || fail "the first-run marker $marker is missing"
done
# The plugins that play MP3 and WMA came with it.
for plugin in gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly \
    gstreamer1.0-libav; do
    dpkg-query -W -f='${Status}' "$plugin" 2>/dev/null | grep -q 'ok installed' ||
        fail "$plugin is not installed"
done
# The desktop's own view, as a session without a desktop environment has it.
query() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION XDG_DATA_HOME="$scratch/data" \
        XDG_CONFIG_HOME="$scratch/config" XDG_DATA_DIRS=/usr/local/share:/usr/share xdg-mime query "$@"
}
touch "$scratch/song.lrc"
[ "$(query filetype "$scratch/song.lrc")" = text/x-lrc ] ||
    fail "song.lrc is '$(query filetype "$scratch/song.lrc")', not text/x-lrc"
[ "$(query default text/x-lrc)" = org.songlade.lyredit.desktop ] ||
    fail "lyric files open with '$(query default text/x-lrc)', not org.songlade.lyredit.desktop"

echo "== apt-get remove --purge songlade"
DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y songlade >"$scratch/remove.log" 2>&1 ||
    { cat "$scratch/remove.log" >&2; exit 1; }
dpkg-query -W -f='${Status}' songlade 2>/dev/null | grep -q 'ok installed\|config-files' &&
    fail "dpkg still knows songlade: $(dpkg-query -W -f='${Status}' songlade)"
while read -r path; do
    # Folders the system shares (/usr/share/man/man1, ...) stay.
    if [ -e "$path" ] && [ ! -d "$path" ] || [ -L "$path" ]; then fail "$path is left behind"; fi
done <"$scratch/files"
for path in /usr/lib/songlade /usr/share/doc/songlade /usr/share/mime/text/x-lrc.xml; do
    [ ! -e "$path" ] || fail "$path is left behind"
done
! grep -qs lyredit /usr/share/applications/mimeinfo.cache || fail "mimeinfo.cache still names lyredit"
[ "$(query filetype "$scratch/song.lrc")" != text/x-lrc ] || fail "text/x-lrc is still known"

if ((failures)); then
    echo "$failures package checks failed" >&2
    exit 1
fi
echo "== the package installs, works from /usr/bin, integrates with the desktop and leaves nothing behind"
