#!/usr/bin/env bash
# Regenerates every asset of the game under assets/ from the free sources named in assets/LICENSES.md.
# Needs: node + npm (packages pinned in package-lock.json), rsvg-convert (librsvg2-bin), festival + festvox-us-slt-hts, sox,
# vorbis-tools (oggenc), fluidsynth + fluid-soundfont-gm, fonts-sil-andika, optipng.
# Usage: tools/assets/build.sh            everything
#        tools/assets/build.sh animals    only the animal sprites (also: kit, icon, backgrounds, map, sounds, music)
set -euo pipefail
cd "$(dirname "$0")"

for tool in node npm rsvg-convert text2wave sox oggenc fluidsynth optipng; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (see README.md)" >&2; exit 1; }
done
[ -f /usr/share/sounds/sf2/FluidR3_GM.sf2 ] || { echo "missing FluidR3_GM.sf2 (apt-get install fluid-soundfont-gm)" >&2; exit 1; }
[ -d /usr/share/festival/voices/us/cmu_us_slt_arctic_hts ] || { echo "missing the HTS voice (apt-get install festvox-us-slt-hts)" >&2; exit 1; }
[ -f /usr/share/fonts/truetype/andika/Andika-Regular.ttf ] || { echo "missing Andika (apt-get install fonts-sil-andika)" >&2; exit 1; }
[ -d node_modules ] || npm ci --no-audit --no-fund

what="${1:-all}"
run() { [ "$what" = all ] || [ "$what" = "$1" ]; }

run animals     && node gen_animals.js
run kit         && node gen_kit.js
run icon        && node gen_icon.js
run backgrounds && node gen_backgrounds.js
run map         && node gen_worldmap.mjs
run sounds      && node gen_sounds.js
run music       && node gen_music.js
node gen_manifest.js

# smaller PNGs, same pixels
find ../../assets -name '*.png' -print0 | xargs -0 -P "$(nproc)" -n 8 optipng -quiet -o2 -strip all

node check.js
node gen_contact.js
du -sh ../../assets
