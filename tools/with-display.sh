#!/usr/bin/env bash
# Runs a command on a virtual display of its own. Windows that shared one would take the keyboard from each other.
set -euo pipefail

exec {xvfb}< <(exec Xvfb -displayfd 1 -screen 0 2560x1440x24 -nolisten tcp -noreset 2>/dev/null)
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT

read -r -u "$xvfb" number || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$number "$@"
