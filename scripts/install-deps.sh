#!/usr/bin/env bash
# Installs the Debian packages the project needs when any is missing.
# Quiet and quick when everything is there already.
set -euo pipefail

packages=(build-essential cmake ninja-build ccache qtbase5-dev qtbase5-dev-tools
          libqt5svg5-dev qttools5-dev-tools libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation fonts-urw-base35 clang libclang-rt-14-dev lld
          libjs-katex nodejs zlib1g-dev poppler-utils qtkeychain-qt5-dev libssl-dev openssl)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
        echo "Missing packages and not root: ${missing[*]}" >&2; exit 1
    fi
fi
export DEBIAN_FRONTEND=noninteractive
if ! $sudo apt-get install -y -qq "${missing[@]}" </dev/null >/dev/null 2>&1; then
    $sudo apt-get update -qq </dev/null
    $sudo apt-get install -y -qq "${missing[@]}" </dev/null
fi
