#!/usr/bin/env bash
# Packs the build in $1 as a Debian package, in a staging folder of its own so it never races the
# other tests or a `cpack` run in the build folder, and checks it the way Debian does: lintian
# reports no error and no warning, and every override the package carries has its reason written
# above it and is still needed.
set -euo pipefail
build="$1"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$stage/out" > "$stage/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$stage/cpack.log")"
debs=("$stage"/out/tallyvan_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single package: ${debs[*]}"
deb="${debs[0]}"

mkdir "$stage/root"
dpkg-deb -x "$deb" "$stage/root"
doc="$stage/root/usr/share/doc/tallyvan"
for f in usr/bin/tallyvan usr/share/doc/tallyvan/copyright usr/share/doc/tallyvan/changelog.gz \
         usr/share/man/man1/tallyvan.1.gz; do
    [ -f "$stage/root/$f" ] || fail "$f is not in the package"
done

# The extended description: indented lines after the summary, none empty.
dpkg-deb -f "$deb" Description > "$stage/description"
[ "$(sed -n '2,$p' "$stage/description" | grep -c '^ [^ .]')" -ge 2 ] ||
    fail "no extended description: $(cat "$stage/description")"

# lintian does not check the machine-readable format of a binary package's copyright file. The
# module comes with Debian's own Python, which may not be the first python3 on the PATH.
/usr/bin/python3 - "$doc/copyright" << 'EOF' || fail "copyright is not in the machine-readable format"
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    copyright = Copyright(f, strict=True)
standalone = {p.license.synopsis for p in copyright.all_license_paragraphs()}
for p in copyright.all_files_paragraphs():
    if not p.license.text and p.license.synopsis not in standalone:
        sys.exit("no text for the license " + p.license.synopsis)
EOF

# Every override says why, on the comment lines right above it.
overrides="$stage/root/usr/share/lintian/overrides/tallyvan"
if [ -f "$overrides" ]; then
    awk '/^#/ { reason = 1; next }
         /^[[:space:]]*$/ { reason = 0; next }
         !reason { print "override without its reason: " $0; bad = 1 }
         END { exit bad }' "$overrides" || fail "lintian overrides"
fi

# Info tags are shown for the record; errors and warnings fail (the manual page's groff warnings
# among them), and so does an override that no longer matches anything: it would hide the next
# real problem of that name. A tag overridden with its reason is shown ("O:") and passes; lintian's
# own --fail-on would count it as the warning it hides, so warnings are judged from the log.
TMPDIR="$stage" lintian --display-info --show-overrides --fail-on error "$deb" \
    > "$stage/lintian.log" 2>&1 || {
    cat "$stage/lintian.log"
    fail "lintian reports errors"
}
cat "$stage/lintian.log"
if grep -E '^W: ' "$stage/lintian.log" > /dev/null; then
    fail "lintian reports warnings"
fi
if grep -E '^[EWI]: .*(unused-override|mismatched-override)' "$stage/lintian.log"; then
    fail "lintian: an override is no longer needed"
fi
echo "package $(basename "$deb") OK"
