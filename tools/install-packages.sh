#!/usr/bin/env bash
# Installs those of tools/packages.txt, and of any further lists given, that are missing.
set -euo pipefail

mapfile -t wanted < <(grep -hv '^#' "$(dirname "$0")/packages.txt" "$@")
# Node.js often comes from somewhere other than Debian; any will do.
command -v npm >/dev/null || wanted+=(npm)

missing=()
installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing Debian packages: ${missing[*]}"
sudo=()
if ((EUID != 0)); then
    # Debian leaves sudo out when the installer was given a root password.
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo. As root, run: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
