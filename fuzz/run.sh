#!/usr/bin/env bash
# run.sh BUILD_FOLDER SECONDS [TARGET...]: runs the fuzz targets side by side, and fails if any finds something.
# To replay a finding, give its file to the target: build/fuzz/bin/Markup build/fuzz/Markup-crash-...
set -uo pipefail

build=$1
seconds=$2
shift 2
targets=("$@")
((${#targets[@]})) || mapfile -t targets < <(ls "$build/bin")

# A zone with an odd offset and a past of summer times.
export TZ=Asia/Tehran

declare -A running
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target"
    "$build/bin/$target" -max_total_time="$seconds" -max_len=2048 -timeout=20 -print_final_stats=1 \
        -dict="$build/$target.dict" -artifact_prefix="$build/$target-" \
        "$build/corpus/$target" "$(dirname "$0")/seeds/$target" &>"$build/$target.log" &
    running[$target]=$!
done

status=0
for target in "${targets[@]}"; do
    if wait "${running[$target]}"; then
        echo "$target: $(grep '^Done' "$build/$target.log")"
    else
        echo "$target: found something, see $build/$target.log"
        status=1
    fi
done
exit $status
