#!/usr/bin/env bash
# Installs the Debian 12 packages the suite needs to build, run and test,
# only when some are missing. The drive tests make FAT images (dosfstools),
# mount them in user space (fusefat) and read them back (mtools).
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config python3
    qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
    libbenchmark-dev libxdamage-dev
    qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    gstreamer1.0-plugins-ugly gstreamer1.0-libav
    fonts-dejavu-core clang-format clang-tidy qt6-translations-l10n
    # Stand-in pen drives for the tests: FAT images mounted with fusefat.
    dosfstools fusefat mtools
    # A small full disk for the tests of a failed write: an ext2 image
    # mounted with fuse2fs.
    e2fsprogs fuse fuse2fs
    # The desktop check of the notification icon.
    xvfb openbox trayer xdotool x11-utils
    # A common LRC reader for the lyric files Attach writes.
    ffmpeg
    # The desktop files' checks: menu entries, AppStream data, manual
    # pages, the lyric file type and who opens it.
    desktop-file-utils appstream man-db bsdextrautils file shared-mime-info
    xdg-utils libfile-mimeinfo-perl
    # The Debian package: CPack works out its dependencies with
    # dpkg-shlibdeps; lintian checks it.
    dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
