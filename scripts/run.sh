#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tallyvan.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
# Starting the program never fails on a compiler warning, whatever CI or the shell says.
TALLYVAN_WERROR=OFF "$root/scripts/build.sh"
exec "${TALLYVAN_BUILD_DIR:-$root/build}/app/tallyvan" "$@"
