#!/usr/bin/env bash
# Renders the PNG icon sizes from the SVG (needs rsvg-convert: Debian package librsvg2-bin).
# The PNGs are kept in the repository, so a build never needs this; run it after editing the SVG.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/icons"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" org.example.Tallyvan.svg -o "org.example.Tallyvan-$size.png"
done
