#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build (warnings as errors), the desktop session
# replayed headless, the web version in three browser engines, a build with AddressSanitizer and UBSan,
# and the fuzz targets.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/deps.sh"

jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -gt 4 ] && jobs=4

bash "$here/scripts/build.sh" "$here/build" -DPLATEWISE_WERROR=ON
ctest --test-dir "$here/build" --output-on-failure -j "$jobs"
# A desktop session under a virtual X server, played by real mouse clicks, replays headless to the
# same game frame for frame.
bash "$here/scripts/check-desktop-replay.sh" "$here/build"
# The web version, built with the pictures and sounds of the build above, in Chromium, WebKitGTK and
# Firefox as a phone: among its tests every replay gives the headless runner's trace frame for frame
# in each, and the three engines' mixes of a replay are the same bytes.
bash "$here/scripts/build-web.sh" "$here/build-web" "$here/build"
bash "$here/tests/web/run.sh" "$here/build-web" "$here/build"

# The sanitizers' build is for running the tests under them: no benchmarks, -O1 as sanitizer builds
# usually are, and line tables for the reports' files and lines rather than full debug information.
# On two cores that halves its time, which was a third of the whole run.
bash "$here/scripts/build.sh" "$here/build-sanitize" -DPLATEWISE_WERROR=ON -DPLATEWISE_SANITIZE=ON \
    -DPLATEWISE_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$here/build-sanitize" --output-on-failure -j "$jobs"
# The libFuzzer harnesses over their seed corpora (and, when CI=true, 30 s of fuzzing each).
bash "$here/scripts/fuzz.sh"
echo "All tests passed."
