#!/usr/bin/env bash
# Installs what the build, the program and its tests need on Debian 12 (as root); the tests that
# need a real desktop run on Xvfb with openbox.
# Quick when everything is already there: apt is asked only for what is missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 fonts-comfortaa
  xvfb openbox libxcb1-dev libxcb-xtest0-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
