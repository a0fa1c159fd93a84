#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 gstreamer1.0-plugins-base
  # The X connection's headers: windows ask the window manager for their frame before showing.
  libx11-dev libxcb1-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils
  # Arial's metrics (the fonts the windows name) and the fontconfig alias that maps Arial to it.
  fonts-liberation2
  # End-to-end tests under the window managers players use, with a sound server that plays into a
  # null output.
  openbox metacity fluxbox twm pulseaudio pulseaudio-utils
  # The end-to-end Wayland session: mutter with XWayland on a bus of its own, Qt's Wayland plugin.
  mutter xwayland dbus-daemon qt6-wayland
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
