#!/usr/bin/env bash
# Formats every tracked C++ file with the project's .clang-format.
# Usage: scripts/format.sh [--check]
#   --check  changes nothing: names each file that is not formatted and exits 1 (0 when all are).
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

# Debian's clang-format 14 is what formatted the tree; another version may break lines otherwise.
clang_format=clang-format
if ! command -v "$clang_format" >/dev/null; then
  echo "format.sh: clang-format not found (Debian package clang-format; scripts/deps.sh --tests installs it)" >&2
  exit 2
fi

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "format.sh: not in a git work tree (it formats the files git tracks)" >&2
  exit 2
fi
# Tracked files still in the work tree (one deleted but not yet committed is left out).
files=()
while IFS= read -r -d '' f; do
  [[ -f $f ]] && files+=("$f")
done < <(git ls-files -z -- '*.cpp' '*.hpp' '*.h' '*.cc')
[[ ${#files[@]} -eq 0 ]] && exit 0

if [[ $check -eq 0 ]]; then
  "$clang_format" -i --style=file -- "${files[@]}"
  exit 0
fi

# One run over all files answers a clean tree quickly; otherwise each file is held against
# clang-format's output for it, and a file clang-format cannot take stops the check with its own
# message, so that it is not mistaken for one merely unformatted.
if "$clang_format" --style=file --dry-run --Werror -- "${files[@]}" 2>/dev/null; then
  echo "format check: all ${#files[@]} C++ files formatted"
  exit 0
fi
formatted=$(mktemp)
trap 'rm -f "$formatted"' EXIT
unformatted=()
for f in "${files[@]}"; do
  if ! "$clang_format" --style=file -- "$f" >"$formatted"; then
    echo "format.sh: clang-format failed on $f" >&2
    exit 2
  fi
  cmp -s -- "$f" "$formatted" || unformatted+=("$f")
done
if [[ ${#unformatted[@]} -gt 0 ]]; then
  echo "not formatted (scripts/format.sh formats them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "format check: all ${#files[@]} C++ files formatted"
