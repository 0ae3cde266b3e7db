#!/usr/bin/env bash
# Installs what is missing, builds the whole suite with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (or $TALLYVAN_ASAN_BUILD_DIR), kept between runs,
# and runs it headless. Any sanitizer report fails the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALLYVAN_ASAN_BUILD_DIR:-$root/build-asan}"
"$root/scripts/install-deps.sh"

# ccache speeds up a rebuild where it is installed; without it the cached setting is cleared, so a
# build folder configured on another machine still builds.
launcher=""
if command -v ccache > /dev/null; then launcher=ccache; fi
TALLYVAN_BUILD_DIR="$build" "$root/scripts/build.sh" -DTALLYVAN_SANITIZE=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"

# Every kind of report ends the program with a failing exit code of its own, which tells it from
# a failed check in the log: the first error of any kind halts (UBSan's are also built not to
# recover), and leaks are looked for at every exit.
exitcode=86
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:exitcode=$exitcode"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=$exitcode"
export LSAN_OPTIONS="exitcode=$exitcode"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
