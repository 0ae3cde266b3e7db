#!/usr/bin/env bash
# Installs the build in $1 into a scratch folder (DESTDIR, prefix /usr) and checks the installed
# tree: every file in place, the sample lists as shipped, the desktop entry and the AppStream data
# valid (when the validators are installed), the MIME types known to the MIME database, and the
# installed program starting with its state in the per-user data directory.
set -euo pipefail
build="$1"
id=org.example.Tallyvan
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr > /dev/null
usr="$stage/root/usr"

for f in bin/tallyvan \
         share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml \
         share/mime/packages/$id.xml \
         share/icons/hicolor/scalable/apps/$id.svg; do
    [ -e "$usr/$f" ] || fail "$f is not installed"
done
for size in 16 24 32 48 64 128 256; do
    png="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -e "$png" ] || fail "no ${size}x${size} icon"
    # Width and height sit in the PNG header at bytes 16-23, big-endian.
    dims="$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')"
    [ "$dims" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "${size}x${size} icon is $dims"
done
[ -x "$usr/bin/tallyvan" ] || fail "the program is not executable"

# The sample lists: every language folder of the sources, each file as shipped, and nothing else.
src="$(cd "$(dirname "$0")/.." && pwd)/samples"
samples="$usr/share/tallyvan/samples"
[ -f "$samples/en/Samples" ] || fail "the English sample lists are not installed"
(cd "$src" && find . -type f | sort) > "$stage/samples.src"
(cd "$samples" && find . -type f | sort) > "$stage/samples.installed"
cmp -s "$stage/samples.src" "$stage/samples.installed" ||
    fail "installed samples differ from the sources: $(diff "$stage/samples.src" "$stage/samples.installed")"
while read -r f; do
    cmp -s "$src/$f" "$samples/$f" || fail "sample $f changed on install"
done < "$stage/samples.src"

if command -v desktop-file-validate > /dev/null; then
    out="$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1)" ||
        fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
else
    echo "desktop-file-validate not installed: desktop entry not validated"
fi
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" > "$stage/as.log" 2>&1 ||
        fail "appstreamcli validate: $(cat "$stage/as.log")"
else
    echo "appstreamcli not installed: AppStream data not validated"
fi

# Every type the desktop entry claims is one the MIME package defines, with its glob.
grep -q '^MimeType=application/x-tallyvan-master-list;application/x-tallyvan-your-list;$' \
    "$usr/share/applications/$id.desktop" || fail "desktop entry does not claim both list types"
if command -v update-mime-database > /dev/null; then
    update-mime-database "$usr/share/mime" > /dev/null 2>&1
    for pair in drl:master-list yrl:your-list unt:units nts:notes ctg:categories; do
        grep -q "^application/x-tallyvan-${pair#*:}:\*\.${pair%%:*}$" "$usr/share/mime/globs" ||
            fail "*.${pair%%:*} is not mapped to application/x-tallyvan-${pair#*:}"
    done
    grep -q '^application/x-tallyvan-master-list text/plain$' "$usr/share/mime/subclasses" ||
        fail "Master List type is not a kind of text/plain"
fi

# The installed program answers --version, and keeps its state under the user's data
# directory, never beside itself, even when it could write there.
export QT_QPA_PLATFORM=offscreen
"$usr/bin/tallyvan" --version | grep -q '^Tallyvan ' || fail "tallyvan --version"
export HOME="$stage/home" XDG_DATA_HOME="$stage/home/data" XDG_RUNTIME_DIR="$stage/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ls "$usr/bin" > "$stage/before"
rc=0
timeout 6 "$usr/bin/tallyvan" > "$stage/run.log" 2>&1 || rc=$?
[ "$rc" = 124 ] || fail "the installed program ended early ($rc): $(cat "$stage/run.log")"
[ -d "$XDG_DATA_HOME/Tallyvan" ] || fail "no per-user data directory $XDG_DATA_HOME/Tallyvan"
ls "$usr/bin" | cmp -s - "$stage/before" || fail "the program wrote beside itself: $(ls "$usr/bin")"
echo "installed tree OK"
