#!/usr/bin/env bash
# Configures and builds Tallyvan into build/ (or $TALLYVAN_BUILD_DIR).
# Warnings fail the build where TALLYVAN_WERROR=ON, and by default under CI (CI set), so a warning
# never lands while a newer compiler on someone's own machine still builds and runs the program.
# The value is passed on every run: a folder once built strictly does not stay strict unasked.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALLYVAN_BUILD_DIR:-$root/build}"
werror_default=OFF
if [ -n "${CI:-}" ] && [ "${CI}" != false ]; then werror_default=ON; fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" \
    -DTALLYVAN_WERROR="${TALLYVAN_WERROR:-$werror_default}" "$@"
cmake --build "$build" -j "$(nproc)"
