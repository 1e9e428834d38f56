#!/usr/bin/env bash
# A FAT image mounted as a pen drive, for the tests. The kernel need not
# know FAT: fusefat mounts the image in user space.
#   fatimage.sh make IMAGE SIZE_KB [LABEL]   a new image with a FAT file system
#   fatimage.sh mount IMAGE FOLDER           mount it read-write on FOLDER
#   fatimage.sh unmount FOLDER               unmount it again
set -euo pipefail

mounted() {
    local folder
    folder=$(realpath "$1")
    awk -v f="$folder" '$5 == f { found = 1 } END { exit !found }' /proc/self/mountinfo
}

case "${1:-}" in
make)
    rm -f "$2"
    truncate -s "$3"K "$2"
    mkfs.vfat -n "${4:-PENDRIVE}" "$2" >/dev/null
    ;;
mount)
    mkdir -p "$3"
    fusefat -o rw+ "$2" "$3" >/dev/null
    for _ in $(seq 50); do
        mounted "$3" && exit 0
        sleep 0.1
    done
    echo "fatimage.sh: $2 did not appear on $3" >&2
    exit 1
    ;;
unmount)
    if command -v fusermount >/dev/null; then fusermount -u "$2"; else fusermount3 -u "$2"; fi
    for _ in $(seq 50); do
        mounted "$2" || exit 0
        sleep 0.1
    done
    echo "fatimage.sh: $2 is still mounted" >&2
    exit 1
    ;;
*)
    echo "usage: fatimage.sh make IMAGE SIZE_KB [LABEL] | mount IMAGE FOLDER | unmount FOLDER" >&2
    exit 2
    ;;
esac
