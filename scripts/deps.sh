#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and test, when any is missing.
# Usage: scripts/deps.sh [--tests | --levels]
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
  nlohmann-json3-dev libsimpleini-dev libcurl4-openssl-dev
)
if [[ "${1:-}" == "--tests" || "${1:-}" == "--levels" ]]; then
  # SDL2_image reads the screenshots back and writes picture fixtures, a decoder beside the game's own.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev desktop-file-utils libsdl2-image-dev)
  # scripts/test.sh checks the C++ formatting first (scripts/format.sh --check).
  packages+=(clang-format)
fi
# The level checks also run the asset build's own check, a node script.
if [[ "${1:-}" == "--levels" ]]; then
  packages+=(nodejs)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
