#!/usr/bin/env bash
# Installs the asset tools when any is missing (Debian packages through apt-get, with sudo when not root; the
# npm packages exactly as package-lock.json pins them) and regenerates every asset of the game under assets/
# from the free sources named in assets/LICENSES.md.
# Usage: tools/assets/build.sh            everything, then the checks and the contact sheets
#        tools/assets/build.sh animals    one step only (also: kit, icon, backgrounds, map, sounds, music)
#        tools/assets/build.sh --verify   everything into a scratch folder, then lists each file that differs
#                                         from the committed assets (exit 1 when one does)
set -euo pipefail
cd "$(dirname "$0")"

packages=(librsvg2-bin festival festvox-us-slt-hts sox vorbis-tools fluidsynth fluid-soundfont-gm fonts-sil-andika
          optipng)
missing=()
# node and npm may come from elsewhere than Debian (NodeSource's nodejs carries its own npm)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# npm ci again whenever the lock file is newer than what it installed
if [[ ! -f node_modules/.package-lock.json || package-lock.json -nt node_modules/.package-lock.json ]]; then
  npm ci --no-audit --no-fund
fi

committed=$(cd ../../assets && pwd)
what="${1:-all}"
if [[ $what == --verify ]]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  export ASSET_OUT=$scratch/assets REVIEW_OUT=$scratch/review
  mkdir -p "$ASSET_OUT" "$REVIEW_OUT"
  what=all
fi
out=${ASSET_OUT:-$committed}
run() { [[ $what == all || $what == "$1" ]]; }

run animals     && node gen_animals.js
run kit         && node gen_kit.js
run icon        && node gen_icon.js
run backgrounds && node gen_backgrounds.js
run map         && node gen_worldmap.mjs
run sounds      && node gen_sounds.js
run music       && node gen_music.js
node gen_manifest.js

# smaller PNGs, same pixels
find "$out" -name '*.png' -print0 | xargs -0 -P "$(nproc)" -n 8 optipng -quiet -o2 -strip all

# The versions of the tools that made the assets: a rebuild with other versions may differ in its bytes.
{
  echo "# The tools that made these assets (tools/assets/build.sh writes this file)."
  dpkg-query -W -f='${Package} ${Version}\n' "${packages[@]}"
  echo "node $(node --version)"
  echo "npm $(npm --version)"
  node -e 'const l = require("./package-lock.json").packages;
    for (const [k, v] of Object.entries(l))
      if (k.startsWith("node_modules/")) console.log(`npm ${k.slice(13)} ${v.version}`);'
} >"$out/tool-versions.txt"

node check.js
node gen_contact.js

if [[ -n ${ASSET_OUT:-} ]]; then
  differ=0
  while read -r f; do
    if [[ ! -e $committed/$f ]]; then echo "new:      $f"; differ=1
    elif [[ ! -e $ASSET_OUT/$f ]]; then echo "not made: $f"; differ=1
    elif ! cmp -s "$committed/$f" "$ASSET_OUT/$f"; then echo "differs:  $f"; differ=1
    fi
  done < <( (cd "$committed" && find . -type f; cd "$ASSET_OUT" && find . -type f) | sed 's|^\./||' | sort -u)
  if [[ $differ -eq 0 ]]; then echo "verify: every asset rebuilds to the committed bytes"; else exit 1; fi
else
  du -sh "$out"
fi
