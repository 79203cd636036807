#!/usr/bin/env bash
# Opens the client against a stand-in server of its own; closing the window ends both.
# Arguments go to the stand-in.
set -euo pipefail
bin=$(dirname "$0")/../build/bin

exec {standin}< <(exec "$bin/vuskhold-standin" --port 0 "$@")
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT

read -r -u "$standin" greeting
echo "$greeting"
cat <&"$standin" & # One-time codes are printed here.
"$bin/vuskhold" --server "${greeting##* }"
