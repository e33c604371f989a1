#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang (build tree build-fuzz) and runs each over
# its seed corpus in tests/fuzz/corpus/. With FUZZ_SECONDS=N (30 when CI=true) each target then
# fuzzes for N seconds more. A fault stops the script; the input that shows it is kept in
# build-fuzz/fuzz-artifacts/TARGET/.
#   bash scripts/fuzz.sh [TARGET...]        targets: store_read store_roundtrip replay replay_link replay_compact atlas_manifest
#                                            options stage_link
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-fuzz"
seconds="${FUZZ_SECONDS:-}"
[ -z "$seconds" ] && { [ "${CI:-}" = "true" ] && seconds=30 || seconds=0; }
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(store_read store_roundtrip replay replay_link replay_compact atlas_manifest options stage_link)

jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -gt 4 ] && jobs=4
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLATEWISE_FUZZ=ON >/dev/null
cmake --build "$build" -j "$jobs"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
    binary="$build/tests/fuzz/fuzz_$target"
    seeds="$here/tests/fuzz/corpus/$target"
    artifacts="$build/fuzz-artifacts/$target/"
    mkdir -p "$artifacts"
    common=(-artifact_prefix="$artifacts" -timeout=10 -print_final_stats=0)
    echo "fuzz $target: the seed corpus"
    "$binary" "${common[@]}" -runs=0 "$seeds" 2>"$scratch/$target.log" || {
        cat "$scratch/$target.log"
        exit 1
    }
    if [ "$seconds" -gt 0 ]; then
        echo "fuzz $target: $seconds s"
        # New inputs go to a scratch corpus, so the seeds in git stay as they are.
        mkdir -p "$scratch/$target"
        "$binary" "${common[@]}" -max_total_time="$seconds" "$scratch/$target" "$seeds" \
            2>"$scratch/$target.log" || {
            tail -n 60 "$scratch/$target.log"
            exit 1
        }
    fi
done
echo "Fuzz targets passed."
