#!/usr/bin/env bash
# What a player gets: the .deb and the .tar.gz of the release preset's tree, their desktop
# entry and AppStream data validated, the .deb installed into a fresh Debian root made with
# debootstrap (nothing of this machine in it), and the game run there from a shell in another
# folder and from its desktop entry's command.
set -euo pipefail
cd "$(dirname "$0")/../.."
: "${DISPLAY:?a display is needed to start the game from its desktop entry}"
scripts/deps.sh desktop-file-utils appstream debootstrap
scripts/package.sh
deb=$(ls "$PWD"/build/release/packages/*.deb)
tgz=$(ls "$PWD"/build/release/packages/*.tar.gz)
echo "afterhours: $(dpkg-deb -f "$deb" Package Version Depends | tr '\n' ' ')"

work=$(mktemp -d /tmp/afterhours-package.XXXXXX)
root="$work/root"
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# The desktop entry and the AppStream data, as the package installs them.
dpkg-deb -x "$deb" "$work/deb"
desktop-file-validate "$work"/deb/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/deb/usr/share/metainfo/*.metainfo.xml

# The .tar.gz runs from wherever it is unpacked, with this machine's libraries.
mkdir "$work/tgz"
tar -xzf "$tgz" -C "$work/tgz"
(cd / && "$work"/tgz/*/bin/afterhours --validate --log-level error)

# A fresh Debian root with only what the package depends on.
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
debootstrap --variant=minbase "$suite" "$root" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log"; exit 1; }
cp "$deb" "$root/tmp/afterhours.deb"
# As on any running system; the game finds its files from its own place, which it reads there.
mount -t proc proc "$root/proc"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive ALSOFT_DRIVERS=null "$@"; }
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends /tmp/afterhours.deb >"$work/install.log" 2>&1 ||
    { tail -20 "$work/install.log"; exit 1; }
in_root sh -c 'mkdir -p /srv/elsewhere && cd /srv/elsewhere && afterhours --version &&
    afterhours --validate --log-level error &&
    afterhours --headless --frames 600 --log-level error --ad-switch-url http://127.0.0.1:9/ads.txt &&
    test -s /root/.local/share/afterhours/afterhours.log'
# The desktop entry's own command, told to end after a few frames and leave a picture.
command=$(sed -n 's/^Exec=//p' "$root"/usr/share/applications/*.desktop)
in_root sh -c "cd / && DISPLAY=$DISPLAY $command --frames 120 --screenshot /tmp/desktop.png --log-level error"
size=$(stat -c %s "$root/tmp/desktop.png")
echo "afterhours: the desktop entry's command drew a ${size}-byte picture"
[ "$size" -gt 20000 ] || { echo "afterhours: that picture is too plain to be the game" >&2; exit 1; }
