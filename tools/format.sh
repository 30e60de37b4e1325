#!/usr/bin/env bash
# Formats the C++ files as .clang-format says, with Debian 12's clang-format (14; other
# versions lay out a few lines differently). Files a tool writes ("Written by tools/..."
# near their top) are left as their tool writes them, and so are files with JavaScript
# inside (EM_JS, EM_ASM), which clang-format would break ("!==" becomes "!= =").
#   tools/format.sh                  formats every C++ file in place
#   tools/format.sh --check          changes nothing: lists the files not formatted, and fails if any
#   tools/format.sh [--check] FILE... only these files
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
if [ "${1:-}" = --check ]; then
  check=true
  shift
fi
if [ $# -gt 0 ]; then
  candidates=("$@")
else
  mapfile -t candidates < <(git ls-files '*.cpp' '*.h')
fi
files=()
for f in "${candidates[@]}"; do
  head -n 5 "$f" | grep -q "Written by tools/" && continue
  grep -qE "EM_JS|EM_ASM" "$f" && continue
  files+=("$f")
done
[ ${#files[@]} -gt 0 ] || exit 0

if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(nproc)" clang-format -i
  exit 0
fi
unformatted() { clang-format "$1" | cmp -s - "$1" || echo "$1"; }
export -f unformatted
mapfile -t bad < <(printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'unformatted "$1"' _ | sort)
[ ${#bad[@]} -eq 0 ] && exit 0
echo "Not formatted (tools/format.sh formats them; clang-format FILE | diff FILE - shows how):"
printf '  %s\n' "${bad[@]}"
exit 1
