#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR, moves the installed tree elsewhere and runs the moved binary:
# headless, and in the window renderer with a screenshot of the title, which must find every picture,
# sound and font (no placeholder on standard error). The desktop entry must validate.
# Usage: install_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

DESTDIR="$scratch/stage" "$cmake" --install "$build" --prefix /usr >"$scratch/install.log" ||
  { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }
mkdir -p "$scratch/elsewhere"
mv "$scratch/stage/usr" "$scratch/elsewhere/game"
rm -rf "$scratch/stage"
tree=$scratch/elsewhere/game
game=$tree/bin/animal-sudoku

doc=share/doc/animal-sudoku
for f in bin/animal-sudoku share/animal-sudoku/manifest.json share/applications/animal-sudoku.desktop \
         share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/animal-sudoku.png \
         $doc/LICENSE $doc/LICENSES.md $doc/fonts/OFL.txt $doc/licenses/MIT-fluent-emoji.txt; do
  [[ -s $tree/$f ]] || fail "not installed: $f"
done

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/deps.sh --tests)"
desktop-file-validate "$tree/share/applications/animal-sudoku.desktop" || fail "the desktop entry does not validate"

# Headless: the moved binary starts and plays a second of the title.
out=$(printf 'step 30\ndump\n' | "$game" --headless --script - --data-dir "$scratch/data") || fail "headless run failed"
[[ $out == *'"room":"rm_1_Title"'* ]] || fail "headless run did not dump the title: ${out:0:200}"

# The window renderer under the offscreen driver (software renderer, as the binary test explains).
printf 'step 20\n' >"$scratch/title.txt"
shot() {
  rm -f "$scratch/title.png"
  if ! SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
       "$game" --display 1024x576 --data-dir "$scratch/data" --script "$scratch/title.txt" \
       --screenshot "$scratch/title.png" 2>"$scratch/stderr.txt"; then
    cat "$scratch/stderr.txt" >&2
    fail "screenshot run failed"
  fi
  [[ -s $scratch/title.png ]] || fail "no screenshot written"
}
shot
if grep -Eq 'placeholder|not in the asset manifest|cannot be|silent|default face' "$scratch/stderr.txt"; then
  cat "$scratch/stderr.txt" >&2
  fail "the moved game did not find all its assets"
fi

# Without its asset folder the moved game says so once, naming where it looked, and still draws.
rm -rf "$tree/share/animal-sudoku"
shot
expected="animal-sudoku: asset folder $tree/share/animal-sudoku is missing or not a folder; playing with placeholders"
if [[ $(cat "$scratch/stderr.txt") != "$expected" ]]; then
  cat "$scratch/stderr.txt" >&2
  fail "expected one line: $expected"
fi
echo "install_test: installed, moved and ran from $tree"
